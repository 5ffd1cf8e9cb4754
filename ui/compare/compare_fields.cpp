/*
 * Builds the input fields for a loan's upfront costs and adds them up, with helpers that make the
 * labelled widgets. An edit runs from a widget's signal to the callback handed in, and total()
 * reads the sum straight from the fields. fillFor() derives the two taxes from the amount until
 * the user edits them; one flag per tax records such an edit, and filling_ marks texts set by the
 * code. copyFrom() and restore() set the choices first, then the texts, then the flags, and fill
 * again at the end.
 */
#include "ui/compare/compare_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <utility>

#include "costs/costs.h"
#include "money/reading.h"
#include "ui/result_figure.h"
#include "ui/style.h"

namespace nomorika::ui {
namespace {

using Kind = EntryField::Kind;

// The housing relief's rate and the full one, in per cent.
constexpr const char* reliefPercent = "0.1";
constexpr const char* fullPercent = "0.4";

// A label of a fixed text, rendered again in each language.
class TranslatedLabel : public QLabel {
 public:
  // The function is called again on a language change, so it must look the translation up itself
  // rather than return a text translated beforehand.
  explicit TranslatedLabel(std::function<QString()> text) : text_{std::move(text)} { setText(text_()); }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) setText(text_());
    QLabel::changeEvent(event);
  }

 private:
  std::function<QString()> text_;
};

// Two average characters are added to the widest text as room for the frame and margins.
int boxWidthFor(const QWidget* widget, const char* widest) {
  QFontMetrics metrics = widget->fontMetrics();
  return metrics.horizontalAdvance(QString::fromUtf8(widest)) + metrics.averageCharWidth() * 2;
}

}  // namespace

std::string textOf(const EntryField* field) { return field->text().toStdString(); }

// Text that does not read as a valid Money counts as 0, and a fraction of a yen is dropped, not
// rounded.
std::int64_t wholeNumberIn(const EntryField* field) {
  Money value = fromText(textOf(field));
  return value.isValid() ? value.count() / Money::scale : 0;
}

// The field has no parent yet; a layout such as cellOf()'s gives it one. The callback also runs
// when code calls setText() with a new text, not just on typing, which is why CostFields needs
// filling_.
EntryField* namedField(EntryField::Kind kind, const QString& name, const PlatformEffects& effects,
                       const std::function<void()>& changed) {
  auto* field = new EntryField{kind, effects.beep};
  field->setObjectName(name);
  field->setFixedWidth(boxWidthFor(field, kind == Kind::Amount ? "9,999,999,999" : "99.999"));
  QObject::connect(field, &QLineEdit::textChanged, field, [changed] { changed(); });
  return field;
}

void setCaptionAndTooltip(QWidget* control, const QString& caption, const QString& tooltip) {
  control->setAccessibleName(caption);
  control->setToolTip(tooltip);
}

QLabel* retranslatingLabel(std::function<QString()> text) { return new TranslatedLabel{std::move(text)}; }

QLabel* yenLabel() {
  return retranslatingLabel([] { return QCoreApplication::translate("nomorika::ui::CompareFields", "円"); });
}
QLabel* yearsLabel() {
  return retranslatingLabel([] { return QCoreApplication::translate("nomorika::ui::CompareFields", "年"); });
}
QLabel* percentLabel() {
  return retranslatingLabel([] { return QCoreApplication::translate("nomorika::ui::CompareFields", "％"); });
}

// Adding the widgets to the layout makes them children of the cell, which deletes them with
// itself. The stretch at the end keeps them to the left. The cell has no parent until the caller
// places it.
QWidget* cellOf(std::initializer_list<QWidget*> widgets) {
  auto* cell = new QWidget;
  auto* row = new QHBoxLayout{cell};
  row->setContentsMargins({});
  for (QWidget* widget : widgets) row->addWidget(widget);
  row->addStretch();
  return cell;
}

