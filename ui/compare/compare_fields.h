#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "ui/entry_field.h"
#include "ui/platform.h"
#include "ui/schedule/plan_file.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace nomorika::ui {

class ResultFigure;

// The parts both tabs of 比較・借り換え build their rows from.

std::string textOf(const EntryField* field);
// The whole number in the field, 0 when empty.
std::int64_t wholeNumberIn(const EntryField* field);

// A field that reports each change; its owner gives it its spoken caption and tooltip.
EntryField* namedField(EntryField::Kind kind, const QString& name, const PlatformEffects& effects,
                       const std::function<void()>& changed);
// What a screen reader calls the control and what its tooltip says, in the interface's language.
void setCaptionAndTooltip(QWidget* control, const QString& caption, const QString& tooltip);
// A fixed text whose label renders it again when the language changes.
QLabel* retranslatingLabel(std::function<QString()> text);
// The units beside the fields: 円, 年 and ％.
QLabel* yenLabel();
QLabel* yearsLabel();
QLabel* percentLabel();
// The widgets side by side as one cell of a row.
QWidget* cellOf(std::initializer_list<QWidget*> widgets);
// A result in a sunken box as wide as 9,999,999,999,999; its owner sets its caption.
ResultFigure* namedFigure(const QString& name);
// One line in the warning colour, its place kept while empty, so nothing moves.
QLabel* reasonLine(const QString& name);
// 元利均等 and 元金均等, in that order, named in the interface's language.
QComboBox* methodChoice(const QString& name, const std::function<void()>& changed);
// The methods' names again, after a change of language.
void nameMethods(QComboBox* choice);

// 事務手数料 (％ or 円), 保証料, 印紙税 and 登録免許税 (filled for the amount borrowed until the user edits them),
// 司法書士報酬 and その他: the costs of taking out a loan, its controls' names ending in `suffix` and their
// spoken names made by `spoken` (借入額 → 借入額（案A）), so that a screen reader tells the columns apart.
class CostFields {
  Q_DECLARE_TR_FUNCTIONS(nomorika::ui::CostFields)

 public:
  CostFields(const QString& suffix, std::function<QString(const QString&)> spoken, const PlatformEffects& effects,
             std::function<void()> changed);

  // The rows' captions, top to bottom, each a new label that follows the language.
  static std::vector<QLabel*> captions();
  // The rows' cells, in the captions' order.
  const std::vector<QWidget*>& cells() const { return cells_; }
  // The controls' texts, spoken names and tooltips in the interface's language.
  void retranslate();
  // 印紙税 and 登録免許税 for the amount borrowed, each unless the user has typed one of their own.
  void fillFor(std::int64_t amount);
  // Every cost for the amount filled for; nothing when the fee's percentage is refused.
  std::optional<std::int64_t> total() const;
  // Why total() refuses, in one line.
  QString refusal() const;
  // The other's texts and choices, as if typed here.
  void copyFrom(const CostFields& other);
  SavedCosts saved() const;
  // The texts and choices saved, the taxes not typed filled for the amount.
  void restore(const SavedCosts& saved);

 private:
  bool feeInPercent() const;
  // The taxes on the amount, as they are filled in.
  std::optional<std::int64_t> stampDuty() const;
  std::optional<std::int64_t> registrationTax() const;
  void showFeeUnit();

  std::function<QString(const QString&)> spoken_;
  std::function<void()> changed_;
  std::vector<QWidget*> cells_;
  EntryField* feePercent_ = nullptr;
  EntryField* feeYen_ = nullptr;
  QComboBox* feeUnit_ = nullptr;
  EntryField* guarantee_ = nullptr;
  EntryField* stampDuty_ = nullptr;
  EntryField* registrationTax_ = nullptr;
  QCheckBox* relief_ = nullptr;
  EntryField* scrivener_ = nullptr;
  EntryField* other_ = nullptr;
  bool filling_ = false;
  bool stampDutyTyped_ = false;
  bool registrationTaxTyped_ = false;
  std::int64_t amount_ = 0;
};

}  // namespace nomorika::ui
