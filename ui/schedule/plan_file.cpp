#include "ui/schedule/plan_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace nomorika::ui {
namespace {

const QString formatName = QStringLiteral("nomorika-loan");
const QString notAPlanFile = QStringLiteral("このファイルは nomorika-loan の計画ファイルではありません。");

// The words a file uses for each choice, so that files read the same whatever the enums' order.
template <typename T>
struct Word {
  T value;
  const char* word;
};
constexpr Word<Method> methods[] = {{Method::EqualInstallment, "equalInstallment"},
                                    {Method::EqualPrincipal, "equalPrincipal"},
                                    {Method::AddOn, "addOn"}};
constexpr Word<Rounding> roundings[] = {{Rounding::HalfUp, "halfUp"}, {Rounding::Down, "down"}};
constexpr Word<PrepaymentType> types[] = {{PrepaymentType::ShortenTerm, "shortenTerm"},
                                          {PrepaymentType::ReducePayment, "reducePayment"}};

template <typename T, std::size_t N>
QString wordOf(const Word<T> (&words)[N], T value) {
  auto found = std::find_if(std::begin(words), std::end(words), [&](const Word<T>& w) { return w.value == value; });
  return QString::fromUtf8(found->word);
}

template <typename T, std::size_t N>
std::optional<T> valueOf(const Word<T> (&words)[N], const QJsonValue& word) {
  auto found = std::find_if(std::begin(words), std::end(words),
                            [&](const Word<T>& w) { return word.toString() == QString::fromUtf8(w.word); });
  if (found == std::end(words)) return std::nullopt;
  return found->value;
}

// A whole number in the range, as JSON holds it; nothing otherwise.
std::optional<int> whole(const QJsonValue& value, int lowest, int highest) {
  if (!value.isDouble()) return std::nullopt;
  double number = value.toDouble();
  // In range first: a double that no int holds is not to be cast to one.
  if (!(number >= lowest && number <= highest) || number != std::trunc(number)) return std::nullopt;
  return static_cast<int>(number);
}

bool allDigits(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

QJsonObject loanJson(const LoanSnapshot& loan) {
  return {{"method", wordOf(methods, loan.method)},
          {"amount", QString::fromStdString(loan.amount)},
          {"bonusShare", QString::fromStdString(loan.bonusShare)},
          {"term", QString::fromStdString(loan.term)},
          {"rate", QString::fromStdString(loan.rate)}};
}

std::optional<LoanSnapshot> loanOf(const QJsonValue& json) {
  QJsonObject loan = json.toObject();
  std::optional<Method> method = valueOf(methods, loan["method"]);
  for (const char* text : {"amount", "bonusShare", "term", "rate"}) {
    if (!loan[text].isString()) return std::nullopt;
  }
  if (!method) return std::nullopt;
  LoanSnapshot read{*method, loan["amount"].toString().toStdString(), loan["bonusShare"].toString().toStdString(),
                    loan["term"].toString().toStdString(), loan["rate"].toString().toStdString()};
  if (!read.schedule(Rounding::HalfUp)) return std::nullopt;  // the window shows only loans its method takes
  return read;
}

QJsonObject prepaymentJson(const PrepaymentPanel::Row& row) {
  return {{"afterPayment", row.afterPayment},
          {"amount", row.amount},
          {"type", wordOf(types, row.type)},
          {"yearly", row.yearly},
          {"count", row.count}};
}

std::optional<PrepaymentPanel::Row> prepaymentOf(const QJsonValue& json) {
  QJsonObject row = json.toObject();
  std::optional<int> after = whole(row["afterPayment"], 1, 12 * 99);
  std::optional<int> count = whole(row["count"], 1, 99);
  std::optional<PrepaymentType> type = valueOf(types, row["type"]);
  QString amount = row["amount"].toString();
  if (!after || !count || !type || !row["yearly"].isBool() || !row["amount"].isString() || !allDigits(amount) ||
      amount.size() > 13) {
    return std::nullopt;
  }
  return PrepaymentPanel::Row{*after, amount, *type, row["yearly"].toBool(), *count};
}

QJsonObject rateChangeJson(const RateChangePanel::Change& change) {
  return {{"fromPayment", change.fromPayment}, {"rate", change.rate}};
}

std::optional<RateChangePanel::Change> rateChangeOf(const QJsonValue& json) {
  QJsonObject change = json.toObject();
  std::optional<int> from = whole(change["fromPayment"], 2, 12 * 99);
  if (!from || !change["rate"].isString()) return std::nullopt;
  return RateChangePanel::Change{*from, change["rate"].toString()};
}

template <typename T, typename ToJson>
QJsonArray arrayOf(const std::vector<T>& items, ToJson toJson) {
  QJsonArray array;
  for (const T& item : items) array.append(toJson(item));
  return array;
}

// Every element read, or nothing.
template <typename Read>
auto elementsOf(const QJsonValue& json, Read read)
    -> std::optional<std::vector<typename decltype(read({}))::value_type>> {
  if (!json.isArray()) return std::nullopt;
  std::vector<typename decltype(read({}))::value_type> items;
  for (const QJsonValue& element : json.toArray()) {
    auto item = read(element);
    if (!item) return std::nullopt;
    items.push_back(*item);
  }
  return items;
}

// Rows the panels can show as they are: no payment beyond the loan's, which their
// controls would quietly move.
bool withinTheLoan(const LoanSnapshot& loan, const std::vector<PrepaymentPanel::Row>& prepayments,
                   const std::vector<RateChangePanel::Change>& changes) {
  const auto payments = static_cast<int>(loan.schedule(Rounding::HalfUp)->rows.size());
  const int lastAfter = std::max(1, payments - 1);
  return std::all_of(prepayments.begin(), prepayments.end(),
                     [&](const PrepaymentPanel::Row& row) {
                       return row.afterPayment <= lastAfter && row.count <= (lastAfter - 1) / 12 + 1;
                     }) &&
         std::all_of(changes.begin(), changes.end(), [&](const RateChangePanel::Change& change) {
           return change.fromPayment <= std::max(2, payments);
         });
}

}  // namespace

QByteArray planFileBytes(const QJsonObject& parts) {
  QJsonObject file = parts;
  file["format"] = formatName;
  file["version"] = planFileVersion;
  return QJsonDocument{file}.toJson(QJsonDocument::Indented);
}

std::variant<QJsonObject, QString> planFileParts(const QByteArray& bytes) {
  QJsonParseError error{};
  QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  QJsonObject file = document.object();
  if (error.error != QJsonParseError::NoError || !document.isObject() || file["format"].toString() != formatName) {
    return notAPlanFile;
  }
  std::optional<int> version = whole(file["version"], 1, std::numeric_limits<int>::max());
  if (!version) return notAPlanFile;
  if (*version > planFileVersion) {
    return QStringLiteral(
               "このファイルは新しい版の nomorika-loan で保存されたため（形式 %1）、開けません。\n"
               "nomorika-loan を新しくして下さい。")
        .arg(*version);
  }
  return file;
}

QJsonObject scheduleJson(const SavedSchedule& saved) {
  return {{"loan", loanJson(saved.loan)},
          {"rounding", wordOf(roundings, saved.rounding)},
          {"view", saved.yearly ? "yearly" : "monthly"},
          {"prepayments",
           QJsonObject{{"applied", saved.prepaymentsApplied}, {"rows", arrayOf(saved.prepayments, prepaymentJson)}}},
          {"rateChanges", QJsonObject{{"applied", saved.rateChangesApplied},
                                      {"fiveYearRule", saved.fiveYearRule},
                                      {"rows", arrayOf(saved.rateChanges, rateChangeJson)}}}};
}

std::optional<SavedSchedule> savedSchedule(const QJsonObject& parts) {
  QJsonObject schedule = parts["schedule"].toObject();
  QJsonObject prepayments = schedule["prepayments"].toObject();
  QJsonObject rateChanges = schedule["rateChanges"].toObject();
  std::optional<LoanSnapshot> loan = loanOf(schedule["loan"]);
  std::optional<Rounding> rounding = valueOf(roundings, schedule["rounding"]);
  QString view = schedule["view"].toString();
  auto prepaymentRows = elementsOf(prepayments["rows"], prepaymentOf);
  auto rateRows = elementsOf(rateChanges["rows"], rateChangeOf);
  if (!loan || !rounding || (view != "monthly" && view != "yearly") || !prepaymentRows || !rateRows ||
      !prepayments["applied"].isBool() || !rateChanges["applied"].isBool() || !rateChanges["fiveYearRule"].isBool() ||
      !withinTheLoan(*loan, *prepaymentRows, *rateRows)) {
    return std::nullopt;
  }
  return SavedSchedule{*loan,
                       *rounding,
                       view == "yearly",
                       *prepaymentRows,
                       prepayments["applied"].toBool(),
                       *rateRows,
                       rateChanges["fiveYearRule"].toBool(),
                       rateChanges["applied"].toBool()};
}

QByteArray planFileBytes(const SavedSchedule& saved) {
  return planFileBytes(QJsonObject{{"schedule", scheduleJson(saved)}});
}

std::variant<SavedSchedule, QString> readSavedSchedule(const QByteArray& bytes) {
  std::variant<QJsonObject, QString> parts = planFileParts(bytes);
  if (auto* why = std::get_if<QString>(&parts)) return *why;
  if (std::optional<SavedSchedule> saved = savedSchedule(std::get<QJsonObject>(parts))) return *saved;
  return notAPlanFile;
}

}  // namespace nomorika::ui