ResultFigure* namedFigure(const QString& name) {
  auto* figure = new ResultFigure{{}};
  figure->setObjectName(name);
  figure->setFigurePoints(11.25);
  figure->setFixedSize(boxWidthFor(figure, "9,999,999,999,999"), figure->fontMetrics().height() + 6);
  return figure;
}

QLabel* reasonLine(const QString& name) {
  auto* label = new QLabel;
  label->setObjectName(name);
  // Holds one line's height while the label is empty, so that the rows below do not jump when a
  // reason appears.
  label->setMinimumHeight(label->fontMetrics().height());
  setTextColour(label, warningRed);
  return label;
}

QComboBox* methodChoice(const QString& name, const std::function<void()>& changed) {
  auto* choice = new QComboBox;
  choice->setObjectName(name);
  choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);  // as wide as the names in each language
  // The items start without a text and carry the Method as their data. Their order must match the
  // positions that nameMethods() writes to.
  choice->addItem({}, int(Method::EqualInstallment));
  choice->addItem({}, int(Method::EqualPrincipal));
  // Items are added and named before the signal is connected, so building the box does not call
  // the callback.
  nameMethods(choice);
  QObject::connect(choice, &QComboBox::currentIndexChanged, choice, [changed] { changed(); });
  return choice;
}

// Replaces the texts in place, which leaves the selected item and its data as they were through a
// language change.
void nameMethods(QComboBox* choice) {
  choice->setAccessibleName(QCoreApplication::translate("nomorika::ui::CompareFields", "方式"));
  choice->setItemText(0, QCoreApplication::translate("nomorika::ui::CompareFields", "元利均等"));
  choice->setItemText(1, QCoreApplication::translate("nomorika::ui::CompareFields", "元金均等"));
}

// The connections capture this, so the object must stay at its address while the widgets live. The
// boxes get their first items and states before they are connected, which keeps changed from
// running for them during construction.
CostFields::CostFields(const QString& suffix, std::function<QString(const QString&)> spoken,
                       const PlatformEffects& effects, std::function<void()> changed)
    : spoken_{std::move(spoken)}, changed_{std::move(changed)} {
  auto field = [&](Kind kind, const char* name) {
    return namedField(kind, QString::fromUtf8(name) + suffix, effects, [this] { changed_(); });
  };
  feePercent_ = field(Kind::Rate, "FeePercent");
  feeYen_ = field(Kind::Amount, "FeeYen");
  feeUnit_ = new QComboBox;
  feeUnit_->setObjectName(QStringLiteral("FeeUnit") + suffix);
  feeUnit_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  feeUnit_->addItems({QString{}, QString{}});
  QObject::connect(feeUnit_, &QComboBox::currentIndexChanged, feeUnit_, [this] {
    showFeeUnit();
    changed_();
  });
  guarantee_ = field(Kind::Amount, "Guarantee");
  // A tax the user has edited is the user's from then on: an emptied one is none (an electronic contract
  // bears no stamp duty), and neither follows the amount any more.
  auto tax = [&](const char* name, bool* typed) {
    // The handler gets a pointer to the tax's own flag, so one lambda serves both taxes. A text
    // set by code leaves the flag alone, as filling_ is then true.
    return namedField(Kind::Amount, QString::fromUtf8(name) + suffix, effects, [this, typed] {
      if (!filling_) *typed = true;
      changed_();
    });
  };
  stampDuty_ = tax("StampDuty", &stampDutyTyped_);
  registrationTax_ = tax("RegistrationTax", &registrationTaxTyped_);
  relief_ = new QCheckBox;
  relief_->setObjectName(QStringLiteral("Relief") + suffix);
  relief_->setChecked(true);
  QObject::connect(relief_, &QCheckBox::toggled, relief_, [this] {
    registrationTaxTyped_ = false;  // the rate chosen anew: the tax follows it
    // Also reports the change, so changed_ need not be called here.
    fillFor(amount_);
  });
  scrivener_ = field(Kind::Amount, "Scrivener");
  other_ = field(Kind::Amount, "OtherCosts");
  showFeeUnit();
  // In the same order as captions(), so that a caption and its cell meet in one row.
  cells_ = {cellOf({feePercent_, feeYen_, feeUnit_}), cellOf({guarantee_, yenLabel()}),
            cellOf({stampDuty_, yenLabel()}),         cellOf({registrationTax_, yenLabel(), relief_}),
            cellOf({scrivener_, yenLabel()}),         cellOf({other_, yenLabel()})};
  retranslate();
}

