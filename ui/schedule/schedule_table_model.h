#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <optional>
#include <vector>

#include "schedule/schedule.h"

namespace nomorika::ui {

// A row as the table shows it: a payment, or a year's payments added up.
struct TableRow {
  int number;      // 回: the payment's number, or the first of the year's
  int lastNumber;  // the last of the year's payments; the payment's own in a monthly row
  int year;        // 年目
  std::int64_t payment, principal, interest, balance;
  bool bonus, prepayment;
  std::int64_t unpaidInterest = 0;  // 未払利息 owed at the row's end
  std::int64_t monthlyPayment = 0;  // the year's first monthly payment, bonus and prepayment aside
};

// Every payment as a row, with the year it falls in.
std::vector<TableRow> monthlyRows(const Schedule& schedule);
// A row a year: its payments, principal and interest added up, and what is
// owed at its end.
std::vector<TableRow> yearlyRows(const Schedule& schedule);

// The rows of a schedule, month by month or year by year.
class ScheduleTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // 未払利息 is shown only when some arises, 控除額 only in the yearly view
  // while there are credits; a column's section is its place among those shown.
  enum Column { Number, Year, Payment, Principal, Interest, Balance, UnpaidInterest, Credit };
  // The figure as a plain integer, for copying and saving.
  static constexpr int PlainRole = Qt::UserRole;

  using QAbstractTableModel::QAbstractTableModel;

  void setRows(std::vector<TableRow> rows, bool yearly);
  // 住宅ローン控除 by the year of the loan, its first year first; empty: none.
  void setCredits(std::vector<std::int64_t> credits);
  // The column shown at the section.
  Column columnAt(int section) const;
  const std::vector<TableRow>& rows() const { return rows_; }
  bool isYearly() const { return yearly_; }
  bool showsUnpaidInterest() const { return showsUnpaid_; }
  bool showsCredit() const { return yearly_ && !credits_.empty(); }
  // The column's name over the rows of the view.
  static QString nameOf(Column column, bool yearly);
  // 回 as the table shows it: the payment's number, "6 賞与", "繰上返済", or a year's "1–12".
  QString labelOf(const TableRow& row) const;
  // The column names and the words in the rows again, in the language of the moment.
  void retranslate();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::optional<std::int64_t> creditOf(const TableRow& row) const;

  std::vector<TableRow> rows_;
  std::vector<std::int64_t> credits_;
  bool yearly_ = false;
  bool showsUnpaid_ = false;
};

}  // namespace nomorika::ui
