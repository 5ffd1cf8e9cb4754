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

enum class Method { EqualInstallment, EqualPrincipal, AddOn };  // 元利均等 / 元金均等 / アドオン
enum class Rounding { HalfUp, Down };  // 四捨五入 (as this calculator shows) / 切り捨て (as most lenders)
enum class PrepaymentType { ShortenTerm, ReducePayment };  // 期間短縮型 / 返済額軽減型
struct Prepayment {
  int afterPayment;
  std::int64_t amount;
  PrepaymentType type;
};  // after payment k, yen
struct PrepaymentOutcome {
  int afterPayment;
  std::int64_t paid;        // what was actually prepaid: 未払利息 settled plus the principal it paid
  int monthsShortened;      // payments it removed (期間短縮型) or ended early (a pay-off), else 0
  std::int64_t newPayment;  // 返済額軽減型 (not paying off): the next payment row's payment, else 0
};
struct ScheduleRow {
  int number;            // payment number, 1 for the first month
  std::int64_t payment;  // whole yen; principal + interest
  std::int64_t principal;
  std::int64_t interest;
  std::int64_t balance;             // still owed after this row
  bool bonus;                       // a bonus month: the row includes the bonus payment
  bool prepayment;                  // a prepayment's own row, numbered as the payment it follows
  std::int64_t unpaidInterest = 0;  // 未払利息 owed after the row
};
struct Schedule {
  std::vector<ScheduleRow> rows;
  std::int64_t totalPaid;  // every row's payment, the prepayments' included
  std::int64_t totalInterest;
  std::int64_t interestSaved;  // with prepayments: the interest they save against the plan without them, else 0
  int monthsShortened;         // with prepayments: the payments they remove or end early, else 0
  // The new payment of the last 返済額軽減型 prepayment that did not pay the loan off, else 0.
  std::int64_t newPayment;
  std::int64_t unpaidInterestSettled = 0;  // 未払利息 paid with the last payment (not a prepayment)
  Method method = Method::EqualInstallment;
  std::vector<PrepaymentOutcome> prepayments;  // the prepayments made, in payment order
};

// From payment k on, the annual rate as the rate field holds it ("1.475").
struct RateChange {
  int fromPayment;
  std::string_view rate;
};

// Each refuses (nothing) the texts that its method refuses, and an amount of
// 0. A prepayment is the plan of that one prepayment, refused as a plan
// refuses it, and with a bonus share.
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

struct Plan {
  std::vector<Prepayment> prepayments;  // any number, in any order; at most one after each payment
  std::vector<RateChange> rateChanges;  // as for the variable-rate functions
  bool fiveYearRule = true;             // 元利均等 only
};

// Loans without a bonus share, with prepayments and rate changes together:
// each payment at the rate in force, each prepayment at its payment's rate.
// Refused as the variable-rate functions refuse, and when a listed
// prepayment (made or not) is below 1 yen, follows a payment below 1 or one
// that the plan without prepayments does not follow with another, or shares
// its payment with another. A prepayment made is refused when nothing is
// owed, when shortening the term would remove no payment, and when reducing
// the payment would leave less than 1 yen a payment. Prepayments after the
// loan has ended (paid off, or shortened to before them) are not made.
std::optional<Schedule> scheduleEqualInstallmentPlan(std::string_view amount, std::string_view term,
                                                     std::string_view rate, Rounding, const Plan&);
std::optional<Schedule> scheduleEqualPrincipalPlan(std::string_view amount, std::string_view term,
                                                   std::string_view rate, Rounding, const Plan&);
// Yearly (or any regular) prepayments: `count` prepayments of `amount`, after payment `firstAfter`,
// then every `every` payments.
std::vector<Prepayment> regularPrepayments(int firstAfter, int every, int count, std::int64_t amount,
                                           PrepaymentType type);

// 実質年率 of an add-on loan, per cent: the nominal annual rate, compounded
// monthly, at which the payments are worth the amount lent.
std::optional<double> addOnAnnualPercentageRate(std::string_view amount, std::string_view bonusShare,
                                                std::string_view term, std::string_view rate);

}  // namespace nomorika
