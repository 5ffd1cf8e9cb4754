#pragma once

#include <QGroupBox>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QVBoxLayout;

namespace nomorika::ui {

// 金利の変化: rows of "from payment k, this annual rate", quick choices of the
// housing ministry's example, and for 元利均等 the 5年ルール・125%ルール. The
// window computes; the panel asks and reports.
class RateChangePanel : public QGroupBox {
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
  void setAvailable(bool available, const QString& whyNot = {});

  // The changes the rows ask for; nothing while a row's rate is empty.
  std::optional<Request> request() const;
  // Replaces the rows with one change a year on: the starting rate plus the points.
  bool chooseRiseAfterOneYear(int points);
  void showResult(const QString& text);
  void showRefusal(const QString& reason);

  std::function<void()> onCalculate;
  std::function<void()> onCancel;

 private:
  void addRow(int fromPayment, const QString& rate);
  void clearRows();

  std::function<void()> beep_;
  QVBoxLayout* rows_;
  QCheckBox* fiveYearRule_ = nullptr;
  QLabel* result_;
  QLabel* refusal_;
  int months_ = 12;
  QString startingRate_;
};

}  // namespace nomorika::ui
