/*
 * Computes schedules from a loan's field texts, handing them to the calculation for the loan's
 * method. Nothing is cached: the texts are passed on afresh at each call, and a loan that cannot
 * be computed comes back as an empty optional.
 */
#include "ui/schedule/loan_snapshot.h"

#include <QCoreApplication>
#include <string>

#include "methods/methods.h"
#include "money/pattern.h"

namespace nomorika::ui {

QString LoanSnapshot::methodName() const {
  switch (method) {
    case Method::EqualInstallment:
      return QCoreApplication::translate("nomorika::ui::LoanSnapshot", "元利均等");
    case Method::EqualPrincipal:
      return QCoreApplication::translate("nomorika::ui::LoanSnapshot", "元金均等");
    case Method::AddOn:
      return QCoreApplication::translate("nomorika::ui::LoanSnapshot", "アドオン");
  }
  return {};
}

bool LoanSnapshot::allowsPrepayment() const {
  if (method == Method::AddOn) return false;
  // Read as amounts, not compared as text, so different ways of writing zero count alike. Texts
  // that cannot be read allow no prepayment.
  std::optional<LoanInputs> inputs = readLoanInputs(amount, bonusShare, term, rate);
  return inputs && inputs->bonusShare == Money{};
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

std::optional<Schedule> LoanSnapshot::planSchedule(Rounding rounding, const Plan& plan) const {
  if (!allowsPrepayment()) return std::nullopt;  // no add-on, no bonus share
  // After the check above only two methods are left, and the bonus share is zero, so neither call
  // needs it.
  if (method == Method::EqualPrincipal) return scheduleEqualPrincipalPlan(amount, term, rate, rounding, plan);
  return scheduleEqualInstallmentPlan(amount, term, rate, rounding, plan);
}

QString groupedYen(std::int64_t yen) {
  // Negated as unsigned, because the lowest 64-bit value has no positive signed counterpart. For
  // -1234567 the digits are grouped first and the sign is put in front: -1,234,567.
  auto magnitude = yen < 0 ? 0 - static_cast<std::uint64_t>(yen) : static_cast<std::uint64_t>(yen);
  QString grouped = QString::fromStdString(withGrouping(std::to_string(magnitude)));
  return yen < 0 ? '-' + grouped : grouped;
}

}  // namespace nomorika::ui
