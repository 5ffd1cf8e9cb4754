/*
 * Puts the schedule table into forms that leave the program: CSV bytes, tab-separated text,
 * printed pages, and files on disk. The functions share no state; those that take the table read
 * its headers and cells through the model, so they follow the rows and columns it has at that
 * moment. CSV and copied text use PlainRole, print uses the display text. writeWholeFile knows
 * nothing of the content: the function passed in writes it and says whether that worked.
 */
#include "ui/schedule/schedule_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <vector>

#include "ui/chart/chart.h"
#include "ui/schedule/loan_snapshot.h"
#include "ui/schedule/schedule_table_model.h"
#include "ui/style.h"

namespace nomorika::ui {

// The context of this file's texts.
struct ScheduleExport {
  Q_DECLARE_TR_FUNCTIONS(nomorika::ui::ScheduleExport)
};

namespace {

// The method as a file's name gives it: no spaces or brackets in English.
QString methodInFileName(Method method) {
  switch (method) {
    case Method::EqualInstallment:
      return ScheduleExport::tr("元利均等");
    case Method::EqualPrincipal:
      return ScheduleExport::tr("元金均等");
    case Method::AddOn:
      return ScheduleExport::tr("アドオン");
  }
  return {};
}

QString headerOf(const ScheduleTableModel& model, int column) {
  return model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

QString csvField(QString text) {
  // Quotes just the fields that would break the line apart: 1,"2" has a comma, so its quotes are
  // doubled and it is wrapped, giving "1,""2""".
  if (!text.contains(',') && !text.contains('"') && !text.contains('\n')) return text;
  return '"' + text.replace('"', QStringLiteral("\"\"")) + '"';
}

QString digitsOnly(const std::string& text) { return QString::fromStdString(text).remove(','); }

// Why a file could not be written, from what the place is like rather than the
// system's English message.
QString whyNotWritten(const QFileInfo& target, QFileDevice::FileError error) {
  const QFileInfo folder{target.absolutePath()};
  // The order matters: a missing folder is named before anything is asked about it, and the state
  // of the place comes before the error code, which is the less exact clue.
  if (!folder.exists())
    return ScheduleExport::tr("保存先のフォルダー %1 がありません。").arg(QDir::toNativeSeparators(folder.filePath()));
  if (!folder.isDir())
    return ScheduleExport::tr("保存先の %1 はフォルダーではありません。")
        .arg(QDir::toNativeSeparators(folder.filePath()));
  if (target.isDir()) return ScheduleExport::tr("同じ名前のフォルダーがあります。");
  if (!folder.isWritable() || (target.exists() && !target.isWritable())) {
    return ScheduleExport::tr("このフォルダーに書き込む権限がありません。");
  }
  if (error == QFileDevice::ResourceError) return ScheduleExport::tr("ディスクの空き容量が足りません。");
  return ScheduleExport::tr("書き込みが途中で失敗しました（ディスクの空き容量が足りないなど）。");
}

}  // namespace

QByteArray csvBytes(const ScheduleTableModel& model) {
  QString text;
  // Takes a function from column to text, so the header and the rows get the same quoting and line
  // ends.
  auto line = [&](auto cell) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) cells << csvField(cell(column));
    text += cells.join(',') + QStringLiteral("\r\n");
  };
  line([&](int column) { return headerOf(model, column); });
  for (int row = 0; row < model.rowCount(); ++row) {
    line([&](int column) { return model.data(model.index(row, column), ScheduleTableModel::PlainRole).toString(); });
  }
  return QByteArray{"\xEF\xBB\xBF"} + text.toUtf8();
}

