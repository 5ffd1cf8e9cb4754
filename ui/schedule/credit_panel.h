#pragma once

#include <QDate>
#include <QGroupBox>
#include <functional>
#include <optional>
#include <vector>

#include "credit/mortgage_credit.h"
#include "schedule/schedule.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;

namespace nomorika::ui {

class EntryField;

// 住宅ローン控除: the credit year by year on the window's schedule, for the
// home and household chosen, with the taxes it can come out of when they are
// typed. It reads the schedule it is given, so it follows prepayments, rate
// changes and the rounding.
class CreditPanel : public QGroupBox {
  Q_OBJECT

 public:
  // The year and month of moving in start at `today`'s, within the years the rules cover.
  CreditPanel(QDate today, std::function<void()> beep, QWidget* parent = nullptr);

  void setAvailable(bool available, const QString& whyNot = {});
  // The schedule whose year-end balances the credit is read off.
  void setSchedule(const Schedule& schedule);
  // Empties the panel: no house kind, no figures.
  void clear();

  // The credit shown, a row a year from the year of moving in; none while no
  // house kind is chosen or the home has no credit.
  const std::vector<CreditYear>& years() const { return years_; }
  // Each year's 控除額, the year of moving in first: the yearly view's column.
  std::vector<std::int64_t> credits() const;

  // Runs when the credits change.
  std::function<void()> onChange;

  // As tall as the choices and the figures; the table below them scrolls with
  // them, so the window keeps its size.
  QSize sizeHint() const override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void buildChoices(QDate today);
  void retranslate();
  void refresh();
  void updateChoices();
  std::optional<HomeKind> kind() const;
  bool earlyPermit() const;
  std::optional<TaxCaps> caps() const;
  void showRule();
  void showTable();
  void showTotals();
  void showWarning();

  std::optional<Schedule> schedule_;
  std::vector<CreditYear> years_;
  QWidget* choices_;
  QComboBox* year_;
  QComboBox* month_;
  QComboBox* kind_;
  QCheckBox* childRearing_;
  QComboBox* permit_;
  EntryField* price_;
  EntryField* incomeTax_;
  EntryField* taxableIncome_;
  QPushButton* clear_;
  QLabel* rule_;
  QLabel* warning_;
  QLabel* total_;
  QLabel* realInterest_;
  QLabel* note_;
  QTableWidget* table_;
  QScrollArea* scroll_;
};

}  // namespace nomorika::ui
