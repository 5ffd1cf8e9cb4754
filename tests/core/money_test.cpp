#include "money/money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "tests/core/printers.h"

namespace nomorika {
namespace {

constexpr std::int64_t maxCount = std::numeric_limits<std::int64_t>::max();

Money m(std::int64_t count) { return Money::fromCount(count); }

TEST(FromText, ReadsDecimalTextsToTheNearestTenThousandth) {
  struct Case {
    const char* text;
    std::int64_t count;
  };
  const Case cases[] = {
      {"1,2,3", 1'230'000},
      {"12,3", 1'230'000},
      {"2.5", 25'000},
      {".5", 5'000},
      {"12.", 120'000},
      {"1,234.5", 12'345'000},
      {"007", 70'000},
      {"0", 0},
      // Beyond four decimals a half goes away from zero.
      {"0.00005", 1},
      {"0.00015", 2},
      {"0.00004", 0},
      {"2.99995", 30'000},
      // The largest count there is, written out or reached by rounding the fifth decimal up.
      {"922,337,203,685,477.5807", maxCount},
      {"922337203685477.58065", maxCount},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(fromText(c.text), m(c.count));
  }
}

TEST(FromText, ReadsOnlyTheCharactersOfTheTextItIsGiven) {
  // Views cut from a longer text: the digit after the view's end is not a fifth decimal.
  std::string_view line = "1.00019;2.3750009";
  EXPECT_EQ(fromText(line.substr(0, 6)), m(10'001));
  EXPECT_EQ(rateFraction(line.substr(8, 8)), Rate::fromCount(2'375'000));
}

TEST(FromText, RefusesWhatIsNotADecimalNumber) {
  const char* texts[] = {"",    ".",    "..",    "1.2.3",          ",12", "12,", "1,.5", "-1", "1 2",
                         "abc", "１２", "1.5,0", "922337203685478"};  // the last one passes 2^63 ten-thousandths
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(fromText(text).isValid());
  }
  EXPECT_FALSE(fromText("922337203685477.58075").isValid());  // rounded up past 2^63 ten-thousandths
}

TEST(FromDouble, RoundsTheScaledDoubleAnExactHalfToEven) {
  struct Case {
    double x;
    std::int64_t count;
  };
  const Case cases[] = {
      {0.12345, 1234},  // 1234.5 exactly after scaling: down to even
      {0.01875, 188},   // 187.5: up to even
      {-0.12345, -1234}, {10.66190001, 106'619}, {2.5, 25'000}, {-1.23456, -12'346},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(fromDouble(c.x), m(c.count));
  }
  for (double x : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e15, -1e15}) {
    SCOPED_TRACE(x);
    EXPECT_FALSE(fromDouble(x).isValid());
  }
}

TEST(ToDouble, IsTheNearestDoubleEvenWhereTheCountDoesNotFitOne) {
  EXPECT_EQ(toDouble(m(106'619)), 10.6619);
  EXPECT_EQ(toDouble(Rate::fromCount(1'230'000)), 0.0123);
  // A naive conversion of these counts rounds twice and lands one step off.
  EXPECT_EQ(toDouble(m(5'258'986'265'376'043'509)), 525898626537604.4);
  EXPECT_EQ(toDouble(Rate::fromCount(7'027'646'914'587'055'483)), 70276469145.87056);
  // 2^49 + 1/16 lies halfway between two doubles: the even one wins.
  EXPECT_EQ(toDouble(m(5'629'499'534'213'120'625)), std::ldexp(1.0, 49));
  EXPECT_EQ(toDouble(m(-5'629'499'534'213'120'625)), -std::ldexp(1.0, 49));
  // Just past 2^53 the count itself is rounded on its way into a double: …879 becomes …880.
  EXPECT_EQ(toDouble(m(10'898'306'807'481'879)), 1089830680748.1879);
  // Halfway between two doubles 1/8 apart, whichever of them the naive quotient is, the even one wins:
  // …552.5625 lies between …552.5 (even, the naive quotient) and …552.625;
  EXPECT_EQ(toDouble(m(5'984'761'854'585'525'625)), 598476185458552.5);
  EXPECT_EQ(toDouble(m(-5'984'761'854'585'525'625)), -598476185458552.5);
  // …502.6875 between …502.625 (odd, the naive quotient) and …502.75.
  EXPECT_EQ(toDouble(m(8'833'830'399'975'026'875)), 883383039997502.75);
  EXPECT_EQ(toDouble(m(-8'833'830'399'975'026'875)), -883383039997502.75);
}

TEST(Arithmetic, IsExactAndRoundsProductsAHalfAwayFromZero) {
  EXPECT_EQ(times(m(916'667), m(250)), m(22'917));  // 2.29166750
  EXPECT_EQ(times(m(1), m(5'000)), m(1));           // 0.00005
  EXPECT_EQ(times(m(-1), m(5'000)), m(-1));
  EXPECT_EQ(times(m(3), m(5'000)), m(2));  // 0.00015
  EXPECT_EQ(timesInt(12, fromInteger(35)), fromInteger(420));
  EXPECT_EQ(timesInt(-2, m(7)), m(-14));
  EXPECT_EQ(plus(m(1), m(2)), m(3));
  EXPECT_EQ(minus(m(1), m(2)), m(-1));
  EXPECT_EQ(times(m(1'000'000), Rate::fromCount(1'234'567)), m(12'346));  // 100 × 0.01234567
}

TEST(Arithmetic, FormsProductsBeyondSixtyFourBitsWithoutLoss) {
  // A bonus payment near half a ten-digit amount, times 99 years.
  Money bonus = m(49'999'999'995'000);
  EXPECT_EQ(times(bonus, fromInteger(99)), m(4'949'999'999'505'000));
  EXPECT_EQ(times(m(maxCount), Rate::fromCount(50'000'000)), m(maxCount / 2 + 1));
}

TEST(Arithmetic, ProductsMatchAPlainWideDivision) {
  // times() avoids a 128-bit division; check it against one on random counts.
  std::mt19937_64 random{7};
  std::uniform_int_distribution<std::int64_t> anyCount{-maxCount, maxCount};
  std::uniform_int_distribution<std::int64_t> rateCount{-300'000'000, 300'000'000};
  for (int i = 0; i < 2000; ++i) {
    std::int64_t a = anyCount(random) >> (i % 40), b = i % 2 ? rateCount(random) : anyCount(random) >> (i % 50);
    if (i % 3 == 0) {  // an exact half of the last place: odd times an odd multiple of half the scale
      a |= 1;
      b = Rate::scale / 2 * (2 * (b % 5) + 1);
    }
    Int128 exact = Int128{a} * b;
    Int128 quotient = exact / Rate::scale, remainder = exact % Rate::scale;
    if (2 * (remainder < 0 ? -remainder : remainder) >= Rate::scale) quotient += exact < 0 ? -1 : 1;
    Money expected =
        quotient > maxCount || quotient < -maxCount ? Money::invalid() : m(static_cast<std::int64_t>(quotient));
    ASSERT_EQ(times(m(a), Rate::fromCount(b)), expected) << a << " × " << b;
  }
}

TEST(Arithmetic, ExactHalvesOfAmountProductsGoAwayFromZero) {
  // 0.0001 × odd × 0.5 (+/−): the plain division's rounding, on amounts.
  for (std::int64_t a : {1LL, 3LL, 12'345LL, -7LL, 99'999'999'999LL}) {
    for (std::int64_t b : {5'000LL, 15'000LL, -25'000LL}) {
      SCOPED_TRACE(std::to_string(a) + " × " + std::to_string(b));
      Int128 exact = Int128{a} * b;
      auto away = static_cast<std::int64_t>(exact / Money::scale + (exact < 0 ? -1 : 1));
      EXPECT_EQ(times(m(a), m(b)), m(away));
    }
  }
}

TEST(Arithmetic, OutOfRangeResultsAreInvalidAndStaySo) {
  // The last four: an invalid operand beside a negative one, whose count would otherwise land in range.
  const Money results[] = {
      plus(m(maxCount), m(1)),        minus(m(-maxCount), m(1)),      times(m(maxCount), fromInteger(2)),
      timesInt(2, m(maxCount)),       plus(Money::invalid(), m(1)),   times(fromInteger(1), Rate::invalid()),
      timesInt(1, Money::invalid()),  plus(m(-1), Money::invalid()),  minus(Money::invalid(), m(-1)),
      minus(m(-1), Money::invalid()), times(Money::invalid(), m(-1)),
  };
  for (Money result : results) EXPECT_FALSE(result.isValid());
  EXPECT_TRUE(std::isnan(toDouble(Money::invalid())));
  EXPECT_EQ(plus(m(maxCount), m(0)), m(maxCount));
  EXPECT_EQ(minus(m(-maxCount), m(0)), m(-maxCount));
}

TEST(Conversions, ToInt16TakesOnlyWholeValuesInRange) {
  EXPECT_EQ(toInt16(fromInteger(1187)), std::int16_t{1187});
  EXPECT_EQ(toInt16(fromInteger(-32768)), std::int16_t{-32768});
  EXPECT_EQ(toInt16(fromInteger(32767)), std::int16_t{32767});
  EXPECT_EQ(toInt16(fromInteger(-32769)), std::nullopt);
  EXPECT_EQ(toInt16(fromInteger(32768)), std::nullopt);
  EXPECT_EQ(toInt16(m(15'000)), std::nullopt);
  EXPECT_EQ(toInt16(Money::invalid()), std::nullopt);
}

TEST(Conversions, IsGreaterComparesCounts) {
  EXPECT_TRUE(isGreater(m(2), m(1)));
  EXPECT_FALSE(isGreater(m(1), m(1)));
  EXPECT_FALSE(isGreater(m(-2), m(1)));
}

TEST(TermValue, ReadsWholeYears) {
  EXPECT_EQ(termValue("35"), fromInteger(35));
  EXPECT_EQ(termValue("05"), fromInteger(5));
  EXPECT_EQ(termValue("2147483647"), fromInteger(2'147'483'647));
  for (const char* text : {"", "1.5", "1,0", "-1", " 1", "2147483648"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(termValue(text).isValid());
  }
}

// The fraction a rate text would have if it were rounded to four decimals
// after a division in double, as simpler calculators do.
Money fourDecimalFraction(const char* text) { return fromDouble(toDouble(fromText(text)) / 100.0); }

TEST(RateFraction, IsTheExactFractionOfThePerCentFigure) {
  struct Case {
    const char* text;
    std::int64_t count;  // of 1e-8
  };
  const Case cases[] = {
      {"2.5", 2'500'000},  {"0.475", 475'000},   {"2.375", 2'375'000},    {"12.345", 12'345'000},
      {"0.005", 5'000},    {"100", 100'000'000}, {"100.00", 100'000'000}, {".5", 500'000},
      {"12.", 12'000'000}, {"007", 7'000'000},   {"2.50", 2'500'000},     {"9223372036854.775807", maxCount},
      {"0.0000005", 1},  // beyond: half away
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(rateFraction(c.text), Rate::fromCount(c.count));
  }
  for (const char* text : {"", ".", "..", "1.2.3", "1,5", "-1", "1e2", "99999999999999"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(rateFraction(text).isValid());
  }
}

TEST(RateFraction, AgreesBitForBitWithFourDecimalRoundingUpToTwoDecimals) {
  for (const char* text : {"2.5", "1.23", "12", "0", "0.01", "1.5", "3.14", "99.99", "100", "0.1", "7.77"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(toDouble(rateFraction(text)), toDouble(fourDecimalFraction(text)));
    EXPECT_EQ(times(fromInteger(30'000'000), rateFraction(text)),
              times(fromInteger(30'000'000), fourDecimalFraction(text)));
  }
}

TEST(RateFraction, FourDecimalRoundingWouldLoseTheThirdDecimal) {
  // What the mend avoids: the double product's half goes to even.
  struct Case {
    const char* text;
    std::int64_t count;  // of 1e-4
  };
  const Case cases[] = {
      {"2.375", 238}, {"1.875", 188}, {"1.865", 186}, {"3.125", 312},      {"12.345", 1234},
      {"0.015", 1},   {"0.025", 2},   {"0.005", 0},   {"100.005", 10'000}, {"100.006", 10'001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(fourDecimalFraction(c.text), m(c.count));
  }
}

}  // namespace
}  // namespace nomorika
