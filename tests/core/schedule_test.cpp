#include "schedule/schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "methods/methods.h"

namespace nomorika {
namespace {

using Maker = std::function<std::optional<Schedule>()>;

// A row as a lender's table prints it.
struct Printed {
  int number;
  std::int64_t payment, principal, interest, balance;
};

struct PublishedRow {
  const char* table;
  Maker make;
  Printed row;
};

Maker equalInstallment(const char* amount, const char* bonus, const char* term, const char* rate, Rounding rounding,
                       std::optional<Prepayment> prepayment = std::nullopt) {
  return [=] { return scheduleEqualInstallment(amount, bonus, term, rate, rounding, prepayment); };
}
Maker equalPrincipal(const char* amount, const char* term, const char* rate, Rounding rounding,
                     std::optional<Prepayment> prepayment = std::nullopt) {
  return [=] { return scheduleEqualPrincipal(amount, term, rate, rounding, prepayment); };
}

Maker addOn(const char* amount, const char* bonus, const char* term, const char* rate, Rounding rounding) {
  return [=] { return scheduleAddOn(amount, bonus, term, rate, rounding); };
}

std::int64_t sumOf(const Schedule& s, std::int64_t ScheduleRow::*field, std::size_t count) {
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < count && i < s.rows.size(); ++i) sum += s.rows[i].*field;
  return sum;
}

TEST(Schedule, ReproducesPublishedTables) {
  auto jhf = equalInstallment("20,000,000", "", "30", "1.5", Rounding::Down);
  auto jhfPrincipal = equalPrincipal("20,000,000", "30", "1.5", Rounding::Down);
  auto window = equalInstallment("30,000,000", "", "35", "1.5", Rounding::HalfUp);
  const PublishedRow rows[] = {
      {"元利均等 20M 30y 1.5% 切り捨て", jhf, {1, 69'024, 44'024, 25'000, 19'955'976}},
      {"元利均等 20M 30y 1.5% 切り捨て", jhf, {12, 69'024, 44'634, 24'390, 19'468'058}},
      {"元利均等 20M 30y 1.5% 切り捨て", jhf, {300, 69'024, 63'960, 5'064, 3'987'379}},
      {"元金均等 20M 30y 1.5% 切り捨て", jhfPrincipal, {1, 80'555, 55'555, 25'000, 19'944'445}},
      {"元金均等 20M 30y 1.5% 切り捨て", jhfPrincipal, {12, 79'791, 55'555, 24'236, 19'333'340}},
      {"元金均等 20M 30y 1.5% 切り捨て", jhfPrincipal, {360, 55'824, 55'755, 69, 0}},
      {"元利均等 30M 35y 1.5% 四捨五入", window, {1, 91'855, 54'355, 37'500, 29'945'645}},
      {"元利均等 30M 35y 1.5% 四捨五入", window, {12, 91'855, 55'107, 36'748, 29'343'237}},
      {"元利均等 30M 35y 1.5% 四捨五入", window, {120, 91'855, 63'067, 28'788, 22'967'534}},
  };
  for (const auto& [table, make, expected] : rows) {
    SCOPED_TRACE(std::string{table} + ", payment " + std::to_string(expected.number));
    auto schedule = make();
    ASSERT_TRUE(schedule);
    const ScheduleRow& row = schedule->rows.at(static_cast<std::size_t>(expected.number - 1));
    EXPECT_EQ(row.number, expected.number);
    EXPECT_EQ(row.payment, expected.payment);
    EXPECT_EQ(row.principal, expected.principal);
    EXPECT_EQ(row.interest, expected.interest);
    EXPECT_EQ(row.balance, expected.balance);
  }
  EXPECT_EQ(jhf()->totalPaid, 24'848'426);
  EXPECT_EQ(jhfPrincipal()->totalPaid, 24'512'368);
  EXPECT_EQ(sumOf(*window(), &ScheduleRow::interest, 12), 445'497);
}

TEST(Schedule, RoundingHalfUpBillsTheWindowsFigureDownTheLenders) {
  // 30,000,000 over 35 years at 1.5 %: m = 91,855.0743, the first interest 37,500.
  auto halfUp = scheduleEqualInstallment("30,000,000", "", "35", "1.5", Rounding::HalfUp);
  auto down = scheduleEqualInstallment("30,000,000", "", "35", "1.5", Rounding::Down);
  EXPECT_EQ(halfUp->rows[0].payment, 91'855);
  EXPECT_EQ(down->rows[0].payment, 91'855);
  // 1,000 at 1 % a year over 1 year: m = 83.7854 and interest 0.8333 a month.
  auto small = [](Rounding r) { return scheduleEqualInstallment("1,000", "", "1", "1", r); };
  EXPECT_EQ(small(Rounding::HalfUp)->rows[0].payment, 84);
  EXPECT_EQ(small(Rounding::HalfUp)->rows[0].interest, 1);
  EXPECT_EQ(small(Rounding::Down)->rows[0].payment, 83);
  EXPECT_EQ(small(Rounding::Down)->rows[0].interest, 0);
}

TEST(Schedule, BonusMonthsCarryTheBonusLedgersPayment) {
  // 1,200 with 600 from bonuses, 1 year at 12 %: the bonus ledger pays in
  // months 6 and 12 at 6 % a half-year.
  auto s = scheduleEqualInstallment("1,200", "600", "1", "12", Rounding::HalfUp);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->rows.size(), 12U);
  for (const ScheduleRow& row : s->rows) {
    SCOPED_TRACE(row.number);
    EXPECT_EQ(row.bonus, row.number % 6 == 0);
  }
  // m = 53.3096 → 53; b = 327.2621 → 327; interest of the first half-year 36.
  EXPECT_EQ(s->rows[0].payment, 53);
  EXPECT_EQ(s->rows[0].balance, 600 - 47 + 600);
  EXPECT_EQ(s->rows[5].payment - s->rows[4].payment, 327);
  EXPECT_EQ(s->rows.back().balance, 0);
}

TEST(Schedule, AMonthlyLedgerThatEndsEarlyLeavesEmptyMonthsUntilTheLastBonus) {
  // The whole amount from bonuses: months without a bonus pay nothing.
  auto s = scheduleEqualInstallment("1,000", "1,000", "2", "3", Rounding::Down);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->rows.size(), 24U);
  EXPECT_EQ(s->rows[0].payment, 0);
  EXPECT_EQ(s->rows[0].balance, 1'000);
  EXPECT_TRUE(s->rows[23].bonus);
  EXPECT_EQ(s->rows[23].balance, 0);
}

struct LedgerCase {
  const char* name;
  Maker make;
  std::vector<Printed> rows;
  std::int64_t totalPaid, totalInterest;
};

TEST(Schedule, BonusLedgersAndAddOnLedgersByHand) {
  const LedgerCase cases[] = {
      // 600 repaid monthly at 1 % a month (53 a month) and 600 from bonuses at 6 % a half-year (327 each):
      // the bonus ledger's interest is 600 × 6 % = 36 in month 6, then 309 × 6 % = 18.54 in month 12.
      {"元利均等 1,200 うち賞与 600 1y 12% 四捨五入",
       equalInstallment("1,200", "600", "1", "12", Rounding::HalfUp),
       {{6, 53 + 327, 49 + 291, 4 + 36, 312 + 309}, {12, 59 + 328, 58 + 309, 1 + 19, 0}},
       1'297,
       97},
      {"元利均等 1,200 うち賞与 600 1y 12% 切り捨て",
       equalInstallment("1,200", "600", "1", "12", Rounding::Down),
       {{6, 53 + 327, 50 + 291, 3 + 36, 309 + 309}, {12, 53 + 327, 53 + 309, 0 + 18, 0}},
       1'290,
       90},
      // 10,000,000 from bonuses at 0.75 % a half-year: 75,000 of interest in month 6, then
      // 9,890,854 × 0.75 % = 74,181.4 in month 12, beside the monthly ledger's.
      {"元利均等 30M うち賞与 10M 35y 1.5% 切り捨て",
       equalInstallment("30,000,000", "10,000,000", "35", "1.5", Rounding::Down),
       {{1, 61'236, 36'236, 25'000, 29'963'764},
        {6, 61'236 + 184'146, 36'464 + 109'146, 24'772 + 75'000, 19'781'900 + 9'890'854},
        {12, 61'236 + 184'146, 36'738 + 109'965, 24'498 + 74'181, 29'343'049},
        {420, 61'449 + 184'137, 61'373 + 182'767, 76 + 1'370, 0}},
       38'609'544,
       8'609'544},
      // 700 owes 735, 61 a month; 310 from bonuses owes 310 + 15.5, 162.75 a half-year. Each
      // payment's principal is the ledger's principal × paid so far / owed, a half up.
      {"アドオン 1,010 うち賞与 310 1y 5% 四捨五入",
       addOn("1,010", "310", "1", "5", Rounding::HalfUp),
       {{1, 61, 58, 3, 952}, {6, 61 + 163, 59 + 155, 2 + 8, 506}, {12, 64 + 163, 61 + 155, 3 + 8, 0}},
       1'061,
       51},
      // Owing 325, billed 162: 310 × 162 / 325 = 154.52 → 155 of principal in month 6.
      {"アドオン 1,010 うち賞与 310 1y 5% 切り捨て",
       addOn("1,010", "310", "1", "5", Rounding::Down),
       {{6, 61 + 162, 59 + 155, 2 + 7, 506}, {12, 64 + 163, 61 + 155, 3 + 8, 0}},
       1'060,
       50},
      // 1,010 × 5 % = 50.5 of interest owed: 1,061 or 1,060 in all, 88 a month (88.375).
      // The first principal part is 1,010 × 88 / 1,060 = 83.85 → 84 either way.
      {"アドオン 1,010 1y 5% 四捨五入",
       addOn("1,010", "", "1", "5", Rounding::HalfUp),
       {{1, 88, 84, 4, 926}, {12, 1'061 - 11 * 88, 89, 4, 0}},
       1'061,
       51},
      {"アドオン 1,010 1y 5% 切り捨て",
       addOn("1,010", "", "1", "5", Rounding::Down),
       {{1, 88, 84, 4, 926}, {12, 1'060 - 11 * 88, 88, 4, 0}},
       1'060,
       50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = c.make();
    ASSERT_TRUE(s);
    for (const Printed& expected : c.rows) {
      SCOPED_TRACE(expected.number);
      const ScheduleRow& row = s->rows.at(static_cast<std::size_t>(expected.number - 1));
      EXPECT_EQ(row.payment, expected.payment);
      EXPECT_EQ(row.principal, expected.principal);
      EXPECT_EQ(row.interest, expected.interest);
      EXPECT_EQ(row.balance, expected.balance);
    }
    EXPECT_EQ(s->totalPaid, c.totalPaid);
    EXPECT_EQ(s->totalInterest, c.totalInterest);
  }
}

TEST(Schedule, AddOnSplitsEachPaymentInProportion) {
  // 1,200,000 at 3 % over 5 years owes 1,380,000: 23,000 a month.
  auto s = scheduleAddOn("1,200,000", "", "5", "3", Rounding::HalfUp);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->rows.size(), 60U);
  EXPECT_EQ(s->totalPaid, 1'380'000);
  EXPECT_EQ(s->totalInterest, 180'000);
  EXPECT_EQ(s->rows[0].payment, 23'000);
  EXPECT_EQ(s->rows[0].principal, 20'000);  // 1,200,000 × 23,000 / 1,380,000
  EXPECT_EQ(s->rows[0].interest, 3'000);
  // A payment rounded up leaves less for the last one, which pays what is left.
  auto rounded = scheduleAddOn("1,000", "", "1", "5", Rounding::HalfUp);  // 87.5 → 88, owed 1,050
  EXPECT_EQ(rounded->rows.size(), 12U);
  EXPECT_EQ(rounded->rows.back().payment, 1'050 - 11 * 88);
  // A loan of fewer yen than payments ends once repaid, with no payments of 0 yen after.
  auto tiny = scheduleAddOn("10", "", "1", "0", Rounding::HalfUp);  // 0.83 → 1 yen a month
  ASSERT_TRUE(tiny);
  EXPECT_EQ(tiny->rows.size(), 10U);
  EXPECT_EQ(tiny->rows.back().payment, 1);
  // At 0 % every yen paid is principal.
  auto free = scheduleAddOn("1,000", "300", "1", "0", Rounding::Down);
  for (const ScheduleRow& row : free->rows) {
    SCOPED_TRACE(row.number);
    EXPECT_EQ(row.interest, 0);
    EXPECT_EQ(row.principal, row.payment);
  }
}

TEST(Schedule, AddOnAnnualPercentageRate) {
  // 3 % add-on over 5 years costs 5.64 % a year, whatever the amount.
  for (const char* amount : {"1,000,000", "30,000,000"}) {
    SCOPED_TRACE(amount);
    auto rate = addOnAnnualPercentageRate(amount, "", "5", "3");
    ASSERT_TRUE(rate);
    EXPECT_NEAR(*rate, 5.64, 0.005);
  }
  EXPECT_EQ(addOnAnnualPercentageRate("1,000,000", "200,000", "5", "0"), 0.0);
  // The rate at which the payments are worth the amount lent, to 1e-9 per cent.
  double apr = *addOnAnnualPercentageRate("1,000,000", "", "1", "12");
  double monthly = 93'333.3333, worth = 0, discount = 1 / (1 + apr / 1200);  // the four-decimal payment
  for (int k = 1; k <= 12; ++k) worth += monthly * std::pow(discount, k);
  EXPECT_NEAR(worth, 1'000'000, 1e-5);
  // 100 % over 99 years is nearly a perpetuity: a month's payment over the amount, 1/12 + 1/1188, a month.
  EXPECT_NEAR(*addOnAnnualPercentageRate("9,999,999,999", "", "99", "100"), 1200 * (1.0 / 12 + 1.0 / 1188), 1e-6);
}

// The annual rate, per cent, compounded monthly, at which payments of `monthly` each month and
// `bonus` more every sixth month are worth `lent`: their discounted sum, bisected on the rate.
double solvedAnnualRate(double monthly, double bonus, int months, double lent) {
  auto worth = [&](double monthlyRate) {
    double sum = 0;
    for (int k = 1; k <= months; ++k) sum += (monthly + (k % 6 == 0 ? bonus : 0)) / std::pow(1 + monthlyRate, k);
    return sum;
  };
  double low = 0, high = 1;
  for (int step = 0; step < 100; ++step) {
    double middle = (low + high) / 2;
    (worth(middle) > lent ? low : high) = middle;
  }
  return 1200 * low;
}

TEST(Schedule, AddOnAnnualPercentageRateWithABonusShare) {
  struct Case {
    const char *amount, *bonus, *term, *rate;
    double lent, monthly, bonusPayment;  // the four-decimal payments
  };
  const Case cases[] = {
      {"1,000,000", "200,000", "5", "3", 1e6, 13'333.3333 + 2'000, 20'000 + 3'000},
      {"30,000,000", "10,000,000", "35", "1.5", 30e6, 47'619.0476 + 25'000, 142'857.1429 + 75'000},
      {"1,200", "1,200", "1", "12", 1'200, 0, 600 + 72},
      {"1,000,000", "", "1", "12", 1e6, 93'333.3333, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string{c.amount} + " / " + c.bonus + " / " + c.term + " / " + c.rate);
    auto rate = addOnAnnualPercentageRate(c.amount, c.bonus, c.term, c.rate);
    ASSERT_TRUE(rate);
    int months = 12 * std::stoi(c.term);
    EXPECT_NEAR(*rate, solvedAnnualRate(c.monthly, c.bonusPayment, months, c.lent), 1e-8);
  }
}

struct PrepaymentCase {
  const char* name;
  Maker make;
  int paymentsLeft;  // monthly payments after the prepayment row
  int monthsShortened;
  std::int64_t prepaid;
  std::int64_t newPayment;
};

TEST(Prepayment, ShortensTheTermOrReducesThePayment) {
  auto shorten = [](std::int64_t amount) { return Prepayment{36, amount, PrepaymentType::ShortenTerm}; };
  auto reduce = [](std::int64_t amount) { return Prepayment{36, amount, PrepaymentType::ReducePayment}; };
  const PrepaymentCase cases[] = {
      // 17 payments removed, 343 in all; their principal is what is prepaid.
      {"期間短縮 30M 30y 3%", equalInstallment("30,000,000", "", "30", "3", Rounding::HalfUp, shorten(1'000'000)),
       324 - 17, 17, 976'880, 0},
      {"期間短縮 30M 30y 3% 切り捨て",
       equalInstallment("30,000,000", "", "30", "3", Rounding::Down, shorten(1'000'000)), 324 - 17, 17, 976'889, 0},
      {"返済額軽減 30M 30y 3%", equalInstallment("30,000,000", "", "30", "3", Rounding::HalfUp, reduce(1'000'000)), 324,
       0, 1'000'000, 121'974},
      {"元金均等 期間短縮",
       equalPrincipal("3,600", "1", "12", Rounding::HalfUp, Prepayment{3, 700, PrepaymentType::ShortenTerm}), 9 - 2, 2,
       600, 0},
      {"元金均等 返済額軽減",
       equalPrincipal("3,600", "1", "12", Rounding::HalfUp, Prepayment{3, 900, PrepaymentType::ReducePayment}), 9, 0,
       900, 200 + 18},
      // 28,063,236 owed after payment 36, less 1,000,034: m = 121,973.9973 over 324 months, billed down.
      {"返済額軽減 30M 30y 3% 切り捨て",
       equalInstallment("30,000,000", "", "30", "3", Rounding::Down,
                        Prepayment{36, 1'000'034, PrepaymentType::ReducePayment}),
       324, 0, 1'000'034, 121'973},
      // 2,700 − 850 = 1,850 over 9 months: 205.56 of principal and 18.5 of interest, each billed down.
      {"元金均等 返済額軽減 切り捨て",
       equalPrincipal("3,600", "1", "12", Rounding::Down, Prepayment{3, 850, PrepaymentType::ReducePayment}), 9, 0, 850,
       205 + 18},
      {"完済 期間短縮",
       equalInstallment("1,200", "", "1", "12", Rounding::HalfUp, Prepayment{11, 1'000, PrepaymentType::ShortenTerm}),
       0, 1, 100, 0},  // what is owed after payment 11
      {"完済 返済額軽減",
       equalPrincipal("1,200", "1", "12", Rounding::HalfUp, Prepayment{6, 600, PrepaymentType::ReducePayment}), 0, 6,
       600, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = c.make();
    ASSERT_TRUE(s);
    auto prepaymentRow = std::find_if(s->rows.begin(), s->rows.end(), [](auto& r) { return r.prepayment; });
    ASSERT_NE(prepaymentRow, s->rows.end());
    EXPECT_EQ(prepaymentRow->payment, c.prepaid);
    EXPECT_EQ(prepaymentRow->principal, c.prepaid);
    EXPECT_EQ(prepaymentRow->interest, 0);
    EXPECT_EQ(s->rows.end() - prepaymentRow - 1, c.paymentsLeft);
    EXPECT_EQ(s->monthsShortened, c.monthsShortened);
    EXPECT_EQ(s->newPayment, c.newPayment);
    EXPECT_EQ(s->rows.back().balance, 0);
    // Each row after the prepayment is numbered on from it and owes less.
    std::int64_t owed = prepaymentRow->balance;
    for (auto row = prepaymentRow + 1; row != s->rows.end(); ++row) {
      EXPECT_EQ(row->number, prepaymentRow->number + (row - prepaymentRow));
      EXPECT_EQ(row->balance, owed - row->principal);
      owed = row->balance;
    }
    EXPECT_EQ(s->totalPaid, sumOf(*s, &ScheduleRow::payment, s->rows.size()));
  }
}

TEST(Prepayment, InterestSavedIsTheDifferenceFromTheScheduleWithout) {
  for (auto type : {PrepaymentType::ShortenTerm, PrepaymentType::ReducePayment}) {
    SCOPED_TRACE(static_cast<int>(type));
    auto without = scheduleEqualInstallment("30,000,000", "", "30", "3", Rounding::Down);
    auto with = scheduleEqualInstallment("30,000,000", "", "30", "3", Rounding::Down, Prepayment{36, 1'000'000, type});
    EXPECT_EQ(with->interestSaved, without->totalInterest - with->totalInterest);
    EXPECT_GT(with->interestSaved, 0);
  }
}

TEST(Prepayment, RefusedWhereItCannotBeMade) {
  const std::pair<const char*, Maker> refused[] = {
      {"with a bonus share", equalInstallment("1,200", "600", "1", "12", Rounding::HalfUp,
                                              Prepayment{3, 100, PrepaymentType::ReducePayment})},
      {"before the first payment",
       equalInstallment("1,200", "", "1", "12", Rounding::HalfUp, Prepayment{0, 100, PrepaymentType::ReducePayment})},
      {"after the last payment",
       equalPrincipal("1,200", "1", "12", Rounding::HalfUp, Prepayment{12, 100, PrepaymentType::ReducePayment})},
      {"of nothing",
       equalPrincipal("1,200", "1", "12", Rounding::HalfUp, Prepayment{3, 0, PrepaymentType::ReducePayment})},
      {"of less than one payment's principal",
       equalPrincipal("1,200", "1", "12", Rounding::HalfUp, Prepayment{3, 99, PrepaymentType::ShortenTerm})},
  };
  for (const auto& [name, make] : refused) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(make());
  }
  EXPECT_TRUE(equalPrincipal("1,200", "1", "12", Rounding::HalfUp, Prepayment{3, 100, PrepaymentType::ShortenTerm})());
  EXPECT_TRUE(equalPrincipal("1,200", "1", "12", Rounding::HalfUp, Prepayment{11, 1, PrepaymentType::ReducePayment})());
}

TEST(Prepayment, NeverLeavesAPaymentUnderOneYenOrRemovesOneWithoutPrincipal) {
  constexpr auto shorten = PrepaymentType::ShortenTerm;
  constexpr auto reduce = PrepaymentType::ReducePayment;
  const std::pair<const char*, Maker> refused[] = {
      // 29,928,572 owed after payment 1: 272 yen left for 419 payments.
      {"返済額軽減 元金均等, under 1 yen a payment",
       equalPrincipal("30,000,000", "35", "1.5", Rounding::Down, Prepayment{1, 29'928'300, reduce})},
      {"返済額軽減 元利均等, 8 yen for 9 payments",
       equalInstallment("1,200", "", "1", "12", Rounding::HalfUp, Prepayment{3, 912 - 8, reduce})},
      // Each payment only covers its interest: none repays principal that a prepayment could take over.
      {"期間短縮 where no payment repays principal",
       equalInstallment("64,800,000", "", "25", "70.64", Rounding::HalfUp, Prepayment{114, 9'780'676, shorten})},
      // 1 yen over 1,188 payments is repaid with payment 594.
      {"期間短縮 with nothing owed", equalPrincipal("1", "99", "1", Rounding::HalfUp, Prepayment{594, 1, shorten})},
      {"返済額軽減 with nothing owed", equalPrincipal("1", "99", "1", Rounding::HalfUp, Prepayment{1000, 5, reduce})},
  };
  for (const auto& [name, make] : refused) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(make());
  }

  struct Made {
    const char* name;
    Maker make;
    int monthsShortened;
    std::int64_t newPayment;
    std::size_t rows;
  };
  const Made made[] = {
      {"返済額軽減 元金均等, 1 yen a payment",
       equalPrincipal("30,000,000", "35", "1.5", Rounding::Down, Prepayment{1, 29'928'572 - 419, reduce}), 0, 1, 421},
      {"返済額軽減 元利均等, 9 yen for 9 payments",
       equalInstallment("1,200", "", "1", "12", Rounding::HalfUp, Prepayment{3, 912 - 9, reduce}), 0, 1, 13},
      // Parts 0, 1, 0, 0, 0, 1, …: it stops before payment 3, whose part is 0.
      {"期間短縮 stops before a payment without principal",
       equalPrincipal("3", "1", "12", Rounding::HalfUp, Prepayment{1, 2, shorten}), 1, 0, 12},
      // 915 yen owed after payment 3; the last payment's own part would leave 6 yen owed with none to come.
      {"期間短縮 of all but 1 yen leaves the last payment",
       equalInstallment("1,200", "", "1", "12", Rounding::Down, Prepayment{3, 914, shorten}), 8, 0, 5},
      {"完済 of the last yen", equalPrincipal("1", "99", "1", Rounding::HalfUp, Prepayment{593, 1, shorten}), 595, 0,
       594},
  };
  for (const auto& c : made) {
    SCOPED_TRACE(c.name);
    auto s = c.make();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->monthsShortened, c.monthsShortened);
    EXPECT_EQ(s->newPayment, c.newPayment);
    EXPECT_EQ(s->rows.size(), c.rows);
    EXPECT_EQ(s->rows.back().balance, 0);
  }
}

TEST(Schedule, RefusesWhatTheMethodRefusesAndAnAmountOfZero) {
  const char* refused[][4] = {
      {"", "", "1", "12"},         {"120", "", "", "12"},     {"120", "", "1", ""},      {"120", "", "0", "12"},
      {"120", "", "1", "100.001"}, {"120", "121", "1", "12"}, {"12.5", "", "1", "12"},   {"120", "", "1", "1.2.3"},
      {"0", "", "1", "12"},        {"0", "0", "1", "12"},     {"120", "", "2731", "12"},
  };
  for (const auto& t : refused) {
    SCOPED_TRACE(std::string{t[0]} + " / " + t[1] + " / " + t[2] + " / " + t[3]);
    EXPECT_FALSE(scheduleEqualInstallment(t[0], t[1], t[2], t[3], Rounding::HalfUp));
    EXPECT_FALSE(scheduleAddOn(t[0], t[1], t[2], t[3], Rounding::HalfUp));
    EXPECT_FALSE(addOnAnnualPercentageRate(t[0], t[1], t[2], t[3]));
    if (std::string_view{t[1]}.empty()) {
      EXPECT_FALSE(scheduleEqualPrincipal(t[0], t[2], t[3], Rounding::Down));
    }
  }
  EXPECT_FALSE(scheduleAddOn("9,999,999,999,999", "", "99", "100", Rounding::HalfUp));  // the method's range
}

}  // namespace
}  // namespace nomorika
