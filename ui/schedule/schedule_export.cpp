#include "ui/schedule/schedule_export.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <array>

#include "ui/chart/chart.h"
#include "ui/schedule/loan_snapshot.h"
#include "ui/schedule/schedule_table_model.h"
#include "ui/style.h"

namespace nomorika::ui {
namespace {

QString headerOf(const ScheduleTableModel& model, int column) {
  return model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

QString csvField(QString text) {
  if (!text.contains(',') && !text.contains('"') && !text.contains('\n')) return text;
  return '"' + text.replace('"', QStringLiteral("\"\"")) + '"';
}

QString digitsOnly(const std::string& text) { return QString::fromStdString(text).remove(','); }

}  // namespace

QByteArray csvBytes(const ScheduleTableModel& model) {
  QString text;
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

QString suggestedFileName(const LoanSnapshot& loan, const QString& extension) {
  return QStringLiteral("返済予定表_%1_%2円_%3年_%4%.%5")
      .arg(loan.methodName(), digitsOnly(loan.amount), QString::fromStdString(loan.term),
           QString::fromStdString(loan.rate), extension);
}

int printSchedule(QPagedPaintDevice& device, const QString& title, const QStringList& heading,
                  const ScheduleTableModel& model, const ChartModel& chart) {
  device.setPageLayout(
      QPageLayout{QPageSize{QPageSize::A4}, QPageLayout::Portrait, QMarginsF{15, 15, 15, 15}, QPageLayout::Millimeter});
  QPainter painter{&device};
  QFont body = interfaceFont(9), bold = interfaceFont(14);
  bold.setBold(true);
  painter.setFont(body);
  const QRect page = painter.viewport();
  const int lineHeight = painter.fontMetrics().height() * 5 / 4;
  painter.setFont(bold);
  const int titleHeight = painter.fontMetrics().height() * 3 / 2;
  const int footHeight = lineHeight * 2;

  // Column widths in parts of the page's width: 回 and 年目 narrow, figures wide.
  constexpr std::array<int, 7> parts{14, 7, 17, 16, 16, 17, 13};
  const int columns = model.columnCount();
  int partsInAll = 0;
  for (int column = 0; column < columns; ++column) partsInAll += parts[static_cast<std::size_t>(column)];
  std::array<int, 8> edges{};
  for (int column = 0; column < columns; ++column) {
    auto i = static_cast<std::size_t>(column);
    edges[i + 1] = edges[i] + page.width() * parts[i] / partsInAll;
  }

  const int rowsPerPage = std::max(1, (page.height() - footHeight - lineHeight) / lineHeight);
  const int rows = model.rowCount();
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
    if (pageNumber > 1) device.newPage();
    int y = 0;
    if (pageNumber == 1) {
      painter.setFont(bold);
      painter.drawText(QRect{0, 0, page.width(), titleHeight}, Qt::AlignLeft | Qt::AlignVCenter, title);
      painter.setFont(body);
      y = titleHeight;
      for (const QString& line : heading) {
        painter.drawText(QRect{0, y, page.width(), lineHeight}, Qt::AlignLeft | Qt::AlignVCenter, line);
        y += lineHeight;
      }
      y += lineHeight;
      const int chartHeight = std::min(page.width() * 2 / 3, page.height() - footHeight - y);
      paintChart(painter, chart, QRectF(0, y, page.width(), chartHeight));
    }
    painter.setFont(body);
    painter.drawText(QRect{0, page.height() - lineHeight, page.width(), lineHeight}, Qt::AlignCenter,
                     QStringLiteral("%1 / %2").arg(pageNumber).arg(pages));
    if (pageNumber == 1) continue;
    drawRow(y, [&](int column) { return headerOf(model, column); });
    y += lineHeight;
    painter.drawLine(0, y, page.width(), y);
    for (int fitting = rowsPerPage; fitting > 0 && row < rows; --fitting) {
      drawRow(y, [&](int column) { return model.data(model.index(row, column), Qt::DisplayRole).toString(); });
      y += lineHeight;
      ++row;
    }
  }
  return pages;
}

}  // namespace nomorika::ui
