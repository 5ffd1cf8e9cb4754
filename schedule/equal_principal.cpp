/*
 * Wraps the optional prepayment in a plan of at most one prepayment and leaves the whole
 * calculation to scheduleEqualPrincipalPlan.
 */
#include "schedule/ledger.h"

namespace nomorika {

std::optional<Schedule> scheduleEqualPrincipal(std::string_view amount, std::string_view term, std::string_view rate,
                                               Rounding rounding, std::optional<Prepayment> prepayment) {
  Plan plan;
  if (prepayment) plan.prepayments.push_back(*prepayment);
  return scheduleEqualPrincipalPlan(amount, term, rate, rounding, plan);
}

}  // namespace nomorika
