/*
 * Turns saved schedules and comparisons into JSON files and back, and lets the user choose such a
 * file. On writing, scheduleJson or compareJson builds one named part and planFileBytes adds the
 * format and version around it. On reading, planFileParts checks format and version first, then
 * scheduleIn or comparisonIn reads its part. A part is read whole or not at all: one field that is
 * missing, of the wrong type or out of range rejects it. Failures travel as translated texts in
 * the variant's QString, ready to be shown.
 */
#include "ui/schedule/plan_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "ui/platform.h"

namespace nomorika::ui {

// The context of this file's texts: the messages only, never what the file holds.
struct PlanFile {
  Q_DECLARE_TR_FUNCTIONS(nomorika::ui::PlanFile)
};

namespace {

// Written by planFileBytes and compared in planFileParts, so another name would turn away files
// already saved.
const QString formatName = QStringLiteral("nomorika-loan");
QString notAPlanFile() { return PlanFile::tr("このファイルは nomorika-loan の計画ファイルではありません。"); }
QString noSchedule() { return PlanFile::tr("このファイルには返済予定表が保存されていません。"); }
QString noComparison() { return PlanFile::tr("このファイルには比較・借り換えが保存されていません。"); }

// The words a file uses for each choice, so that files read the same whatever the enums' order.
template <typename T>
struct Word {
  T value;
  const char* word;
};
// Renaming a word in these tables makes the files that hold it unreadable; adding one leaves them
// as they are.
constexpr Word<Method> methods[] = {{Method::EqualInstallment, "equalInstallment"},
                                    {Method::EqualPrincipal, "equalPrincipal"},
                                    {Method::AddOn, "addOn"}};
// Has no add-on method, so a comparison that names addOn is turned away on reading. For the same
// reason AddOn must not be given to wordOf with this table.
constexpr Word<Method> compareMethods[] = {{Method::EqualInstallment, "equalInstallment"},
                                           {Method::EqualPrincipal, "equalPrincipal"}};
constexpr Word<Rounding> roundings[] = {{Rounding::HalfUp, "halfUp"}, {Rounding::Down, "down"}};
constexpr Word<PrepaymentType> types[] = {{PrepaymentType::ShortenTerm, "shortenTerm"},
                                          {PrepaymentType::ReducePayment, "reducePayment"}};

template <typename T, std::size_t N>
QString wordOf(const Word<T> (&words)[N], T value) {
  // The value has to be in the table: the entry found is read without a test for the end.
  auto found = std::find_if(std::begin(words), std::end(words), [&](const Word<T>& w) { return w.value == value; });
  return QString::fromUtf8(found->word);
}

template <typename T, std::size_t N>
std::optional<T> valueOf(const Word<T> (&words)[N], const QJsonValue& word) {
  // toString gives an empty text for anything but a string, and no table has an empty word, so a
  // missing key or a number matches nothing.
  auto found = std::find_if(std::begin(words), std::end(words),
                            [&](const Word<T>& w) { return word.toString() == QString::fromUtf8(w.word); });
  if (found == std::end(words)) return std::nullopt;
  return found->value;
}

// A whole number in the range, as JSON holds it; nothing otherwise.
std::optional<int> whole(const QJsonValue& value, int lowest, int highest) {
  // In a range from 1 to 99, the JSON numbers 2 and 2.0 give 2, while 2.5, 100, the string "2" and
  // true give nothing.
  if (!value.isDouble()) return std::nullopt;
  double number = value.toDouble();
  // In range first: a double that no int holds is not to be cast to one.
  if (!(number >= lowest && number <= highest) || number != std::trunc(number)) return std::nullopt;
  return static_cast<int>(number);
}

bool allDigits(const QString& text) {
  // Only the ASCII digits count, so full-width ones fail. An empty text passes; callers that need
  // a digit must test for that themselves.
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
    // An empty string is accepted here, a missing key is not. Whether the texts make a loan is
    // left to the schedule computed below.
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
  // Payments are monthly over at most 99 years, so the highest number is 12 × 99 = 1188.
  // withinTheLoan later narrows this to the loan's own length.
  std::optional<int> after = whole(row["afterPayment"], 1, 12 * 99);
  std::optional<int> count = whole(row["count"], 1, 99);
  std::optional<PrepaymentType> type = valueOf(types, row["type"]);
  QString amount = row["amount"].toString();
  // The amount is stored as bare digits, so 1000000 passes and 1,000,000 does not. An empty amount
  // passes too, which keeps a row that was saved before its amount was typed.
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
  // Starts at 2, so a change at the first payment is refused; withinTheLoan sets the upper end for
  // the loan at hand.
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
    // One element that cannot be read rejects the whole list, so rows are not dropped silently. An
    // empty array is a valid empty list, unlike a missing one. The element type comes from what
    // the reader returns.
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
  // The dereference rests on loanOf, which returns only loans that have this schedule. For 420
  // payments, a prepayment may follow payment 419 at the latest and repeat at most 418 / 12 + 1 =
  // 35 times, and a rate change may start at payment 420. The max calls keep 1 and 2 allowed for a
  // loan of a single payment.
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

// A text of a field the window types into, by the characters that field takes.
enum class Typed { Digits, Rate };

// Ties a JSON key to the member that holds its text. The same table drives withFields and
// readFields, so a new row is both written and read. It is then also required on reading: files
// saved before it lack the key and are turned away.
template <typename T>
struct Text {
  const char* key;
  QString T::*member;
  Typed typed;
};

template <typename T>
struct Switch {
  const char* key;
  bool T::*member;
};

constexpr Text<SavedCosts> costTexts[] = {{"feePercent", &SavedCosts::feePercent, Typed::Rate},
                                          {"feeYen", &SavedCosts::feeYen, Typed::Digits},
                                          {"guarantee", &SavedCosts::guarantee, Typed::Digits},
                                          {"scrivener", &SavedCosts::scrivener, Typed::Digits},
                                          {"other", &SavedCosts::other, Typed::Digits}};
constexpr Switch<SavedCosts> costSwitches[] = {{"feeInYen", &SavedCosts::feeInYen}, {"relief", &SavedCosts::relief}};
constexpr Text<SavedOffer> offerTexts[] = {{"amount", &SavedOffer::amount, Typed::Digits},
                                           {"term", &SavedOffer::term, Typed::Digits},
                                           {"rate", &SavedOffer::rate, Typed::Rate},
                                           {"changeYear", &SavedOffer::changeYear, Typed::Digits},
                                           {"changeRate", &SavedOffer::changeRate, Typed::Rate}};
constexpr Switch<SavedOffer> offerSwitches[] = {{"fiveYearRule", &SavedOffer::fiveYearRule}};
constexpr Text<SavedRefinancing> refinancingTexts[] = {
    {"currentAmount", &SavedRefinancing::currentAmount, Typed::Digits},
    {"currentTerm", &SavedRefinancing::currentTerm, Typed::Digits},
    {"currentRate", &SavedRefinancing::currentRate, Typed::Rate},
    {"paymentsMade", &SavedRefinancing::paymentsMade, Typed::Digits},
    {"newTerm", &SavedRefinancing::newTerm, Typed::Digits},
    {"newRate", &SavedRefinancing::newRate, Typed::Rate},
    {"properties", &SavedRefinancing::properties, Typed::Digits},
    {"cancellation", &SavedRefinancing::cancellation, Typed::Digits},
    {"payoffFee", &SavedRefinancing::payoffFee, Typed::Digits},
    {"guaranteeRefund", &SavedRefinancing::guaranteeRefund, Typed::Digits}};
constexpr Switch<SavedRefinancing> refinancingSwitches[] = {{"borrowCosts", &SavedRefinancing::borrowCosts}};

// Only what the field could have been typed to: a file edited by hand puts nothing else in it.
bool typable(const QJsonValue& value, Typed typed) {
  // As a Rate, 1.25 passes, being 125 with one dot, and 1.2.5 does not. As Digits, 1,234 passes
  // and 1.5 does not. An empty text passes as either, so a field left blank is read back blank.
  if (!value.isString()) return false;
  QString text = value.toString();
  if (text.size() > 24) return false;
  if (typed == Typed::Rate) return allDigits(QString{text}.remove(QLatin1Char('.'))) && text.count('.') <= 1;
  return allDigits(QString{text}.remove(QLatin1Char(',')));
}

template <typename T, std::size_t N, std::size_t M>
QJsonObject withFields(QJsonObject json, const T& saved, const Text<T> (&texts)[N], const Switch<T> (&switches)[M]) {
  // json arrives with the entries that are not plain texts or switches, such as methods and costs,
  // and the tables add the rest. A table key equal to one of those would overwrite it.
  for (const Text<T>& text : texts) json[text.key] = saved.*text.member;
  for (const Switch<T>& choice : switches) json[choice.key] = saved.*choice.member;
  return json;
}

// Every field read into `saved`, or false.
template <typename T, std::size_t N, std::size_t M>
bool readFields(const QJsonObject& json, T& saved, const Text<T> (&texts)[N], const Switch<T> (&switches)[M]) {
  for (const Text<T>& text : texts) {
    // On false, `saved` may already be partly filled, so the caller must drop it, as costsOf,
    // offerOf and refinancingOf do.
    if (!typable(json[text.key], text.typed)) return false;
    saved.*text.member = json[text.key].toString();
  }
  for (const Switch<T>& choice : switches) {
    if (!json[choice.key].isBool()) return false;
    saved.*choice.member = json[choice.key].toBool();
  }
  return true;
}

// A tax the user typed, or null for one filled in.
QJsonValue taxJson(const std::optional<QString>& tax) { return tax ? QJsonValue{*tax} : QJsonValue{}; }

QJsonObject costsJson(const SavedCosts& costs) {
  // The two taxes stay out of costTexts because they may be null, which readFields would refuse.
  return withFields({{"stampDuty", taxJson(costs.stampDuty)}, {"registrationTax", taxJson(costs.registrationTax)}},
                    costs, costTexts, costSwitches);
}

std::optional<SavedCosts> costsOf(const QJsonValue& json) {
  QJsonObject object = json.toObject();
  SavedCosts costs;
  if (!readFields(object, costs, costTexts, costSwitches)) return std::nullopt;
  for (auto [key, tax] :
       {std::pair{"stampDuty", &costs.stampDuty}, std::pair{"registrationTax", &costs.registrationTax}}) {
    // A missing key counts as null as well: `object` is not const, and its operator[] then creates
    // a null entry. On a const object the key would be undefined instead, and the costs would be
    // turned away below.
    if (object[key].isNull()) continue;
    if (!typable(object[key], Typed::Digits)) return std::nullopt;
    *tax = object[key].toString();
  }
  return costs;
}

QJsonObject offerJson(const SavedOffer& offer) {
  return withFields({{"method", wordOf(compareMethods, offer.method)}, {"costs", costsJson(offer.costs)}}, offer,
                    offerTexts, offerSwitches);
}

std::optional<SavedOffer> offerOf(const QJsonValue& json) {
  QJsonObject object = json.toObject();
  SavedOffer offer;
  std::optional<Method> method = valueOf(compareMethods, object["method"]);
  std::optional<SavedCosts> costs = costsOf(object["costs"]);
  // The texts and switches go straight into `offer`; method and costs need their own readers and
  // are copied in only once everything has been read.
  if (!method || !costs || !readFields(object, offer, offerTexts, offerSwitches)) return std::nullopt;
  offer.method = *method;
  offer.costs = *costs;
  return offer;
}

QJsonObject refinancingJson(const SavedRefinancing& refinancing) {
  return withFields({{"currentMethod", wordOf(compareMethods, refinancing.currentMethod)},
                     {"newMethod", wordOf(compareMethods, refinancing.newMethod)},
                     {"costs", costsJson(refinancing.costs)}},
                    refinancing, refinancingTexts, refinancingSwitches);
}

std::optional<SavedRefinancing> refinancingOf(const QJsonValue& json) {
  QJsonObject object = json.toObject();
  SavedRefinancing refinancing;
  std::optional<Method> current = valueOf(compareMethods, object["currentMethod"]);
  std::optional<Method> next = valueOf(compareMethods, object["newMethod"]);
  std::optional<SavedCosts> costs = costsOf(object["costs"]);
  // The two methods are independent, so a refinancing may change from one to the other; each has
  // to be one of compareMethods.
  if (!current || !next || !costs || !readFields(object, refinancing, refinancingTexts, refinancingSwitches)) {
    return std::nullopt;
  }
  refinancing.currentMethod = *current;
  refinancing.newMethod = *next;
  refinancing.costs = *costs;
  return refinancing;
}

}  // namespace

// The part that `partIn` reads from the file, or why there is none.
template <typename Part>
std::variant<Part, QString> partOfFile(const QByteArray& bytes,
                                       std::variant<Part, QString> (*partIn)(const QJsonObject&)) {
  // Format and version are settled before the part is looked at, so a file from elsewhere gets
  // that message and not one about a missing part.
  std::variant<QJsonObject, QString> parts = planFileParts(bytes);
  if (auto* why = std::get_if<QString>(&parts)) return *why;
  return partIn(std::get<QJsonObject>(parts));
}

QByteArray planFileBytes(const QJsonObject& parts) {
  QJsonObject file = parts;
  // Set after the parts are copied, so these two win over entries of the same name. Parts that
  // came from planFileParts can thus be written again and carry the current version.
  file["format"] = formatName;
  file["version"] = planFileVersion;
  return QJsonDocument{file}.toJson(QJsonDocument::Indented);
}

std::variant<QJsonObject, QString> planFileParts(const QByteArray& bytes) {
  QJsonParseError error{};
  QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  QJsonObject file = document.object();
  // A text that is not JSON, a JSON array at the top and another format all get the same message.
  // The format is checked before the version, so a foreign file with a high version number does
  // not ask the user to update.
  if (error.error != QJsonParseError::NoError || !document.isObject() || file["format"].toString() != formatName) {
    return notAPlanFile();
  }
  std::optional<int> version = whole(file["version"], 1, std::numeric_limits<int>::max());
  if (!version) return notAPlanFile();
  // Versions from 1 up to planFileVersion are read by the same code, without conversion. A file
  // one version higher is refused with its number in the message, since its fields might mean
  // something else.
  if (*version > planFileVersion) {
    return PlanFile::tr(
               "このファイルは新しい版の nomorika-loan で保存されたため（形式 %1）、開けません。\n"
               "nomorika-loan を新しくして下さい。")
        .arg(*version);
  }
  return file;
}

QJsonObject scheduleJson(const SavedSchedule& saved) {
  // The rows are stored whether or not they are applied, with the flag beside them, so entries
  // still being worked on survive saving.
  return {{"loan", loanJson(saved.loan)},
          {"rounding", wordOf(roundings, saved.rounding)},
          {"view", saved.yearly ? "yearly" : "monthly"},
          {"prepayments",
           QJsonObject{{"applied", saved.prepaymentsApplied}, {"rows", arrayOf(saved.prepayments, prepaymentJson)}}},
          {"rateChanges", QJsonObject{{"applied", saved.rateChangesApplied},
                                      {"fiveYearRule", saved.fiveYearRule},
                                      {"rows", arrayOf(saved.rateChanges, rateChangeJson)}}}};
}

std::variant<SavedSchedule, QString> scheduleIn(const QJsonObject& parts) {
  // Tells a plan file that has no schedule, perhaps holding a comparison, from one whose schedule
  // cannot be read.
  if (!parts.contains("schedule")) return noSchedule();
  if (std::optional<SavedSchedule> saved = savedSchedule(parts)) return *saved;
  return notAPlanFile();
}

std::optional<SavedSchedule> savedSchedule(const QJsonObject& parts) {
  // toObject gives an empty object for a missing or wrong value, so no level needs its own test:
  // the fields looked up in it fail below.
  QJsonObject schedule = parts["schedule"].toObject();
  QJsonObject prepayments = schedule["prepayments"].toObject();
  QJsonObject rateChanges = schedule["rateChanges"].toObject();
  std::optional<LoanSnapshot> loan = loanOf(schedule["loan"]);
  std::optional<Rounding> rounding = valueOf(roundings, schedule["rounding"]);
  QString view = schedule["view"].toString();
  auto prepaymentRows = elementsOf(prepayments["rows"], prepaymentOf);
  auto rateRows = elementsOf(rateChanges["rows"], rateChangeOf);
  // withinTheLoan has to stay last: it reads the loan and both lists, which the tests before it
  // have shown to be there.
  if (!loan || !rounding || (view != "monthly" && view != "yearly") || !prepaymentRows || !rateRows ||
      !prepayments["applied"].isBool() || !rateChanges["applied"].isBool() || !rateChanges["fiveYearRule"].isBool() ||
      !withinTheLoan(*loan, *prepaymentRows, *rateRows)) {
    return std::nullopt;
  }
  // Filled by position, so the order must follow the members of SavedSchedule. Note that
  // fiveYearRule comes before the applied flag of the rate changes; the compiler would not notice
  // two swapped bools.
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
  // Naming QJsonObject picks the overload that takes parts and adds format and version.
  return planFileBytes(QJsonObject{{"schedule", scheduleJson(saved)}});
}

std::variant<SavedSchedule, QString> readSavedSchedule(const QByteArray& bytes) {
  return partOfFile(bytes, scheduleIn);
}

QJsonObject compareJson(const SavedComparison& saved) {
  return {{"rounding", wordOf(roundings, saved.rounding)},
          {"offers", arrayOf(saved.offers, offerJson)},
          {"refinancing", refinancingJson(saved.refinancing)}};
}

std::variant<SavedComparison, QString> comparisonIn(const QJsonObject& parts) {
  if (!parts.contains("compare")) return noComparison();
  QJsonObject compare = parts["compare"].toObject();
  std::optional<Rounding> rounding = valueOf(roundings, compare["rounding"]);
  // Fewer than two or more than four offers reject the comparison below, as does one offer that
  // cannot be read.
  auto offers = elementsOf(compare["offers"], offerOf);
  std::optional<SavedRefinancing> refinancing = refinancingOf(compare["refinancing"]);
  // As many offers as the window has columns for.
  if (!rounding || !offers || offers->size() < 2 || offers->size() > 4 || !refinancing) return notAPlanFile();
  return SavedComparison{*rounding, *offers, *refinancing};
}

QByteArray planFileBytes(const SavedComparison& saved) {
  return planFileBytes(QJsonObject{{"compare", compareJson(saved)}});
}

std::variant<SavedComparison, QString> readSavedComparison(const QByteArray& bytes) {
  return partOfFile(bytes, comparisonIn);
}

// Translated at each conversion to QString, so the filter follows the language in use at that
// moment.
PlanFileFilter::operator QString() const { return PlanFile::tr("nomorika-loan の計画 (*.nomorika.json)"); }

void warnNotOpened(const PlatformEffects& effects, QWidget* owner, const QString& path, const QString& why) {
  // The full path in the platform's own separators comes first, then the reason on a line of its
  // own.
  effects.warn(owner, PlanFile::tr("%1 を開けませんでした。\n%2")
                          .arg(QDir::toNativeSeparators(QFileInfo{path}.absoluteFilePath()), why));
}

std::optional<OpenedPlanFile> choosePlanFile(const PlatformEffects& effects, QWidget* owner) {
  QString path = effects.chooseOpenPath(
      owner, PlanFile::tr("開く"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), planFileFilter);
  // An empty path means the user cancelled, which ends without a message; the failures below are
  // each reported before nothing is returned.
  if (path.isEmpty()) return std::nullopt;
  QFile file{path};
  if (!file.open(QIODevice::ReadOnly)) {
    warnNotOpened(effects, owner, path, file.errorString());
    return std::nullopt;
  }
  std::variant<QJsonObject, QString> parts = planFileParts(file.readAll());
  if (auto* why = std::get_if<QString>(&parts)) {
    warnNotOpened(effects, owner, path, *why);
    return std::nullopt;
  }
  // Only format and version have been checked so far. Which parts the file holds, and whether they
  // can be read, is left to the caller, through scheduleIn or comparisonIn.
  return OpenedPlanFile{path, std::get<QJsonObject>(parts)};
}

}  // namespace nomorika::ui
