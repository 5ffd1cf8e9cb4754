/*
 * Runs the window that sets loan offers side by side, with the refinancing tab next to them. A
 * change in a column comes back through a callback to recompute(), which asks the columns for
 * their outcomes, finds the least total among them, then hands both back for display and passes
 * the outcomes to the chart. Both tabs share the rounding choice. Most texts are set in
 * retranslate() and not where the widgets are made, so the first display and a later change of
 * language take the same path. Plans go through saved() and restore(), while the CSV is computed
 * afresh.
 */
#include "ui/compare/compare_window.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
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

// Indexed by the offer's place, so there must be at least maxOffers entries; a fifth offer would
// read past the end.
const QColor offerColours[] = {QColor{navy}, QColor{0xc0, 0x30, 0x30}, QColor{0x20, 0x90, 0x40}, QColor{olive}};

// A CSV cell, quoted when it holds a separator, a quote or a line end.
QString csvCell(QString text) {
  if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))) {
    return text;
  }
  // Quotes inside are doubled, as CSV readers expect: a"b,c becomes "a""b,c". The text came by
  // value, so replacing in place leaves the caller's string alone.
  return QLatin1Char('"') + text.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

}  // namespace

// Makes the widgets while building_ holds recompute() back, then fills the first column and lets
// retranslate() write the texts and compute. Closing deletes the window, so a pointer to it must
// not be used after that.
CompareWindow::CompareWindow(PlatformEffects effects, const LoanSnapshot& start, QWidget* parent)
    : QMainWindow{parent, Qt::Window}, effects_{std::move(effects)} {
  setObjectName(QStringLiteral("CompareWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(interfaceFont(10));

  rounding_ = new QComboBox;
  rounding_->setObjectName(QStringLiteral("CompareRounding"));
  rounding_->setSizeAdjustPolicy(QComboBox::AdjustToContents);  // as wide as its items in each language
  // Two empty items fix the indexes, 0 for rounding down and 1 for rounding half up, on which
  // rounding() and restore() rely; retranslate() names them.
  rounding_->addItems({QString{}, QString{}});
  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("CompareTabs"));
  tabs_->addTab(buildComparison(), QString{});
  // The page gets a function instead of a value, so it can read the choice as it stands at the
  // time of the call.
  refinance_ = new RefinancePage{effects_, [this] { return rounding(); }};
  tabs_->addTab(refinance_, QString{});
  // Connected after both addTab() calls: adding the first tab already changes the current index,
  // and the window cannot find the fields sought here until the tabs belong to it.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    // Ready to type: the first field of the tab shown.
    findChild<EntryField*>(tab == Comparison ? QStringLiteral("AmountA") : QStringLiteral("CurrentAmount"))->setFocus();
  });
  // Both tabs depend on this choice, and recompute() covers the comparison alone.
  connect(rounding_, &QComboBox::currentIndexChanged, this, [this] {
    recompute();
    refinance_->recompute();
  });

  auto* client = new QWidget;
  auto* root = new QVBoxLayout{client};
  roundingLabel_ = new QLabel;
  roundingLabel_->setBuddy(rounding_);
  auto* top = new QHBoxLayout;
  top->addWidget(savePlan_ = button("SavePlan", &CompareWindow::savePlan));
  top->addWidget(openPlan_ = button("OpenPlan", &CompareWindow::openPlan));
  top->addStretch();
  top->addWidget(roundingLabel_);
  top->addWidget(rounding_);
  root->addLayout(top);
  root->addWidget(tabs_);
  setCentralWidget(client);
  connect(new QShortcut{QKeySequence::Close, this}, &QShortcut::activated, this, &QWidget::close);

  // Has to be cleared before retranslate(), whose closing recompute() would otherwise return at
  // once and leave the results blank.
  building_ = false;
  offers_.front()->start(start);
  retranslate();
  findChild<EntryField*>(QStringLiteral("AmountA"))->setFocus();  // ready to type
}

// Members go before the QMainWindow base, so offers_ delete their cells while the page that holds
// them still lives. Each deleted cell leaves its parent, and the base then deletes the widgets
// that remain.
CompareWindow::~CompareWindow() = default;

