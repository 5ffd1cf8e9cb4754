#include "ui/compare/compare_window.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/chart/chart.h"
#include "ui/compare/refinance_page.h"
#include "ui/entry_field.h"
#include "ui/schedule/schedule_export.h"
#include "ui/style.h"

namespace nomorika::ui {
namespace {

const QColor offerColours[] = {QColor{navy}, QColor{0xc0, 0x30, 0x30}, QColor{0x20, 0x90, 0x40}, QColor{olive}};

// A CSV cell, quoted when it holds a separator, a quote or a line end.
QString csvCell(QString text) {
  if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))) {
    return text;
  }
  return QLatin1Char('"') + text.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

}  // namespace

CompareWindow::CompareWindow(PlatformEffects effects, const LoanSnapshot& start, QWidget* parent)
    : QMainWindow{parent, Qt::Window}, effects_{std::move(effects)} {
  setObjectName(QStringLiteral("CompareWindow"));
  setWindowTitle(QStringLiteral("比較・借り換え"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(interfaceFont(10));

  rounding_ = new QComboBox;
  rounding_->setObjectName(QStringLiteral("CompareRounding"));
  rounding_->setAccessibleName(QStringLiteral("端数処理"));
  rounding_->setToolTip(QStringLiteral("毎回の利息の1円未満の扱いです。多くの金融機関は切り捨てです。"));
  rounding_->addItems({QStringLiteral("切り捨て"), QStringLiteral("四捨五入")});
  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("CompareTabs"));
  tabs_->addTab(buildComparison(), QStringLiteral("比較"));
  refinance_ = new RefinancePage{effects_, [this] { return rounding(); }};
  tabs_->addTab(refinance_, QStringLiteral("借り換え"));
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    // Ready to type: the first field of the tab shown.
    findChild<EntryField*>(tab == Comparison ? QStringLiteral("AmountA") : QStringLiteral("CurrentAmount"))->setFocus();
  });
  connect(rounding_, &QComboBox::currentIndexChanged, this, [this] {
    recompute();
    refinance_->recompute();
  });

  auto* client = new QWidget;
  auto* root = new QVBoxLayout{client};
  auto* roundingLabel = new QLabel{QStringLiteral("端数処理")};
  roundingLabel->setBuddy(rounding_);
  auto* top = new QHBoxLayout;
  top->addWidget(button("SavePlan", "ファイル保存…", "比較と借り換えの入力を、あとで開けるファイルに保存します。",
                        &CompareWindow::savePlan));
  top->addWidget(
      button("OpenPlan", "開く…", "保存したファイルの比較と借り換えを、この窓に開きます。", &CompareWindow::openPlan));
  top->addStretch();
  top->addWidget(roundingLabel);
  top->addWidget(rounding_);
  root->addLayout(top);
  root->addWidget(tabs_);
  setCentralWidget(client);
  connect(new QShortcut{QKeySequence::Close, this}, &QShortcut::activated, this, &QWidget::close);

  building_ = false;
  offers_.front()->start(start);
  recompute();
  findChild<EntryField*>(QStringLiteral("AmountA"))->setFocus();  // ready to type
}

CompareWindow::~CompareWindow() = default;

QWidget* CompareWindow::buildComparison() {
  auto* page = new QWidget;
  auto* root = new QHBoxLayout{page};
  auto* table = new QVBoxLayout;
  grid_ = new QGridLayout;
  grid_->setVerticalSpacing(2);
  const QStringList captions = OfferColumn::captions();
  for (int row = 0; row < captions.size(); ++row) {
    auto* caption = new QLabel{captions[row]};
    setTextColour(caption, row < OfferColumn::firstResultRow ? red : navy);
    grid_->addWidget(caption, row, 0);
  }
  for (int i = 0; i < minOffers; ++i) addOffer();
  table->addLayout(grid_);
  table->addStretch();

  add_ = button("AddOffer", "列を追加", "最後の案を写した列を加えます（4案まで）。", &CompareWindow::addOffer);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add_);
  buttons->addWidget(button("SaveCsv", "CSV保存…", "比較表を CSV ファイルに保存します。", &CompareWindow::saveCsv));
  buttons->addStretch();
  table->addLayout(buttons);
  root->addLayout(table);

  chart_ = new Chart;
  chart_->setObjectName(QStringLiteral("CompareChart"));
  chart_->setAccessibleName(QStringLiteral("諸費用を含む支払累計"));
  chart_->setMinimumSize(420, 320);
  root->addWidget(chart_, 1);
  return page;
}

