/*
 * Checks renderPattern for its two kinds of input under one set of rules. A Money is rounded to
 * whole yen and grouped in threes, while a text is regrouped if it reads as a whole number and is
 * otherwise returned as it stands. In both, zero comes out as an empty text.
 */
#include <gtest/gtest.h>

#include "money/money.h"

namespace nomorika {
namespace {

TEST(RenderPattern, WholeYenWithGroupingAndZeroAsEmpty) {
  struct Case {
    std::int64_t count;
    const char* shown;
  };
  // Counts are ten-thousandths of a yen and halves round away from zero: 25,000 is 2.5 yen and
  // shows 3, -25,000 shows -3. What rounds to zero loses its sign too, so -4,999 is empty.
  const Case cases[] = {
      {1'072'485, "107"},
      {25'000, "3"},
      {5'000, "1"},
      {4'999, ""},
      {0, ""},
      {-25'000, "-3"},
      {-4'999, ""},
      {10'000'000'000, "1,000,000"},
      {12'340'000, "1,234"},
      {99'999'999'990'000, "9,999,999,999"},
      {9'223'372'036'854'775'807, "922,337,203,685,478"},  // more digits than the pattern has places
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(renderPattern(Money::fromCount(c.count), resultPattern), c.shown);
    EXPECT_EQ(renderPattern(Money::fromCount(c.count), amountFieldPattern), c.shown);
  }
  EXPECT_EQ(renderPattern(Money::invalid(), resultPattern), "");
}

TEST(RenderPattern, FieldTextsAreRegroupedAndOtherTextsKept) {
  struct Case {
    const char* text;
    Pattern pattern;
    const char* shown;
  };
  // Misplaced commas are dropped before regrouping, so "12,3" gives 123, but a leading comma, a
  // sign, a point or a letter keeps the text unchanged.
  const Case cases[] = {
      {"", amountFieldPattern, ""},
      {"", termFieldPattern, ""},
      {"12,3", amountFieldPattern, "123"},
      {"1234", amountFieldPattern, "1,234"},
      {"1,23", amountFieldPattern, "123"},
      {"9999999999", amountFieldPattern, "9,999,999,999"},
      {"1,000000", amountFieldPattern, "1,000,000"},
      {"1234567890123", amountFieldPattern, "1,234,567,890,123"},
      {"0", amountFieldPattern, ""},
      {"0", termFieldPattern, ""},
      {"00", termFieldPattern, ""},
      {"05", termFieldPattern, "5"},
      {"123", termFieldPattern, "123"},  // every digit is shown, without separators
      {"12.5", amountFieldPattern, "12.5"},
      {"abc", amountFieldPattern, "abc"},
      {",12", amountFieldPattern, ",12"},
      {"-5", termFieldPattern, "-5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(renderPattern(std::string_view{c.text}, c.pattern), c.shown);
  }
}

TEST(RenderPattern, RenderingARenderedTextChangesNothing) {
  for (const char* text : {"1", "12,345", "9,999,999,999", "1,234,567,890,123"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(renderPattern(std::string_view{text}, amountFieldPattern), text);
  }
}

}  // namespace
}  // namespace nomorika