// Lays the table out as one grid: captions in column 0, offer i in column i + 1, with the rows of
// OfferColumn::captions() and cells() side by side. The grid must exist before addOffer(), which
// places cells in it.
QWidget* CompareWindow::buildComparison() {
  auto* page = new QWidget;
  auto* root = new QHBoxLayout{page};
  auto* table = new QVBoxLayout;
  grid_ = new QGridLayout;
  grid_->setVerticalSpacing(2);
  const std::vector<QLabel*> captions = OfferColumn::captions();
  for (int row = 0; row < static_cast<int>(captions.size()); ++row) {
    setTextColour(captions[row], row < OfferColumn::firstResultRow ? red : navy);
    grid_->addWidget(captions[row], row, 0);
  }
  // building_ makes recompute() return at once during these calls, while chart_ is still null.
  for (int i = 0; i < minOffers; ++i) addOffer();
  table->addLayout(grid_);
  table->addStretch();

  add_ = button("AddOffer", &CompareWindow::addOffer);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add_);
  buttons->addWidget(saveCsv_ = button("SaveCsv", &CompareWindow::saveCsv));
  buttons->addStretch();
  table->addLayout(buttons);
  root->addLayout(table);

  chart_ = new Chart;
  chart_->setObjectName(QStringLiteral("CompareChart"));
  chart_->setMinimumSize(420, 320);
  root->addWidget(chart_, 1);
  return page;
}

// A template because the slots differ in type: savePlan() returns bool, addOffer() nothing. The
// button has no text until retranslate() gives it one.
template <typename Slot>
QPushButton* CompareWindow::button(const char* name, Slot slot) {
  auto* pushed = new QPushButton;
  pushed->setObjectName(QString::fromUtf8(name));
  connect(pushed, &QPushButton::clicked, this, slot);
  return pushed;
}

void CompareWindow::retranslate() {
  setWindowTitle(tr("比較・借り換え"));
  tabs_->setTabText(Comparison, tr("比較"));
  tabs_->setTabText(Refinancing, tr("借り換え"));
  savePlan_->setText(tr("ファイル保存…"));
  savePlan_->setToolTip(tr("比較と借り換えの入力を、あとで開けるファイルに保存します。"));
  openPlan_->setText(tr("開く…"));
  openPlan_->setToolTip(tr("保存したファイルの比較と借り換えを、この窓に開きます。"));
  roundingLabel_->setText(tr("端数処理"));
  rounding_->setAccessibleName(tr("端数処理"));
  rounding_->setToolTip(tr("毎回の利息の1円未満の扱いです。多くの金融機関は切り捨てです。"));
  // Renaming an item keeps the current index, so the user's choice survives a change of language.
  rounding_->setItemText(0, tr("切り捨て"));
  rounding_->setItemText(1, tr("四捨五入"));
  add_->setText(tr("列を追加"));
  add_->setToolTip(tr("最後の案を写した列を加えます（4案まで）。"));
  saveCsv_->setText(tr("CSV保存…"));
  saveCsv_->setToolTip(tr("比較表を CSV ファイルに保存します。"));
  chart_->setAccessibleName(tr("諸費用を含む支払累計"));
  for (const auto& offer : offers_) offer->retranslate();
  recompute();  // the titles, refusals, marks and the chart's texts in the language
}

// Other change events, such as the one setFont() can send in the constructor, may come before the
// widgets exist, so the type is tested before anything is touched.
void CompareWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QMainWindow::changeEvent(event);
}

void CompareWindow::placeOffer(int index) {
  const std::vector<QWidget*>& cells = offers_[static_cast<std::size_t>(index)]->cells();
  for (int row = 0; row < static_cast<int>(cells.size()); ++row) grid_->addWidget(cells[row], row, index + 1);
}

// The column joins offers_ before the copy, so the recomputations that copying sets off already
// include it. The first column has nothing to copy from.
void CompareWindow::addOffer() {
  if (offerCount() == maxOffers) {
    effects_.beep();
    return;
  }
  auto index = offerCount();
  // The remove callback keeps the index it was made with. That stays right because columns leave
  // offers_ from the back alone, so none changes its place. The letter comes from the same index:
  // 2 gives C.
  offers_.push_back(std::make_unique<OfferColumn>(
      QChar(u'A' + index), effects_, [this] { recompute(); }, [this, index] { removeOffer(index); }));
  placeOffer(index);
  if (index > 0) offers_[static_cast<std::size_t>(index)]->copyFrom(*offers_[static_cast<std::size_t>(index) - 1]);
  recompute();
}

// With four offers, removing index 1 copies C into B and D into C, then drops column D. An index
// out of range, or a table already at minOffers, just beeps.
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

// The null test covers a call made before the box exists. Index 0, or -1 for no selection, gives
// rounding down.
Rounding CompareWindow::rounding() const {
  return rounding_ && rounding_->currentIndex() == 1 ? Rounding::HalfUp : Rounding::Down;
}

// Offers without figures are passed over. Totals of 31,200,000, none and 31,000,000 give
// 31,000,000, as two were computed; with the first one refused as well, the result is empty.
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

