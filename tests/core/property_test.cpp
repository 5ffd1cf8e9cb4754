#include <gtest/gtest.h>

#include <random>

#include "methods/equal_principal_total.h"
#include "methods/methods.h"
#include "tests/core/printers.h"

namespace nomorika {
namespace {

// Field texts of the forms the entry fields can hold, from a fixed seed.
class FieldTexts {
 public:
  explicit FieldTexts(unsigned seed) : random_{seed} {}

  std::string amount() { return renderPattern(std::to_string(upTo(tenDigits())), amountFieldPattern); }
  std::string term() { return renderPattern(std::to_string(upTo(99)), termFieldPattern); }
  std::string rate() {
    static constexpr char alphabet[] = "0123456789.0123456789";
    std::string text(upTo(6), ' ');
    for (char& c : text) c = alphabet[upTo(sizeof alphabet - 2)];
    return text;
  }

 private:
  std::uint64_t upTo(std::uint64_t max) { return std::uniform_int_distribution<std::uint64_t>{0, max}(random_); }
  // Mostly loans of everyday size, now and then the largest.
  std::uint64_t tenDigits() { return upTo(3) == 0 ? 9'999'999'999 : 100'000'000; }

  std::mt19937_64 random_;
};

bool isShownFigure(const std::string& text) {
  return text.empty() || (renderPattern(std::string_view{text}, resultPattern) == text && text.front() != '-');
}

std::int64_t shownValue(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c != ',') digits += c;
  }
  return digits.empty() ? 0 : std::stoll(digits);
}

TEST(Property, EveryFieldTextGivesRejectedOrThreeFigures) {
  FieldTexts fields{20261221};
  for (int i = 0; i < 3000; ++i) {
    std::string amount = fields.amount(), bonus = fields.amount(), term = fields.term(), rate = fields.rate();
    SCOPED_TRACE(amount + " / " + bonus + " / " + term + " / " + rate);
    for (const Outcome& outcome :
         {calcEqualInstallment(amount, bonus, term, rate), calcEqualInstallment(amount, "", term, rate),
          calcAddOn(amount, bonus, term, rate), calcEqualPrincipal(amount, term, rate)}) {
      if (!outcome) continue;
      for (const std::string& text : *outcome) EXPECT_TRUE(isShownFigure(text)) << text;
    }
    if (auto principal = calcEqualPrincipal(amount, term, rate)) {
      EXPECT_GE(shownValue((*principal)[0]), shownValue((*principal)[1]));
    }
  }
}

// 元金均等's total as it was first written, every month's payment formed anew
// and added: the oracle for the running total that the method now keeps.
Money equalPrincipalTotalMonthByMonth(Money principal, Money instalment, Rate rate, int lastIndex) {
  Money total{};
  for (int i = 0; i <= lastIndex; ++i) {
    Money owed = principal - timesInt(static_cast<std::int16_t>(i), instalment);
    total = total + (fromDouble(toDouble(times(owed, rate)) / 12.0) + instalment);
  }
  return total;
}

// The total of the texts, by the method and by the oracle, to the last
// ten-thousandth.
void expectSameTotal(const std::string& amount, const std::string& term, const std::string& rate) {
  SCOPED_TRACE(amount + " / " + term + " / " + rate);
  auto in = readLoanInputs(amount, "", term, rate);
  if (!in) return;
  Money months = timesInt(12, in->years);
  auto lastIndex = toInt16(months - fromInteger(1));
  if (!lastIndex) return;
  Money instalment = fromDouble(toDouble(in->monthlyPart) / toDouble(months));
  ASSERT_EQ(detail::equalPrincipalTotal(in->monthlyPart, instalment, in->rate, *lastIndex),
            equalPrincipalTotalMonthByMonth(in->monthlyPart, instalment, in->rate, *lastIndex));
}

TEST(Property, EqualPrincipalTotalsAreThoseOfTheMonthByMonthSum) {
  std::mt19937_64 random{1221};
  auto upTo = [&](std::uint64_t max) { return std::uniform_int_distribution<std::uint64_t>{0, max}(random); };
  // Everyday loans, the largest a field holds, pasted thirteen-digit amounts
  // (beyond a double's integers once times the rate), tiny amounts whose last
  // months owe less than nothing, and terms far beyond the field's.
  auto amount = [&] {
    switch (upTo(4)) {
      case 0:
        return std::to_string(1 + upTo(100'000'000));
      case 1:
        return std::to_string(9'000'000'000 + upTo(999'999'999));
      case 2:
        return std::to_string(upTo(9'999'999'999'999));
      case 3:
        return std::to_string(upTo(upTo(1) ? 100 : 100'000));
      default:
        return std::string{"9999999999999"};
    }
  };
  // Rates ending in 5 at the third decimal make exact halves of the product's
  // last place whenever an odd count is owed.
  auto rate = [&] {
    switch (upTo(3)) {
      case 0:
        return std::string{"100"};
      case 1:
        return std::to_string(upTo(9)) + "." + std::to_string(10 + upTo(89)) + "5";
      default:
        return std::to_string(upTo(99)) + "." + std::to_string(upTo(999));
    }
  };
  for (int i = 0; i < 1500; ++i) {
    expectSameTotal(amount(), std::to_string(1 + (upTo(9) == 0 ? upTo(2800) : upTo(98))), rate());
  }
  // With 0.005 %, 0.015 % or 0.065 % an odd number of yen owed makes an exact
  // half of the product's last place (1 yen at 0.065 %: 0.00065, a month's 0.0001).
  for (const char* a : {"9,999,999,999", "9999999999999", "1", "7", "12", "69", "1,200"}) {
    for (const char* t : {"1", "99", "2730"}) {
      for (const char* r : {"0", "0.001", "0.005", "0.015", "0.065", "1.5", "99.999", "100"}) {
        expectSameTotal(a, t, r);
      }
    }
  }
}

}  // namespace
}  // namespace nomorika
