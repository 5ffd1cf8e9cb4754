#include <gtest/gtest.h>

#include <random>

#include "methods/methods.h"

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

}  // namespace
}  // namespace nomorika