// Works in two passes, because no column can show its difference until all outcomes are known.
// show() writes to results and labels, not to inputs, so it does not call back here.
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
  model.axes = {{tr("諸費用込みの支払累計（万円）")}};
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    // A refused offer gets no line, yet the others keep their colours, since i counts offers and
    // not series: with A refused, B is still drawn in the second colour.
    if (!outcomes[i].figures) continue;
    model.series.push_back(
        {ChartSeries::Kind::Line, offers_[i]->name(), offerColours[i], 0, outcomes[i].figures->paidByYear});
  }
  chart_->setModel(std::move(model));
}

// Gathers the table by columns, headings first, then writes it out by rows. The thirteen headings
// must keep the order and number of the cells that OfferColumn::csvCells() returns.
QByteArray CompareWindow::csvBytes() const {
  QList<QStringList> columns{{tr("項目"), tr("方式"), tr("借入額（円）"), tr("期間（年）"), tr("金利（％）"),
                              tr("金利の変更（年目から・％）"), tr("毎月返済額（円）"), tr("返済総額（円）"),
                              tr("うち利息（円）"), tr("諸費用（円）"), tr("総支払額（円）"), tr("差額（円）"),
                              tr("計算できない理由")}};
  std::vector<OfferOutcome> outcomes;
  for (const auto& offer : offers_) outcomes.push_back(offer->outcome(rounding()));
  std::optional<std::int64_t> cheapest = cheapestTotal(outcomes);
  for (std::size_t i = 0; i < offers_.size(); ++i) columns << offers_[i]->csvCells(outcomes[i], cheapest);
  QByteArray bytes = "\xEF\xBB\xBF";  // a spreadsheet in Japan reads UTF-8 by its byte-order mark
  for (qsizetype row = 0; row < columns.front().size(); ++row) {
    QStringList line;
    // value() gives an empty text for a row that a column lacks, so a short column would leave
    // blanks and not stop the export.
    for (const QStringList& column : columns) line << csvCell(column.value(row));
    bytes += line.join(QLatin1Char(',')).toUtf8() + "\r\n";
  }
  return bytes;
}

void CompareWindow::saveCsv() {
  QString suggested = QDir{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}.filePath(
      tr("ローン比較") + QStringLiteral(".csv"));
  QString path = effects_.chooseSavePath(this, tr("比較表を保存"), suggested, tr("CSV ファイル (*.csv)"));
  if (path.isEmpty()) return;
  QByteArray bytes = csvBytes();
  // The write counts as done only when all bytes were taken. An empty failure text means success.
  QString failure = writeWholeFile(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
  if (!failure.isEmpty()) effects_.warn(this, failure);
}

// The list of offers starts empty in the initializer and is filled in column order, the order in
// which restore() reads it back.
SavedComparison CompareWindow::saved() const {
  SavedComparison saved{rounding(), {}, refinance_->saved()};
  for (const auto& offer : offers_) saved.offers.push_back(offer->saved());
  return saved;
}

void CompareWindow::restore(const SavedComparison& saved) {
  while (offerCount() < static_cast<int>(saved.offers.size())) addOffer();
  while (offerCount() > static_cast<int>(saved.offers.size())) removeOffer(offerCount() - 1);
  for (std::size_t i = 0; i < saved.offers.size(); ++i) offers_[i]->restore(saved.offers[i]);
  // The index is the one rounding() reads. A changed index recomputes both tabs through its
  // signal, but an unchanged one sends none, so the closing recompute() does not count on it.
  rounding_->setCurrentIndex(saved.rounding == Rounding::HalfUp ? 1 : 0);
  refinance_->restore(saved.refinancing);
  recompute();
}

bool CompareWindow::savePlan() {
  QString suggested = QDir{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}.filePath(
      tr("ローン比較") + QLatin1Char('.') + planFileExtension);
  QString path = effects_.chooseSavePath(this, tr("ファイル保存"), suggested, planFileFilter);
  if (path.isEmpty()) return false;
  // Offers go into the file as inputs without their results, which are computed again after
  // restore().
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

// Takes a plain QWidget, so a caller need not know the class. Null or a window of another class
// fails the cast, changes nothing and gives false.
bool restoreComparison(QWidget* window, const SavedComparison& saved) {
  auto* compare = dynamic_cast<CompareWindow*>(window);
  if (compare) compare->restore(saved);
  return compare != nullptr;
}

// The window comes back hidden, so the caller has to show it. An owner deletes it along with
// itself, unless closing has done so earlier.
QWidget* openCompareWindow(const PlatformEffects& effects, const LoanSnapshot& start, QWidget* owner) {
  return new CompareWindow{effects, start, owner};
}

}  // namespace nomorika::ui
