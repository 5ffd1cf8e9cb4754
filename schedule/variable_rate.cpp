/*
 * Both variable-rate schedules are plans without prepayments: the calls wrap the changes in a
 * temporary Plan and hand on its result or refusal. The Plan copies the list but not the rate
 * texts, which are views and must stay alive during the call.
 */
#include "schedule/ledger.h"

namespace nomorika {

std::optional<Schedule> scheduleEqualInstallmentVariable(std::string_view amount, std::string_view term,
                                                         std::string_view rate, Rounding rounding,
                                                         std::span<const RateChange> changes, bool fiveYearRule) {
  return scheduleEqualInstallmentPlan(amount, term, rate, rounding,
                                      Plan{{}, {changes.begin(), changes.end()}, fiveYearRule});
}

std::optional<Schedule> scheduleEqualPrincipalVariable(std::string_view amount, std::string_view term,
                                                       std::string_view rate, Rounding rounding,
                                                       std::span<const RateChange> changes) {
  // The five-year flag keeps its default, as only 元利均等 reads it.
  return scheduleEqualPrincipalPlan(amount, term, rate, rounding, Plan{{}, {changes.begin(), changes.end()}});
}

}  // namespace nomorika
