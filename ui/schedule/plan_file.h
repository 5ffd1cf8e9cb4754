#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

#include "ui/schedule/loan_snapshot.h"
#include "ui/schedule/prepayment_panel.h"
#include "ui/schedule/rate_change_panel.h"

class QWidget;

// Plan files (*.nomorika.json): a small JSON object naming its format and
// version, with a part for each window whose state it keeps ("schedule" for
// the 返済予定表 window, "compare" for 比較・借り換え), so that a file stays readable as parts are added.
namespace nomorika::ui {

struct PlatformEffects;

inline constexpr int planFileVersion = 1;
inline const QString planFileExtension = QStringLiteral("nomorika.json");
// For the open and save dialogues: read as a QString, it is in the language of the moment.
inline constexpr struct PlanFileFilter {
  operator QString() const;  // implicit: it stands wherever the filter text is asked for
} planFileFilter;

// The file of these parts, each under its name.
QByteArray planFileBytes(const QJsonObject& parts);
// The parts of a plan file of this version or an earlier one; otherwise why
// not, in the user's words.
std::variant<QJsonObject, QString> planFileParts(const QByteArray& bytes);

// What a 返済予定表 window keeps in a plan file: the loan, how it is shown,
// both panels' rows and whether each was computed.
struct SavedSchedule {
  LoanSnapshot loan;
  Rounding rounding = Rounding::HalfUp;
  bool yearly = false;
  std::vector<PrepaymentPanel::Row> prepayments;
  bool prepaymentsApplied = false;
  std::vector<RateChangePanel::Change> rateChanges;
  bool fiveYearRule = true;
  bool rateChangesApplied = false;
};

QJsonObject scheduleJson(const SavedSchedule& saved);
// Nothing when the part is missing or malformed, or its loan's texts are ones
// its method refuses.
std::optional<SavedSchedule> savedSchedule(const QJsonObject& parts);

// The schedule's part of a file's parts, or why there is none.
std::variant<SavedSchedule, QString> scheduleIn(const QJsonObject& parts);

// A plan file of the schedule alone, and back.
QByteArray planFileBytes(const SavedSchedule& saved);
std::variant<SavedSchedule, QString> readSavedSchedule(const QByteArray& bytes);

// The costs of one loan as the user left them; a tax only when the user typed it, since one filled in follows the
// amount.
struct SavedCosts {
  bool feeInYen = false;
  QString feePercent, feeYen, guarantee;
  std::optional<QString> stampDuty, registrationTax;
  bool relief = true;
  QString scrivener, other;
};

// One offer of 比較 as typed.
struct SavedOffer {
  Method method = Method::EqualInstallment;
  QString amount, term, rate, changeYear, changeRate;
  bool fiveYearRule = true;
  SavedCosts costs;
};

// 借り換え as typed.
struct SavedRefinancing {
  Method currentMethod = Method::EqualInstallment;
  QString currentAmount, currentTerm, currentRate, paymentsMade;
  Method newMethod = Method::EqualInstallment;
  QString newTerm, newRate;
  SavedCosts costs;
  QString properties, cancellation, payoffFee, guaranteeRefund;
  bool borrowCosts = false;
};

// What a 比較・借り換え window keeps in a plan file: what was typed in both tabs; its figures are computed again.
struct SavedComparison {
  Rounding rounding = Rounding::Down;
  std::vector<SavedOffer> offers;
  SavedRefinancing refinancing;
};

QJsonObject compareJson(const SavedComparison& saved);
// The comparison's part of a file's parts, or why there is none.
std::variant<SavedComparison, QString> comparisonIn(const QJsonObject& parts);

// A plan file of the comparison alone, and back.
QByteArray planFileBytes(const SavedComparison& saved);
std::variant<SavedComparison, QString> readSavedComparison(const QByteArray& bytes);

// A plan file chosen in the open dialogue: its path and parts.
struct OpenedPlanFile {
  QString path;
  QJsonObject parts;
};
// Nothing when the user cancels or, after saying why, when the file cannot be read or is no plan file.
std::optional<OpenedPlanFile> choosePlanFile(const PlatformEffects& effects, QWidget* owner);
// Says that the file was not opened, and why.
void warnNotOpened(const PlatformEffects& effects, QWidget* owner, const QString& path, const QString& why);

// The part that `partIn` reads from a plan file chosen in the open dialogue; nothing when the user cancels or,
// after saying why, when the file holds no such part.
template <typename Part>
std::optional<Part> choosePlanPart(const PlatformEffects& effects, QWidget* owner,
                                   std::variant<Part, QString> (*partIn)(const QJsonObject&)) {
  std::optional<OpenedPlanFile> opened = choosePlanFile(effects, owner);
  if (!opened) return std::nullopt;
  std::variant<Part, QString> read = partIn(opened->parts);
  if (auto* why = std::get_if<QString>(&read)) {
    warnNotOpened(effects, owner, opened->path, *why);
    return std::nullopt;
  }
  return std::get<Part>(read);
}

}  // namespace nomorika::ui