template <typename Slot>
QPushButton* CompareWindow::button(const char* name, const char* text, const char* tooltip, Slot slot) {
  auto* pushed = new QPushButton{QString::fromUtf8(text)};
  pushed->setObjectName(QString::fromUtf8(name));
  pushed->setToolTip(QString::fromUtf8(tooltip));
  connect(pushed, &QPushButton::clicked, this, slot);
  return pushed;
}

void CompareWindow::placeOffer(int index) {
  const std::vector<QWidget*>& cells = offers_[static_cast<std::size_t>(index)]->cells();
  for (int row = 0; row < static_cast<int>(cells.size()); ++row) grid_->addWidget(cells[row], row, index + 1);
}

void CompareWindow::addOffer() {
  if (offerCount() == maxOffers) {
    effects_.beep();
    return;
  }
  auto index = offerCount();
  offers_.push_back(std::make_unique<OfferColumn>(
      QChar(u'A' + index), effects_, [this] { recompute(); }, [this, index] { removeOffer(index); }));
  placeOffer(index);
  if (index > 0) offers_[static_cast<std::size_t>(index)]->copyFrom(*offers_[static_cast<std::size_t>(index) - 1]);
  recompute();
}

void CompareWindow::removeOffer(int index) {
  if (offerCount() == minOffers || index < 0 || index >= offerCount()) {
    effects_.beep();
    return;
  }
  // Each column keeps its letter and names: the texts move left, the last column goes.
  for (auto i = static_cast<std::size_t>(index); i + 1 < offers_.size(); ++i) offers_[i]->copyFrom(*offers_[i + 1]);
  offers_.pop_back();
  recompute();
}

Rounding CompareWindow::rounding() const {
  return rounding_ && rounding_->currentIndex() == 1 ? Rounding::HalfUp : Rounding::Down;
}

std::optional<std::int64_t> CompareWindow::cheapestTotal(const std::vector<OfferOutcome>& outcomes) const {
  std::optional<std::int64_t> cheapest;
  int computed = 0;
  for (const OfferOutcome& outcome : outcomes) {
    if (!outcome.figures) continue;
    ++computed;
    if (!cheapest || outcome.figures->grandTotal() < *cheapest) cheapest = outcome.figures->grandTotal();
  }
  if (computed < 2) return std::nullopt;  // one offer alone is the cheapest of nothing
  return cheapest;
}

void CompareWindow::recompute() {
  if (building_) return;
  std::vector<OfferOutcome> outcomes;
  for (const auto& offer : offers_) outcomes.push_back(offer->outcome(rounding()));
  std::optional<std::int64_t> cheapest = cheapestTotal(outcomes);
  for (std::size_t i = 0; i < offers_.size(); ++i) {
    offers_[i]->show(outcomes[i], cheapest);
    offers_[i]->setRemovable(offerCount() > minOffers);
  }
  if (add_) add_->setEnabled(offerCount() < maxOffers);
  showChart(outcomes);
}

void CompareWindow::showChart(const std::vector<OfferOutcome>& outcomes) {
  ChartModel model;
  model.axes = {{QStringLiteral("諸費用込みの支払累計（万円）")}};
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    if (!outcomes[i].figures) continue;
    model.series.push_back(
        {ChartSeries::Kind::Line, offers_[i]->name(), offerColours[i], 0, outcomes[i].figures->paidByYear});
  }
  chart_->setModel(std::move(model));
}

