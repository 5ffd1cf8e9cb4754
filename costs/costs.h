#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "schedule/schedule.h"

// What a loan costs besides its interest (stamp duty, registration tax,
// fees), and whether refinancing pays once every cost is counted.
namespace nomorika {

// 印紙税 on a loan contract (金銭消費貸借契約書) for `amount` yen: under 10,000 none; up to 100,000: 200;
// 500,000: 400; 1,000,000: 1,000; 5,000,000: 2,000; 10,000,000: 10,000; 50,000,000: 20,000;
// 100,000,000: 60,000; 500,000,000: 100,000; 1,000,000,000: 200,000; 5,000,000,000: 400,000; above: 600,000.
// An amount below 10,000 (0 or negative included) has none.
std::int64_t loanContractStampDuty(std::int64_t amount);
// 登録免許税 on registering a mortgage for `amount` yen at `percent` ("0.4", or "0.1" with the housing
// relief): the amount floored to 1,000 yen, times the percentage, floored to 100 yen, at least 1,000.
// Nothing for a negative amount or a percentage the 利率 reader refuses; the percentage is taken as that
// reader holds it (the reader decides, not the field's typing limit: "0.40000" is 0.4). Nothing either for
// a tax beyond the 64-bit yen range, as for the fee below.
std::optional<std::int64_t> mortgageRegistrationTax(std::int64_t amount, std::string_view percent);
// A fee of `percent` ("2.2") of `amount`, floored to the yen, the percentage as the 利率 reader holds it;
// nothing for a negative amount or a percentage that reader refuses.
std::optional<std::int64_t> percentageFee(std::int64_t amount, std::string_view percent);

struct Refinancing {
  std::int64_t balance;         // owed on the current loan after the payments made
  int remainingPayments;        // its payments still to come
  std::int64_t currentPayment;  // its next payment
  std::int64_t remainingTotal;  // every payment still to come on it
  std::int64_t newAmount;       // the new loan: the balance, plus the costs when they are borrowed too
  std::int64_t newPayment;      // the new loan's first payment
  std::int64_t newTotal;        // every payment of the new loan
  std::int64_t saving;          // remainingTotal − newTotal − (costs paid in cash)
  int breakEven;                // the first month m (1, 2, … from the refinancing) after which the
                                // payments saved so far, Σ (current loan's i-th payment still to come −
                                // new loan's i-th payment) for i ≤ m, a payment being 0 after its loan
                                // has ended, cover the costs paid in cash; it may fall after the new
                                // loan's last payment; 0 when that never happens or the cash costs are
                                // 0 or below
};
// The current loan by its contract (method, amount, term, rate, fixed rate, no bonus share) after
// `paymentsMade` payments (0 … its last − 1), refinanced into a new loan of `newMethod` over `newTerm`
// years at `newRate`, both in `rounding`; `costs` yen (fees less any guarantee refund; below 0 when the
// refund is larger) paid in cash, or, when `borrowCosts`, as much of them as is above 0 borrowed with the
// balance and the rest in cash.
std::optional<Refinancing> refinance(Method currentMethod, std::string_view amount, std::string_view term,
                                     std::string_view rate, int paymentsMade, Method newMethod,
                                     std::string_view newTerm, std::string_view newRate, std::int64_t costs,
                                     bool borrowCosts, Rounding rounding);
// Refused: what either loan's schedule refuses, an add-on loan on either side, `paymentsMade` out of range,
// and a new amount or saving beyond the 64-bit yen range.

}  // namespace nomorika
