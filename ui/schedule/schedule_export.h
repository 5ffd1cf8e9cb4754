#pragma once

#include <QByteArray>
#include <QModelIndexList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace nomorika::ui {

class ScheduleTableModel;
struct ChartModel;
struct LoanSnapshot;

// The rows shown as a spreadsheet in Japan opens them: UTF-8 with a byte-order
// mark, CRLF line ends, a header row, figures as plain integers.
QByteArray csvBytes(const ScheduleTableModel& model);

// The selected cells' rectangle as tab-separated lines under their column
// names; cells not selected stay empty.
QString tabSeparated(const ScheduleTableModel& model, const QModelIndexList& selected);

// 返済予定表_元利均等_30000000円_35年_1.5%.csv and the like: the loan in the name,
// in characters every file system takes.
QString suggestedFileName(const LoanSnapshot& loan, const QString& extension);

// The schedule on A4 portrait pages, of a printer or a PDF: the title, the heading lines and the
// chart on the first; the table from the second, its column names on every page; "1 / 12" at each foot.
// Returns the number of pages.
int printSchedule(QPagedPaintDevice& device, const QString& title, const QStringList& heading,
                  const ScheduleTableModel& model, const ChartModel& chart);

}  // namespace nomorika::ui
