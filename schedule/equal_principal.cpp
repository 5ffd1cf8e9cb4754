#include "schedule/ledger.h"

namespace nomorika {

std::optional<Schedule> scheduleEqualPrincipal(std::string_view amount, std::string_view term, std::string_view rate,
                                               Rounding rounding, std::optional<Prepayment> prepayment) {
  if (!calcEqualPrincipal(amount, term, rate)) return std::nullopt;
  auto loan = detail::readLoan(amount, "", term, rate);
  if (!loan) return std::nullopt;
  Rate annualRate = loan->inputs.rate;

  detail::Rows rows = detail::rowsFor(*loan);
  detail::appendEqualPrincipal(rows, loan->monthlyPart, loan->months, annualRate, rounding);
  Schedule schedule = detail::combine(std::move(rows), {}, 0);
  if (!prepayment) return schedule;

  auto reamortize = [&](detail::Rows& rows, std::int64_t balance, int payments) {
    detail::appendEqualPrincipal(rows, balance, payments, annualRate, rounding);
    return true;
  };
  return detail::withPrepayment(std::move(schedule), *prepayment, loan->months, reamortize);
}

}  // namespace nomorika
