#include "core/rules/Money.h"

#include <fmt/format.h>

namespace vantorra {
namespace {

// Taken in unsigned arithmetic, so that the most negative value has a magnitude too.
std::uint64_t magnitude(std::int64_t amount) {
  const auto bits = static_cast<std::uint64_t>(amount);
  return amount < 0 ? 0 - bits : bits;
}

const char* minusSign(std::int64_t amount) {
  return amount < 0 ? "-" : "";
}

const char* sign(std::int64_t amount) {
  if (amount < 0) return "-";
  return amount > 0 ? "+" : "";
}

// The first group as it is, every further group of three zero-padded after a comma.
std::string grouped(std::uint64_t digits) {
  std::uint64_t divisor = 1;
  while (digits / divisor >= 1000) divisor *= 1000;
  std::string text = fmt::format("{}", digits / divisor);
  for (digits %= divisor, divisor /= 1000; divisor > 0; digits %= divisor, divisor /= 1000) {
    text += fmt::format(",{:03}", digits / divisor);
  }
  return text;
}

struct Scaled {
  std::uint64_t shown;
  const char* unit;
};

// Above 10^9 thousand dollars the amount is shown in a larger unit, keeping at most three groups
// (four from 10^18, where even trillions need them).
Scaled scaled(std::uint64_t thousands) {
  if (thousands >= 1'000'000'000'000'000) return {thousands / 1'000'000'000, "T"};
  if (thousands >= 1'000'000'000'000) return {thousands / 1'000'000, "B"};
  if (thousands >= 1'000'000'000) return {thousands / 1'000, "M"};
  return {thousands, "K"};
}

}  // namespace

std::string Currency(std::int32_t amount) {
  return minusSign(amount) + grouped(magnitude(amount));
}

std::string SignCurrency(std::int32_t amount) {
  return sign(amount) + grouped(magnitude(amount));
}

std::string SignCurrencyDollor(std::int32_t amount) {
  return minusSign(amount) + ("$ " + grouped(magnitude(amount)));
}

std::string CurrencyL(std::int64_t amount) {
  const Scaled s = scaled(magnitude(amount));
  return minusSign(amount) + grouped(s.shown) + s.unit;
}

std::string CurrencyL2(std::int64_t amount) {
  return minusSign(amount) + grouped(scaled(magnitude(amount)).shown);
}

std::string SignCurrencyL(std::int64_t amount) {
  return sign(amount) + grouped(magnitude(amount));
}

std::string SignCurrencyLDollor(std::int64_t amount) {
  return minusSign(amount) + ("$ " + grouped(magnitude(amount)));
}

}  // namespace vantorra
