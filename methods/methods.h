#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "money/money.h"

namespace nomorika {

using ResultTexts = std::array<std::string, 3>;  // the three texts, first row first
using Outcome = std::optional<ResultTexts>;      // empty: the input is refused
inline constexpr auto Rejected = std::nullopt;

// The checked inputs of the installment and add-on pages.
struct LoanInputs {
  Money monthlyPart;  // v: the amount less the bonus share
  Money bonusShare;   // u: zero when none was entered
  Money years;        // y
  Rate rate;          // a: the annual rate as a fraction
};

// Reads and checks the four field texts: amount, term and rate present and
// well formed, term not zero, bonus share no greater than the amount, rate
// fraction no greater than 1.
std::optional<LoanInputs> readLoanInputs(std::string_view amount, std::string_view bonusShare, std::string_view term,
                                         std::string_view rate);

// The payment per period that repays pv over n periods at rate r, paid at
// each period's end; negative for a positive pv.
double annuityPayment(double r, double n, double pv);

// The four-decimal annuity payment that repays `principal` in `periods`
// payments at the annual rate spread over `periodsPerYear` payments a year.
Money installmentPayment(Money principal, Rate rate, std::int16_t periodsPerYear, Money periods);

// The four-decimal add-on payment: the principal spread over the payments plus
// a year's simple interest on it spread over one year's payments.
Money addOnPayment(Money principal, Rate rate, Money years, std::int16_t periodsPerYear);

// 元利均等: monthly payment, bonus payment, total.
Outcome calcEqualInstallment(std::string_view amount, std::string_view bonusShare, std::string_view term,
                             std::string_view rate);

// 元金均等: first payment, last payment, total.
Outcome calcEqualPrincipal(std::string_view amount, std::string_view term, std::string_view rate);

// アドオン: monthly payment, bonus payment, total.
Outcome calcAddOn(std::string_view amount, std::string_view bonusShare, std::string_view term, std::string_view rate);

}  // namespace nomorika
