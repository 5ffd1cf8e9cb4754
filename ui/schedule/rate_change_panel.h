#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "ui/schedule/plan_panel.h"

class QCheckBox;

namespace nomorika::ui {

// 金利の変化: rows of "from payment k, this annual rate", quick choices of the
// housing ministry's example, and for 元利均等 the 5年ルール・125%ルール. The
// window computes; the panel asks and reports.
class RateChangePanel : public PlanPanel {
  Q_OBJECT

 public:
  struct Change {
    int fromPayment;
    QString rate;  // per cent, as the rate field holds it
  };
  struct Request {
    std::vector<Change> changes;
    bool fiveYearRule;
  };

  RateChangePanel(bool offersFiveYearRule, std::function<void()> beep, QWidget* parent = nullptr);

  // The loan's number of payments and starting rate, for the rows' ranges and
  // the quick choices.
  void setLoan(int months, const QString& startingRate);

  // The changes the rows ask for; nothing while a row's rate is empty.
  std::optional<Request> request() const;
  // The rows as shown, empty rates too, and the rules' box.
  std::vector<Change> rows() const;
  bool fiveYearRule() const;
  void setRows(const std::vector<Change>& changes, bool fiveYearRule);
  // Replaces the rows with one change a year on: the starting rate plus the points.
  bool chooseRiseAfterOneYear(int points);

 protected:
  void retranslate() override;

 private:
  void addRow(int fromPayment, const QString& rate);
  void retranslateRow(QWidget* row);

  std::function<void()> beep_;
  QCheckBox* fiveYearRule_ = nullptr;
  int months_ = 12;
  QString startingRate_;
};

// Why the changes cannot be computed, naming the row (1 for the first shown);
// empty when every rate is readable and at most 100 % and no two rows share a
// payment.
QString whyRefused(const RateChangePanel::Request& asked);

}  // namespace nomorika::ui
