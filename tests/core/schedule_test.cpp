#include "schedule/schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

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
