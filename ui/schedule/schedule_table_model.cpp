/*
 * Turns a computed schedule into table rows, one for each schedule row or one for each year, and
 * serves them to Qt's views. monthlyRows or yearlyRows makes the rows, setRows takes them with a
 * flag for which kind they are, and data works out a cell when it is asked for. The unpaid
 * interest and credit columns come and go with the figures, so setRows and setCredits reset the
 * whole model, and a position is turned into a column by columnAt.
 */
#include "ui/schedule/schedule_table_model.h"

#include <QBrush>
#include <QColor>
#include <algorithm>

#include "ui/schedule/loan_snapshot.h"

namespace nomorika::ui {
namespace {

// Payments 1 to 12 give year 1, payment 13 gives (13 - 1) / 12 + 1 = 2.
int yearOf(int paymentNumber) { return (paymentNumber - 1) / 12 + 1; }

}  // namespace

std::vector<TableRow> monthlyRows(const Schedule& schedule) {
  std::vector<TableRow> rows;
  rows.reserve(schedule.rows.size());
  for (const ScheduleRow& row : schedule.rows) {
    rows.push_back({row.number, row.number, yearOf(row.number), row.payment, row.principal, row.interest, row.balance,
                    row.bonus, row.prepayment, row.unpaidInterest});
  }
  return rows;
}

std::vector<TableRow> yearlyRows(const Schedule& schedule) {
  std::vector<TableRow> years;
  for (const ScheduleRow& row : schedule.rows) {
    int year = yearOf(row.number);
    // Compares with the latest year alone, so the schedule's rows must be in order of payment; a
    // year that came back later would get a second entry.
    if (years.empty() || years.back().year != year) {
      int first = (year - 1) * 12 + 1;
      years.push_back({first, first, year, 0, 0, 0, 0, false, false});
    }
    TableRow& sum = years.back();
    sum.lastNumber = row.number;
    sum.payment += row.payment;
    sum.principal += row.principal;
    sum.interest += row.interest;
    // Balance and unpaid interest are amounts standing at a moment, not flows: each row overwrites
    // them, and the year keeps those of its last row.
    sum.balance = row.balance;
    sum.unpaidInterest = row.unpaidInterest;
    // Takes the year's first ordinary payment, as a bonus or prepayment row would show an amount
    // that is not the monthly one. 0 means none found yet.
    if (!row.bonus && !row.prepayment && sum.monthlyPayment == 0) sum.monthlyPayment = row.payment;
    sum.bonus = sum.bonus || row.bonus;
    sum.prepayment = sum.prepayment || row.prepayment;
  }
  return years;
}

QString ScheduleTableModel::labelOf(const TableRow& row) const {
  if (yearly_) {
    // A last year with a single payment reads "37", not "37–37"; a full second year reads "13–24".
    if (row.lastNumber == row.number) return QString::number(row.number);
    return tr("%1–%2").arg(row.number).arg(row.lastNumber);
  }
  if (row.prepayment) return tr("繰上返済");
  return row.bonus ? tr("%1 賞与").arg(row.number) : QString::number(row.number);
}

void ScheduleTableModel::retranslate() {
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  // The cells of the first column hold translated words too, so they are announced along with the
  // header. The tests keep an empty table from announcing a range that ends at -1.
  if (rowCount() > 0) emit dataChanged(index(0, Number), index(rowCount() - 1, Number));
}

void ScheduleTableModel::setRows(std::vector<TableRow> rows, bool yearly) {
  beginResetModel();
  rows_ = std::move(rows);
  yearly_ = yearly;
  // Worked out inside the reset, because it can change the number of columns, which views read
  // again once the reset ends.
  showsUnpaid_ = std::any_of(rows_.begin(), rows_.end(), [](const TableRow& row) { return row.unpaidInterest > 0; });
  endResetModel();
}

void ScheduleTableModel::setCredits(std::vector<std::int64_t> credits) {
  beginResetModel();
  credits_ = std::move(credits);
  endResetModel();
}

ScheduleTableModel::Column ScheduleTableModel::columnAt(int section) const {
  // Without unpaid interest the credit takes its place, so the same position means one column or
  // the other depending on the rows.
  if (section == UnpaidInterest && !showsUnpaid_) return Credit;
  return Column(section);
}

// A year of the loan outside the credit's years has none, not a credit of 0.
std::optional<std::int64_t> ScheduleTableModel::creditOf(const TableRow& row) const {
  const auto year = static_cast<std::size_t>(row.year);
  // Years count from 1 and the list from 0: with 13 credits, year 13 reads entry 12 and year 14
  // has none.
  if (year < 1 || year > credits_.size()) return std::nullopt;
  return credits_[year - 1];
}

int ScheduleTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ScheduleTableModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  // The value of UnpaidInterest is also the number of columns before it; each optional column
  // shown adds one.
  return UnpaidInterest + int(showsUnpaid_) + int(showsCredit());
}

QVariant ScheduleTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const TableRow& row = rows_[static_cast<std::size_t>(index.row())];
  const Column column = columnAt(index.column());
  // Answered ahead of the rest because a year may have no credit and then shows empty text, and
  // because figure below would give unpaid interest for this column. Alignment and background go
  // on to the switch.
  if (column == Credit && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == PlainRole)) {
    std::optional<std::int64_t> credit = creditOf(row);
    if (!credit) return QString{};
    return role == PlainRole ? QVariant{static_cast<qlonglong>(*credit)} : QVariant{groupedYen(*credit)};
  }
  auto figure = [&]() -> std::int64_t {
    switch (column) {
      case Payment:
        return row.payment;
      case Principal:
        return row.principal;
      case Interest:
        return row.interest;
      case Balance:
        return row.balance;
      default:
        return row.unpaidInterest;
    }
  };
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      // The position can be compared directly here: Number and Year stand before the optional
      // columns and never move.
      if (index.column() == Number) return labelOf(row);
      if (index.column() == Year) return row.year;
      return groupedYen(figure());
    case PlainRole:
      if (index.column() == Number) return labelOf(row);
      if (index.column() == Year) return row.year;
      return static_cast<qlonglong>(figure());
    case Qt::TextAlignmentRole:
      return index.column() == Number ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
      // Prepayment comes first, so it wins on a row that has both marks. A year with a prepayment
      // in it is tinted too, while the bonus colour is kept to the rows of single payments.
      if (row.prepayment) return QBrush{QColor{0xd8, 0xf0, 0xd8}};
      if (row.bonus && !yearly_) return QBrush{QColor{0xff, 0xf4, 0xc8}};
      return {};
    default:
      return {};
  }
}

QVariant ScheduleTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && columnAt(section) == Credit)
    return tr("住宅ローン控除：入居した年を1年目として数えた、その年の控除額です。");
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  return nameOf(columnAt(section), yearly_);
}

QString ScheduleTableModel::nameOf(Column column, bool yearly) {
  switch (column) {
    case Number:
      return tr("回");
    case Year:
      return tr("年目");
    case Payment:
      return tr("返済額");
    case Principal:
      return tr("元金");
    case Interest:
      return tr("利息");
    case Balance:
      return yearly ? tr("年末残高") : tr("残高");
    case UnpaidInterest:
      return tr("未払利息");
    case Credit:
      return tr("控除額");
  }
  return {};
}

}  // namespace nomorika::ui
