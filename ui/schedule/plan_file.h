#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <variant>
#include <vector>

#include "ui/schedule/loan_snapshot.h"
#include "ui/schedule/prepayment_panel.h"
#include "ui/schedule/rate_change_panel.h"

// Plan files (*.nomorika.json): a small JSON object naming its format and
// version, with a part for each window whose state it keeps ("schedule" for
// the 返済予定表 window), so that a file stays readable as parts are added.
namespace nomorika::ui {

inline constexpr int planFileVersion = 1;
inline const QString planFileExtension = QStringLiteral("nomorika.json");
// For the open and save dialogues.
inline const QString planFileFilter = QStringLiteral("nomorika-loan の計画 (*.nomorika.json)");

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

// A plan file of the schedule alone, and back.
QByteArray planFileBytes(const SavedSchedule& saved);
std::variant<SavedSchedule, QString> readSavedSchedule(const QByteArray& bytes);

}  // namespace nomorika::ui
