#include "ui/schedule/schedule_table_model.h"

#include <QBrush>
#include <QColor>
#include <algorithm>

#include "ui/schedule/loan_snapshot.h"

namespace nomorika::ui {
namespace {

int yearOf(int paymentNumber) { return (paymentNumber - 1) / 12 + 1; }

QString labelOf(const ScheduleRow& row) {
  if (row.prepayment) return QStringLiteral("繰上返済");
  return row.bonus ? QStringLiteral("%1 賞与").arg(row.number) : QString::number(row.number);
}

}  // namespace

std::vector<TableRow> monthlyRows(const Schedule& schedule) {
  std::vector<TableRow> rows;
  rows.reserve(schedule.rows.size());
  for (const ScheduleRow& row : schedule.rows) {
    rows.push_back({labelOf(row), yearOf(row.number), row.payment, row.principal, row.interest, row.balance, row.bonus,
                    row.prepayment, row.unpaidInterest});
  }
  return rows;
}

std::vector<TableRow> yearlyRows(const Schedule& schedule) {
  std::vector<TableRow> years;
  for (const ScheduleRow& row : schedule.rows) {
    int year = yearOf(row.number);
    if (years.empty() || years.back().year != year) {
      int first = (year - 1) * 12 + 1;
      years.push_back({QStringLiteral("%1–%2").arg(first).arg(first + 11), year, 0, 0, 0, 0, false, false});
    }
    TableRow& sum = years.back();
    sum.payment += row.payment;
    sum.principal += row.principal;
    sum.interest += row.interest;
    sum.balance = row.balance;
    sum.unpaidInterest = row.unpaidInterest;
    if (!row.bonus && !row.prepayment && sum.monthlyPayment == 0) sum.monthlyPayment = row.payment;
    sum.bonus = sum.bonus || row.bonus;
    sum.prepayment = sum.prepayment || row.prepayment;
  }
  // The last year ends with the last payment.
  if (!years.empty() && !schedule.rows.empty()) {
    int first = (years.back().year - 1) * 12 + 1, last = schedule.rows.back().number;
    years.back().label = first == last ? QString::number(first) : QStringLiteral("%1–%2").arg(first).arg(last);
  }
  return years;
}

void ScheduleTableModel::setRows(std::vector<TableRow> rows, bool yearly) {
  beginResetModel();
  rows_ = std::move(rows);
  yearly_ = yearly;
  showsUnpaid_ = std::any_of(rows_.begin(), rows_.end(), [](const TableRow& row) { return row.unpaidInterest > 0; });
  endResetModel();
}

void ScheduleTableModel::setCredits(std::vector<std::int64_t> credits) {
  beginResetModel();
  credits_ = std::move(credits);
  endResetModel();
}

ScheduleTableModel::Column ScheduleTableModel::columnAt(int section) const {
  if (section == UnpaidInterest && !showsUnpaid_) return Credit;
  return Column(section);
}

// A year of the loan outside the credit's years has none, not a credit of 0.
std::optional<std::int64_t> ScheduleTableModel::creditOf(const TableRow& row) const {
  const auto year = static_cast<std::size_t>(row.year);
  if (year < 1 || year > credits_.size()) return std::nullopt;
  return credits_[year - 1];
}

int ScheduleTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ScheduleTableModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return UnpaidInterest + int(showsUnpaid_) + int(showsCredit());
}

QVariant ScheduleTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const TableRow& row = rows_[static_cast<std::size_t>(index.row())];
  const Column column = columnAt(index.column());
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
      if (index.column() == Number) return row.label;
      if (index.column() == Year) return row.year;
      return groupedYen(figure());
    case PlainRole:
      if (index.column() == Number) return row.label;
      if (index.column() == Year) return row.year;
      return static_cast<qlonglong>(figure());
    case Qt::TextAlignmentRole:
      return index.column() == Number ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
      if (row.prepayment) return QBrush{QColor{0xd8, 0xf0, 0xd8}};
      if (row.bonus && !yearly_) return QBrush{QColor{0xff, 0xf4, 0xc8}};
      return {};
    default:
      return {};
  }
}

QVariant ScheduleTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && columnAt(section) == Credit)
    return QStringLiteral("住宅ローン控除：入居した年を1年目として数えた、その年の控除額です。");
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  switch (columnAt(section)) {
    case Number:
      return QStringLiteral("回");
    case Year:
      return QStringLiteral("年目");
    case Payment:
      return QStringLiteral("返済額");
    case Principal:
      return QStringLiteral("元金");
    case Interest:
      return QStringLiteral("利息");
    case Balance:
      return yearly_ ? QStringLiteral("年末残高") : QStringLiteral("残高");
    case UnpaidInterest:
      return QStringLiteral("未払利息");
    case Credit:
      return QStringLiteral("控除額");
    default:
      return {};
  }
}

}  // namespace nomorika::ui
