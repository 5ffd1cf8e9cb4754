#include "ui/schedule/loan_snapshot.h"

namespace nomorika::ui {

QString LoanSnapshot::methodName() const {
  switch (method) {
    case Method::EqualInstallment:
      return QStringLiteral("元利均等");
    case Method::EqualPrincipal:
      return QStringLiteral("元金均等");
    case Method::AddOn:
      return QStringLiteral("アドオン");
  }
  return {};
}

std::optional<Schedule> LoanSnapshot::schedule(Rounding rounding, std::optional<Prepayment> prepayment) const {
  switch (method) {
    case Method::EqualInstallment:
      return scheduleEqualInstallment(amount, bonusShare, term, rate, rounding, prepayment);
    case Method::EqualPrincipal:
      return scheduleEqualPrincipal(amount, term, rate, rounding, prepayment);
    case Method::AddOn:
      if (prepayment) return std::nullopt;
      return scheduleAddOn(amount, bonusShare, term, rate, rounding);
  }
  return std::nullopt;
}

std::optional<Schedule> LoanSnapshot::variableSchedule(Rounding rounding, std::span<const RateChange> changes,
                                                       bool fiveYearRule) const {
  if (!allowsPrepayment()) return std::nullopt;  // the same loans: no add-on, no bonus share
  if (method == Method::EqualPrincipal) return scheduleEqualPrincipalVariable(amount, term, rate, rounding, changes);
  return scheduleEqualInstallmentVariable(amount, term, rate, rounding, changes, fiveYearRule);
}

QString groupedYen(std::int64_t yen) {
  QString digits = QString::number(yen < 0 ? -static_cast<qulonglong>(yen) : static_cast<qulonglong>(yen));
  for (qsizetype comma = digits.size() - 3; comma > 0; comma -= 3) digits.insert(comma, ',');
  return yen < 0 ? '-' + digits : digits;
}

}  // namespace nomorika::ui
