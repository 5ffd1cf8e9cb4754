#include "costs/costs.h"

#include <algorithm>
#include <array>
#include <limits>

#include "money/reading.h"

namespace nomorika {
namespace {

struct Band {
  std::int64_t upTo;  // the band's highest amount
  std::int64_t duty;
};

constexpr std::int64_t dutyFree = 10'000;  // amounts below it carry no stamp
constexpr std::array<Band, 11> stampDutyBands{{
    {100'000, 200},
    {500'000, 400},
    {1'000'000, 1'000},
    {5'000'000, 2'000},
    {10'000'000, 10'000},
    {50'000'000, 20'000},
    {100'000'000, 60'000},
    {500'000'000, 100'000},
    {1'000'000'000, 200'000},
    {5'000'000'000, 400'000},
    {std::numeric_limits<std::int64_t>::max(), 600'000},
}};

constexpr std::int64_t floorTo(std::int64_t yen, std::int64_t unit) { return yen / unit * unit; }

}  // namespace

std::int64_t loanContractStampDuty(std::int64_t amount) {
  if (amount < dutyFree) return 0;
  for (const Band& band : stampDutyBands) {
    if (amount <= band.upTo) return band.duty;
  }
  return stampDutyBands.back().duty;
}

std::optional<std::int64_t> mortgageRegistrationTax(std::int64_t amount, std::string_view percent) {
  constexpr std::int64_t taxBaseUnit = 1'000, taxUnit = 100, minimumTax = 1'000;
  // Checked before flooring, which would take a negative amount to 0.
  if (amount < 0) return std::nullopt;
  auto tax = percentageFee(floorTo(amount, taxBaseUnit), percent);
  if (!tax) return std::nullopt;
  return std::max(floorTo(*tax, taxUnit), minimumTax);
}

std::optional<std::int64_t> percentageFee(std::int64_t amount, std::string_view percent) {
  Rate fraction = rateFraction(percent);
  if (amount < 0 || !fraction.isValid()) return std::nullopt;
  // Both factors are at least 0, so the division floors; the product needs 128 bits.
  Int128 yen = Int128{amount} * fraction.count() / Rate::scale;
  if (yen > std::numeric_limits<std::int64_t>::max()) return std::nullopt;
  return static_cast<std::int64_t>(yen);
}

}  // namespace nomorika