// Makes new labels on each call, which the caller has to place; they follow the language by
// themselves.
std::vector<QLabel*> CostFields::captions() {
  return {retranslatingLabel([] { return tr("事務手数料"); }),   retranslatingLabel([] { return tr("保証料"); }),
          retranslatingLabel([] { return tr("印紙税"); }),       retranslatingLabel([] { return tr("登録免許税"); }),
          retranslatingLabel([] { return tr("司法書士報酬"); }), retranslatingLabel([] { return tr("その他"); })};
}

// Unlike the labels, these fields and boxes do not translate themselves, so this has to run again
// after a language change. The texts of the fee's units go by position: 0 is the percentage, 1 is
// yen, as feeInPercent() and restore() assume.
void CostFields::retranslate() {
  setCaptionAndTooltip(feePercent_, spoken_(tr("事務手数料")), tr("借入額に対する事務手数料の割合を入力して下さい。"));
  setCaptionAndTooltip(feeYen_, spoken_(tr("事務手数料")), tr("事務手数料の額を入力して下さい。"));
  feeUnit_->setAccessibleName(spoken_(tr("事務手数料の単位")));
  feeUnit_->setItemText(0, tr("％"));
  feeUnit_->setItemText(1, tr("円"));
  setCaptionAndTooltip(guarantee_, spoken_(tr("保証料")), tr("一括で支払う保証料を入力して下さい。"));
  setCaptionAndTooltip(stampDuty_, spoken_(tr("印紙税")),
                       tr("金銭消費貸借契約書の印紙税です。借入額から自動で入ります。"));
  setCaptionAndTooltip(registrationTax_, spoken_(tr("登録免許税")),
                       tr("抵当権設定登記の登録免許税です。借入額から自動で入ります。"));
  relief_->setText(tr("軽減 0.1％"));
  setCaptionAndTooltip(relief_, spoken_(relief_->text()),
                       tr("住宅用家屋の軽減税率（0.1％）で計算します。外すと 0.4％ です。"));
  setCaptionAndTooltip(scrivener_, spoken_(tr("司法書士報酬")), tr("登記を頼む司法書士への報酬を入力して下さい。"));
  setCaptionAndTooltip(other_, spoken_(tr("その他")), tr("火災保険料など、その他の諸費用を入力して下さい。"));
}

// The amount is stored first because stampDuty() and registrationTax() read it.
void CostFields::fillFor(std::int64_t amount) {
  amount_ = amount;
  // Each fill is reported, and the report may fill again: only the outermost ends the filling.
  const bool outermost = !std::exchange(filling_, true);
  auto fill = [](EntryField* field, std::optional<std::int64_t> yen) {
    QString text = yen ? QString::number(*yen) : QString{};
    // The field may show separators: 1,000 equals 1000 here and is left alone, which avoids a
    // needless report.
    if (field->text().remove(',') != text) field->setText(text);
  };
  if (!stampDutyTyped_) fill(stampDuty_, stampDuty());
  if (!registrationTaxTyped_) fill(registrationTax_, registrationTax());
  if (outermost) filling_ = false;
  // Runs even if neither tax changed, since a fee in per cent depends on the amount as well. A
  // callback that called fillFor() unconditionally would therefore never end.
  changed_();
}

// Without a positive amount there is no figure, and fillFor() then empties the field instead of
// showing 0.
std::optional<std::int64_t> CostFields::stampDuty() const {
  if (amount_ <= 0) return std::nullopt;
  return loanContractStampDuty(amount_);
}

std::optional<std::int64_t> CostFields::registrationTax() const {
  if (amount_ <= 0) return std::nullopt;
  return mortgageRegistrationTax(amount_, relief_->isChecked() ? reliefPercent : fullPercent);
}