QByteArray CompareWindow::csvBytes() const {
  QList<QStringList> columns{
      {QStringLiteral("項目"), QStringLiteral("方式"), QStringLiteral("借入額（円）"), QStringLiteral("期間（年）"),
       QStringLiteral("金利（％）"), QStringLiteral("金利の変更（年目から・％）"), QStringLiteral("毎月返済額（円）"),
       QStringLiteral("返済総額（円）"), QStringLiteral("うち利息（円）"), QStringLiteral("諸費用（円）"),
       QStringLiteral("総支払額（円）"), QStringLiteral("差額（円）"), QStringLiteral("計算できない理由")}};
  std::vector<OfferOutcome> outcomes;
  for (const auto& offer : offers_) outcomes.push_back(offer->outcome(rounding()));
  std::optional<std::int64_t> cheapest = cheapestTotal(outcomes);
  for (std::size_t i = 0; i < offers_.size(); ++i) columns << offers_[i]->csvCells(outcomes[i], cheapest);
  QByteArray bytes = "\xEF\xBB\xBF";  // a spreadsheet in Japan reads UTF-8 by its byte-order mark
  for (qsizetype row = 0; row < columns.front().size(); ++row) {
    QStringList line;
    for (const QStringList& column : columns) line << csvCell(column.value(row));
    bytes += line.join(QLatin1Char(',')).toUtf8() + "\r\n";
  }
  return bytes;
}

void CompareWindow::saveCsv() {
  QString suggested = QDir{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}.filePath(
      QStringLiteral("ローン比較.csv"));
  QString path =
      effects_.chooseSavePath(this, QStringLiteral("比較表を保存"), suggested, QStringLiteral("CSV ファイル (*.csv)"));
  if (path.isEmpty()) return;
  QByteArray bytes = csvBytes();
  QString failure = writeWholeFile(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
  if (!failure.isEmpty()) effects_.warn(this, failure);
}

SavedComparison CompareWindow::saved() const {
  SavedComparison saved{rounding(), {}, refinance_->saved()};
  for (const auto& offer : offers_) saved.offers.push_back(offer->saved());
  return saved;
}

void CompareWindow::restore(const SavedComparison& saved) {
  while (offerCount() < static_cast<int>(saved.offers.size())) addOffer();
  while (offerCount() > static_cast<int>(saved.offers.size())) removeOffer(offerCount() - 1);
  for (std::size_t i = 0; i < saved.offers.size(); ++i) offers_[i]->restore(saved.offers[i]);
  rounding_->setCurrentIndex(saved.rounding == Rounding::HalfUp ? 1 : 0);
  refinance_->restore(saved.refinancing);
  recompute();
}

bool CompareWindow::savePlan() {
  QString suggested = QDir{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}.filePath(
      QStringLiteral("ローン比較.") + planFileExtension);
  QString path = effects_.chooseSavePath(this, QStringLiteral("ファイル保存"), suggested, planFileFilter);
  if (path.isEmpty()) return false;
  QByteArray bytes = planFileBytes(saved());
  QString failure = writeWholeFile(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
  if (!failure.isEmpty()) effects_.warn(this, failure);
  return failure.isEmpty();
}

bool CompareWindow::openPlan() {
  std::optional<SavedComparison> saved = choosePlanPart(effects_, this, comparisonIn);
  if (saved) restore(*saved);
  return saved.has_value();
}

bool restoreComparison(QWidget* window, const SavedComparison& saved) {
  auto* compare = dynamic_cast<CompareWindow*>(window);
  if (compare) compare->restore(saved);
  return compare != nullptr;
}

QWidget* openCompareWindow(const PlatformEffects& effects, const LoanSnapshot& start, QWidget* owner) {
  return new CompareWindow{effects, start, owner};
}

}  // namespace nomorika::ui
