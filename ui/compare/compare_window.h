#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>
#include <vector>

#include "ui/compare/offer_column.h"
#include "ui/platform.h"
#include "ui/schedule/loan_snapshot.h"
#include "ui/schedule/plan_file.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTabWidget;

namespace nomorika::ui {

class Chart;
class RefinancePage;

// 比較・借り換え: two to four offers side by side with every cost counted, and whether moving the current
// loan to a new one pays; both recomputed as the user types.
class CompareWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int minOffers = 2, maxOffers = 4;
  enum Tab { Comparison, Refinancing };

  // The first offer starts from `start`'s texts.
  CompareWindow(PlatformEffects effects, const LoanSnapshot& start, QWidget* parent = nullptr);
  ~CompareWindow() override;

  int offerCount() const { return static_cast<int>(offers_.size()); }
  // 列を追加: a copy of the last offer, to change what differs.
  void addOffer();
  // 削除: the offers after it move one column to the left.
  void removeOffer(int index);
  // CSV保存: the comparison's table to a file the user chooses.
  void saveCsv();
  Rounding rounding() const;
  // ファイル保存: what both tabs hold, to a plan file the user chooses; false when cancelled or not written.
  bool savePlan();
  // 開く: both tabs as a plan file saved them; false, and nothing changed, when the file holds no comparison.
  bool openPlan();
  SavedComparison saved() const;
  void restore(const SavedComparison& saved);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QWidget* buildComparison();
  template <typename Slot>
  QPushButton* button(const char* name, Slot slot);
  void retranslate();
  void placeOffer(int index);
  void recompute();
  // The least 総支払額, when two offers or more have one.
  std::optional<std::int64_t> cheapestTotal(const std::vector<OfferOutcome>& outcomes) const;
  void showChart(const std::vector<OfferOutcome>& outcomes);
  QByteArray csvBytes() const;

  PlatformEffects effects_;
  QTabWidget* tabs_ = nullptr;
  QComboBox* rounding_ = nullptr;
  QLabel* roundingLabel_ = nullptr;
  QPushButton* savePlan_ = nullptr;
  QPushButton* openPlan_ = nullptr;
  QPushButton* saveCsv_ = nullptr;
  QGridLayout* grid_ = nullptr;
  std::vector<std::unique_ptr<OfferColumn>> offers_;
  QPushButton* add_ = nullptr;
  Chart* chart_ = nullptr;
  RefinancePage* refinance_ = nullptr;
  bool building_ = true;
};

}  // namespace nomorika::ui
