#pragma once

#include <QString>
#include <optional>
#include <string>

#include "schedule/schedule.h"

namespace nomorika::ui {

// The texts of a page's fields when its schedule was opened; the schedule
// window keeps them as they were, whatever the page shows later.
struct LoanSnapshot {
  Method method;
  std::string amount, bonusShare, term, rate;

  QString methodName() const;
  // Whether the method takes a prepayment for this loan: not add-on, no bonus
  // share (an empty one or one of 0 yen).
  bool allowsPrepayment() const;
  std::optional<Schedule> schedule(Rounding rounding, std::optional<Prepayment> prepayment = std::nullopt) const;
  // With prepayments and rate changes together; nothing for the loans that take neither.
  std::optional<Schedule> planSchedule(Rounding rounding, const Plan& plan) const;
};

// Whole yen with grouping commas: 38,579,289.
QString groupedYen(std::int64_t yen);

}  // namespace nomorika::ui
