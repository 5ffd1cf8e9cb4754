#pragma once

#include <gtest/gtest.h>

#include <string>

#include "schedule/schedule.h"

namespace nomorika {

// A fixed-rate plan of 期間短縮型 prepayments bills the fixed schedule with
// the payments each prepayment covers taken out: each prepays their principal.
inline void expectFixedLessCoveredPayments(const Schedule& s, const Schedule& fixed) {
  std::size_t shift = 0, made = 0;
  for (const ScheduleRow& row : s.rows) {
    SCOPED_TRACE("row " + std::to_string(row.number) + (row.prepayment ? " 繰上返済" : ""));
    auto index = static_cast<std::size_t>(row.number) + shift;  // the fixed row after this one
    if (!row.prepayment) {
      const ScheduleRow& want = fixed.rows.at(index - 1);
      ASSERT_EQ(row.payment, want.payment);
      ASSERT_EQ(row.balance, want.balance);
      continue;
    }
    ASSERT_LT(made, s.prepayments.size());
    auto removed = static_cast<std::size_t>(s.prepayments[made++].monthsShortened);
    std::int64_t covered = 0;
    for (std::size_t i = index; i < index + removed; ++i) covered += fixed.rows.at(i).principal;
    EXPECT_EQ(row.principal, covered);
    // It stops before a payment without principal, unless it pays the loan off.
    if (row.balance > 0) {
      EXPECT_GT(fixed.rows.at(index + removed).principal, 0);
    }
    shift += removed;
  }
  EXPECT_EQ(made, s.prepayments.size());
}

}  // namespace nomorika
