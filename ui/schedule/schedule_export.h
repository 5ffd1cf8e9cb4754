#pragma once

#include <QByteArray>
#include <QModelIndexList>
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;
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

// Writes the file whole or not at all, through a QSaveFile: a file it replaces
// stays as it was unless every byte reached the disk. Empty when written, else
// why not, in the user's words, naming the file.
QString writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write);

// The schedule on A4 portrait pages, of a printer or a PDF: the title, the heading lines (wrapped when too
// long for the page) and the chart on the first; the table from the second, its column names on every page;
// "1 / 12" at each foot. Returns the number of pages, 0 when the device could not be painted on.
int printSchedule(QPagedPaintDevice& device, const QString& title, const QStringList& heading,
                  const ScheduleTableModel& model, const ChartModel& chart);

}  // namespace nomorika::ui