bool CostFields::feeInPercent() const { return feeUnit_->currentIndex() == 0; }

// The hidden field keeps its text, so switching the unit back brings the earlier entry up again.
void CostFields::showFeeUnit() {
  feePercent_->setVisible(feeInPercent());
  feeYen_->setVisible(!feeInPercent());
}

// An empty percentage is a fee of 0, but one that percentageFee() refuses leaves no total at all;
// refusal() has the words for that. In the other fields an unreadable text counts as 0.
std::optional<std::int64_t> CostFields::total() const {
  std::int64_t fee = wholeNumberIn(feeYen_);
  if (feeInPercent()) {
    std::optional<std::int64_t> percentage =
        feePercent_->text().isEmpty() ? 0 : percentageFee(amount_, textOf(feePercent_));
    if (!percentage) return std::nullopt;
    fee = *percentage;
  }
  return fee + wholeNumberIn(guarantee_) + wholeNumberIn(stampDuty_) + wholeNumberIn(registrationTax_) +
         wholeNumberIn(scrivener_) + wholeNumberIn(other_);
}

QString CostFields::refusal() const { return tr("事務手数料の ％ を正しく入力して下さい。"); }

// The amount is not copied. The relief box comes before the flags, because toggling it clears
// registrationTaxTyped_ and would undo a copied flag.
void CostFields::copyFrom(const CostFields& other) {
  feeUnit_->setCurrentIndex(other.feeUnit_->currentIndex());
  relief_->setChecked(other.relief_->isChecked());
  for (auto [to, from] : {std::pair{feePercent_, other.feePercent_}, std::pair{feeYen_, other.feeYen_},
                          std::pair{guarantee_, other.guarantee_}, std::pair{scrivener_, other.scrivener_},
                          std::pair{other_, other.other_}}) {
    to->setText(from->text());
  }
  // A tax the user set stays theirs in the copy; one filled in is filled for the copy's own amount.
  filling_ = true;
  stampDuty_->setText(other.stampDuty_->text());
  registrationTax_->setText(other.registrationTax_->text());
  filling_ = false;
  stampDutyTyped_ = other.stampDutyTyped_;
  registrationTaxTyped_ = other.registrationTaxTyped_;
  fillFor(amount_);
}

// A tax that was filled in is saved as nothing, one the user emptied as an empty text, so
// restore() can tell them apart. The values must keep the order of SavedCosts' members.
SavedCosts CostFields::saved() const {
  auto typed = [](bool typed, const EntryField* tax) { return typed ? std::optional{tax->text()} : std::nullopt; };
  return {!feeInPercent(),
          feePercent_->text(),
          feeYen_->text(),
          guarantee_->text(),
          typed(stampDutyTyped_, stampDuty_),
          typed(registrationTaxTyped_, registrationTax_),
          relief_->isChecked(),
          scrivener_->text(),
          other_->text()};
}

void CostFields::restore(const SavedCosts& saved) {
  feeUnit_->setCurrentIndex(saved.feeInYen ? 1 : 0);
  relief_->setChecked(saved.relief);
  for (auto [field, text] : {std::pair{feePercent_, &saved.feePercent}, std::pair{feeYen_, &saved.feeYen},
                             std::pair{guarantee_, &saved.guarantee}, std::pair{scrivener_, &saved.scrivener},
                             std::pair{other_, &saved.other}}) {
    field->setText(*text);
  }
  // Keeps these texts from being taken for typing. A tax saved as nothing is emptied here, and the
  // closing fillFor() computes it for the current amount.
  filling_ = true;
  stampDuty_->setText(saved.stampDuty.value_or(QString{}));
  registrationTax_->setText(saved.registrationTax.value_or(QString{}));
  filling_ = false;
  stampDutyTyped_ = saved.stampDuty.has_value();
  registrationTaxTyped_ = saved.registrationTax.has_value();
  fillFor(amount_);
}

}  // namespace nomorika::ui
