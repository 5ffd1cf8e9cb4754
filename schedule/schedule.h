#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Whole-yen repayment schedules, as a lender bills them: every payment,
// its principal and interest parts and what is still owed, from the same
// field texts that the calculator's methods read.
namespace nomorika {

enum class Rounding { HalfUp, Down };  // 四捨五入 (as this calculator shows) / 切り捨て (as most lenders)
enum class PrepaymentType { ShortenTerm, ReducePayment };  // 期間短縮型 / 返済額軽減型
struct Prepayment {
  int afterPayment;
  std::int64_t amount;
  PrepaymentType type;
};  // after payment k, yen
struct ScheduleRow {
  int number;            // payment number, 1 for the first month
  std::int64_t payment;  // whole yen; principal + interest
  std::int64_t principal;
  std::int64_t interest;
  std::int64_t balance;             // still owed after this row
  bool bonus;                       // a bonus month: the row includes the bonus payment
  bool prepayment;                  // the prepayment's own row
  std::int64_t unpaidInterest = 0;  // 未払利息 owed after the row
};
struct Schedule {
  std::vector<ScheduleRow> rows;
  std::int64_t totalPaid;  // every row's payment, the prepayment's included
  std::int64_t totalInterest;
  std::int64_t interestSaved;              // with a prepayment: the interest it saves, else 0
  int monthsShortened;                     // with a prepayment: how many monthly payments it removes, else 0
  std::int64_t newPayment;                 // 返済額軽減型: the new monthly payment, else 0
  std::int64_t unpaidInterestSettled = 0;  // 未払利息 paid with the last payment
};

// From payment k on, the annual rate as the rate field holds it ("1.475").
struct RateChange {
  int fromPayment;
  std::string_view rate;
};

// Each refuses (nothing) the texts that its method refuses, and an amount of
// 0. A prepayment is refused with a bonus share, after a payment that is not
// followed by another, for an amount below 1 yen, and, shortening the term,
// for an amount below the next payment's principal.
std::optional<Schedule> scheduleEqualInstallment(std::string_view amount, std::string_view bonusShare,
                                                 std::string_view term, std::string_view rate, Rounding,
                                                 std::optional<Prepayment> = std::nullopt);
std::optional<Schedule> scheduleEqualPrincipal(std::string_view amount, std::string_view term, std::string_view rate,
                                               Rounding, std::optional<Prepayment> = std::nullopt);
std::optional<Schedule> scheduleAddOn(std::string_view amount, std::string_view bonusShare, std::string_view term,
                                      std::string_view rate, Rounding);
// 変動金利, loans without a bonus share: each payment's interest at the rate in
// force for it. 元利均等 recomputes the payment when the rate changes, or, with
// the five-year rule, only at payments 61, 121, …, by at most a quarter more,
// leaving interest the payment does not cover (未払利息) to the last payment.
// Refused as the fixed-rate schedule is, and for a change at a payment
// outside 2 … the last, two changes at one payment, or a rate the rate field
// refuses.
std::optional<Schedule> scheduleEqualInstallmentVariable(std::string_view amount, std::string_view term,
                                                         std::string_view rate, Rounding,
                                                         std::span<const RateChange> changes, bool fiveYearRule);
std::optional<Schedule> scheduleEqualPrincipalVariable(std::string_view amount, std::string_view term,
                                                       std::string_view rate, Rounding,
                                                       std::span<const RateChange> changes);

// 実質年率 of an add-on loan, per cent: the nominal annual rate, compounded
// monthly, at which the payments are worth the amount lent.
std::optional<double> addOnAnnualPercentageRate(std::string_view amount, std::string_view bonusShare,
                                                std::string_view term, std::string_view rate);

}  // namespace nomorika
