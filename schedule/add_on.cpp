#include <cmath>

#include "schedule/ledger.h"

namespace nomorika {
namespace {

// The worth now of `count` payments of 1, one at the end of each period, at
// `rate` a period: (1 − (1 + rate)^−count) / rate, without cancellation
// near a rate of 0.
double annuityFactor(double rate, int count) { return -std::expm1(-count * std::log1p(rate)) / rate; }

}  // namespace

std::optional<Schedule> scheduleAddOn(std::string_view amount, std::string_view bonusShare, std::string_view term,
                                      std::string_view rate, Rounding rounding) {
  if (!calcAddOn(amount, bonusShare, term, rate)) return std::nullopt;
  auto loan = detail::readLoan(amount, bonusShare, term, rate);
  if (!loan) return std::nullopt;
  const LoanInputs& in = loan->inputs;

  auto append = [&](detail::Rows& rows, std::int64_t principal, Money exact, std::int16_t periodsPerYear) {
    std::int64_t payment = detail::wholeYen(addOnPayment(exact, in.rate, in.years, periodsPerYear), rounding);
    detail::appendAddOn(rows, principal, payment, loan->years * periodsPerYear, in.rate, loan->years, rounding);
  };
  detail::Rows monthly = detail::rowsFor(*loan), bonus;
  append(monthly, loan->monthlyPart, in.monthlyPart, 12);
  append(bonus, loan->bonusShare, in.bonusShare, 2);
  return detail::combine(Method::AddOn, std::move(monthly), bonus, loan->bonusShare);
}

std::optional<double> addOnAnnualPercentageRate(std::string_view amount, std::string_view bonusShare,
                                                std::string_view term, std::string_view rate) {
  if (!calcAddOn(amount, bonusShare, term, rate)) return std::nullopt;
  auto loan = detail::readLoan(amount, bonusShare, term, rate);
  if (!loan) return std::nullopt;
  const LoanInputs& in = loan->inputs;
  if (in.rate == Rate{}) return 0.0;

  double monthly = toDouble(addOnPayment(in.monthlyPart, in.rate, in.years, 12));
  double bonus = toDouble(addOnPayment(in.bonusShare, in.rate, in.years, 2));
  double lent = static_cast<double>(loan->monthlyPart + loan->bonusShare);
  // The payments' worth now at a monthly rate; it falls as the rate rises.
  auto presentValue = [&](double monthlyRate) {
    double halfYearRate = std::expm1(6 * std::log1p(monthlyRate));
    return monthly * annuityFactor(monthlyRate, loan->months) + bonus * annuityFactor(halfYearRate, loan->years * 2);
  };

  double low = 0, high = 1;
  while (presentValue(high) > lent) high *= 2;
  // Halve until the bounds are neighbouring doubles.
  for (double middle = (low + high) / 2; middle != low && middle != high; middle = (low + high) / 2) {
    (presentValue(middle) > lent ? low : high) = middle;
  }
  return 1200 * (low + high) / 2;
}

}  // namespace nomorika