QString tabSeparated(const ScheduleTableModel& model, const QModelIndexList& selected) {
  if (selected.isEmpty()) return {};
  // Starts inside out, so the first index sets all four bounds. Cells at row 2, column 1 and row
  // 4, column 3 give rows 2 to 4 and columns 1 to 3: nine cells, seven of them empty.
  int top = model.rowCount(), bottom = -1, left = model.columnCount(), right = -1;
  for (const QModelIndex& index : selected) {
    top = std::min(top, index.row());
    bottom = std::max(bottom, index.row());
    left = std::min(left, index.column());
    right = std::max(right, index.column());
  }
  QStringList lines, header;
  for (int column = left; column <= right; ++column) header << headerOf(model, column);
  lines << header.join('\t');
  for (int row = top; row <= bottom; ++row) {
    QStringList cells;
    for (int column = left; column <= right; ++column) {
      QModelIndex index = model.index(row, column);
      cells << (selected.contains(index) ? model.data(index, ScheduleTableModel::PlainRole).toString() : QString{});
    }
    lines << cells.join('\t');
  }
  return lines.join('\n') + '\n';
}

// The texts go in through one arg call, which fills the places in a single pass, so a per-cent
// sign inside a value is not taken for a place. In "%4%.%5" the second sign stays as text: 1.5 and
// csv give "1.5%.csv".
QString suggestedFileName(const LoanSnapshot& loan, const QString& extension) {
  return ScheduleExport::tr("返済予定表_%1_%2円_%3年_%4%.%5")
      .arg(methodInFileName(loan.method), digitsOnly(loan.amount), QString::fromStdString(loan.term),
           QString::fromStdString(loan.rate), extension);
}

QString writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
  const QFileInfo target{path};
  // Noted before the write, so that the closing line about the unchanged file appears just when
  // there was a file to keep.
  const bool replacing = target.isFile();
  QSaveFile file{path};
  // A write smaller than the file's buffer reaches the disk only when flushed,
  // and commit() does not report a failed flush: flush first, and check it.
  if (file.open(QIODevice::WriteOnly) && write(file) && file.flush() && file.commit()) return {};
  // Read before cancelWriting, which sets an error of its own.
  QFileDevice::FileError error = file.error();
  file.cancelWriting();
  QString message = ScheduleExport::tr("%1 に保存できませんでした。\n%2")
                        .arg(QDir::toNativeSeparators(target.absoluteFilePath()), whyNotWritten(target, error));
  if (replacing) message += '\n' + ScheduleExport::tr("元のファイルは変更していません。");
  return message;
}

int printSchedule(QPagedPaintDevice& device, const QString& title, const QStringList& heading,
                  const ScheduleTableModel& model, const ChartModel& chart) {
  // Set before painting begins, as the viewport measured below depends on the page size and
  // margins.
  device.setPageLayout(
      QPageLayout{QPageSize{QPageSize::A4}, QPageLayout::Portrait, QMarginsF{15, 15, 15, 15}, QPageLayout::Millimeter});
  QPainter painter;
  if (!painter.begin(&device)) return 0;
  QFont body = interfaceFont(9), bold = interfaceFont(14);
  bold.setBold(true);
  painter.setFont(body);
  const QRect page = painter.viewport();
  const int lineHeight = painter.fontMetrics().height() * 5 / 4;
  // A heading line wider than the page goes on over as many lines as it needs.
  std::vector<QRect> headingBoxes;
  int headingLinesHeight = 0;
  for (const QString& line : heading) {
    QRect box = painter.boundingRect(QRect{0, 0, page.width(), page.height()}, Qt::TextWordWrap, line);
    // With a box of 41 and a spacing of 20, (41 + 10) / 20 gives 2 lines; rounding up would
    // reserve a third.
    const int spacing = painter.fontMetrics().lineSpacing();
    // To the nearest line: a line's box is a device pixel taller than its spacing in some fonts.
    const int lines = std::max(1, (box.height() + spacing / 2) / spacing);
    // Placed from 0, as if there were no title; drawing moves the boxes down by titleHeight, which
    // is known once the bold font is set. The measuring above needs the body font, the one the
    // lines are drawn in.
    headingBoxes.push_back(QRect{0, headingLinesHeight, page.width(), lineHeight * lines});
    headingLinesHeight += lineHeight * lines;
  }
  painter.setFont(bold);
  const int titleHeight = painter.fontMetrics().height() * 3 / 2;
  const int footHeight = lineHeight * 2;

  // Column widths in parts of the page's width: 回 and 年目 narrow, figures wide, 控除額 (six digits) narrower.
  constexpr std::array<int, 8> parts{14, 7, 17, 16, 16, 17, 13, 11};
  const int columns = model.columnCount();
  // Goes through columnAt because the credit moves one place left when unpaid interest is not
  // shown, and should still get its own width.
  auto partsOf = [&](int column) { return parts[static_cast<std::size_t>(model.columnAt(column))]; };
  int partsInAll = 0;
  for (int column = 0; column < columns; ++column) partsInAll += partsOf(column);
  std::array<int, 9> edges{};
  for (int column = 0; column < columns; ++column) {
    auto i = static_cast<std::size_t>(column);
    // Each edge is the one before plus the column's share. With the first six columns the parts
    // add up to 87, so a page 870 wide has edges at 0, 140, 210, 380, 540, 700 and 870. Eight
    // columns need nine edges.
    edges[i + 1] = edges[i] + page.width() * partsOf(column) / partsInAll;
  }

  // Leaves room for the foot and the line of column names. At least 1, since the page count
  // divides by it and the table must move on with each page.
  const int rowsPerPage = std::max(1, (page.height() - footHeight - lineHeight) / lineHeight);
  const int rows = model.rowCount();
  // The first page holds no rows; the rest are rounded up. 420 rows at 50 a page give 1 + 469 / 50
  // = 10 pages, and an empty table gives 1.
  const int pages = 1 + (rows + rowsPerPage - 1) / rowsPerPage;

  auto drawRow = [&](int y, auto textOf) {
    for (int column = 0; column < columns; ++column) {
      auto i = static_cast<std::size_t>(column);
      QRect cell{edges[i] + 4, y, edges[i + 1] - edges[i] - 8, lineHeight};
      int alignment = column == ScheduleTableModel::Number ? Qt::AlignLeft : Qt::AlignRight;
      painter.drawText(cell, alignment | Qt::AlignVCenter, textOf(column));
    }
  };

  int row = 0;
  for (int pageNumber = 1; pageNumber <= pages; ++pageNumber) {
    // The device starts on its first page, so a new one is asked for from the second on.
    if (pageNumber > 1) device.newPage();
    int y = 0;
    if (pageNumber == 1) {
      painter.setFont(bold);
      painter.drawText(QRect{0, 0, page.width(), titleHeight}, Qt::AlignLeft | Qt::AlignVCenter, title);
      painter.setFont(body);
      for (std::size_t i = 0; i < headingBoxes.size(); ++i) {
        painter.drawText(headingBoxes[i].translated(0, titleHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, heading[static_cast<qsizetype>(i)]);
      }
      y = titleHeight + headingLinesHeight + lineHeight;
      // Two thirds of the width, or less when a long heading leaves less room above the foot.
      const int chartHeight = std::min(page.width() * 2 / 3, page.height() - footHeight - y);
      paintChart(painter, chart, QRectF(0, y, page.width(), chartHeight));
    }
    painter.setFont(body);
    painter.drawText(QRect{0, page.height() - lineHeight, page.width(), lineHeight}, Qt::AlignCenter,
                     QStringLiteral("%1 / %2").arg(pageNumber).arg(pages));
    // The first page has its foot by now and ends here, without table rows.
    if (pageNumber == 1) continue;
    drawRow(y, [&](int column) { return headerOf(model, column); });
    y += lineHeight;
    painter.drawLine(0, y, page.width(), y);
    // row carries on from page to page, so each page takes up where the last one stopped.
    for (int fitting = rowsPerPage; fitting > 0 && row < rows; --fitting) {
      drawRow(y, [&](int column) { return model.data(model.index(row, column), Qt::DisplayRole).toString(); });
      y += lineHeight;
      ++row;
    }
  }
  // The pages count as printed when the device also finishes without failure.
  return painter.end() ? pages : 0;
}

}  // namespace nomorika::ui
