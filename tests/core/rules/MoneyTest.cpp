/*
 * Fixes the exact text of the money formatters at digit-group boundaries, unit thresholds and
 * integer limits. Each test builds a table whose texts are already formatted, and one helper
 * compares them and names the failing call. Compile-time checks next to the tables keep 64-bit
 * amounts out of Currency.
 */
#include "core/rules/Money.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace vantorra {
namespace {

struct Case {
  const char* call;
  std::string text;
  std::string expected;
};
// The # operator keeps the call as source text, so a failure prints for example Currency(kMin32)
// beside the two strings.
#define CASE(call, expected) \
  Case {                     \
#call, call, expected    \
  }

void expectAll(const std::vector<Case>& cases) {
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.call;
}

// The minimum has no positive counterpart of the same width, so code that negates before taking
// digits would overflow on it.
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

// Cash and company values do not fit the 32-bit forms; passing one must not compile.
template <class T>
concept FormatsAs32Bit = requires(T amount) {
  // This call is checked for validity and never run. It has to depend on a template parameter,
  // since elsewhere an invalid call would stop the build instead of giving false.
  Currency(amount);
};
static_assert(FormatsAs32Bit<std::int32_t>);
// C++ would convert a 64-bit argument to a plain 32-bit parameter implicitly, so this holds only
// while Currency itself refuses the wider type.
static_assert(!FormatsAs32Bit<std::int64_t>);

// Zero takes no sign in either signed form. The dollar form drops the plus and puts the minus
// before the symbol.
TEST(MoneyTest, ThirtyTwoBitFormsGroupAndSign) {
  expectAll({
      CASE(Currency(0), "0"),
      CASE(Currency(999), "999"),
      CASE(Currency(1000), "1,000"),
      CASE(Currency(1001), "1,001"),
      CASE(Currency(999999), "999,999"),
      CASE(Currency(1000000), "1,000,000"),
      CASE(Currency(1000005), "1,000,005"),
      CASE(Currency(999999999), "999,999,999"),
      CASE(Currency(1000000000), "1,000,000,000"),
      CASE(Currency(-1), "-1"),
      CASE(Currency(-999), "-999"),
      CASE(Currency(-1000), "-1,000"),
      CASE(Currency(-45000), "-45,000"),
      CASE(Currency(2147483647), "2,147,483,647"),
      CASE(Currency(kMin32), "-2,147,483,648"),

      CASE(SignCurrency(0), "0"),
      CASE(SignCurrency(1), "+1"),
      CASE(SignCurrency(1500), "+1,500"),
      CASE(SignCurrency(-20), "-20"),
      CASE(SignCurrency(-1000000), "-1,000,000"),
      CASE(SignCurrency(kMax32), "+2,147,483,647"),
      CASE(SignCurrency(kMin32), "-2,147,483,648"),

      CASE(SignCurrencyDollor(1500), "$ 1,500"),
      CASE(SignCurrencyDollor(-1500), "-$ 1,500"),
      CASE(SignCurrencyDollor(0), "$ 0"),
      CASE(SignCurrencyDollor(999), "$ 999"),
      CASE(SignCurrencyDollor(-1000000000), "-$ 1,000,000,000"),
      CASE(SignCurrencyDollor(kMin32), "-$ 2,147,483,648"),
  });
}

// The K on an uncut figure shows that amounts count thousands. From 1,000,000,000 the figure is
// divided by 1,000 and marked M, and two more factors of 1,000 lead to B and T: 1,234,567,890
// gives 1,234,567M. CurrencyL2 makes the same cut without the letter, so amounts of different size
// can read alike.
TEST(MoneyTest, CashIsCutToAUnitAtEachThreshold) {
  expectAll({
      CASE(CurrencyL(0), "0K"),
      CASE(CurrencyL(999), "999K"),
      CASE(CurrencyL(1000), "1,000K"),
      CASE(CurrencyL(999999), "999,999K"),
      CASE(CurrencyL(1000000), "1,000,000K"),
      CASE(CurrencyL(999'999'999), "999,999,999K"),
      CASE(CurrencyL(1'000'000'000), "1,000,000M"),
      CASE(CurrencyL(1'234'567'890), "1,234,567M"),
      CASE(CurrencyL(999'999'999'999), "999,999,999M"),
      CASE(CurrencyL(1'000'000'000'000), "1,000,000B"),
      CASE(CurrencyL(1'234'567'890'123), "1,234,567B"),
      CASE(CurrencyL(999'999'999'999'999), "999,999,999B"),
      CASE(CurrencyL(1'000'000'000'000'000), "1,000,000T"),
      CASE(CurrencyL(5'000'000'000'000'000), "5,000,000T"),
      CASE(CurrencyL(999'999'999'999'999'999), "999,999,999T"),
      CASE(CurrencyL(1'000'000'000'000'000'000), "1,000,000,000T"),
      CASE(CurrencyL(2'000'000'000'000'000'000), "2,000,000,000T"),
      CASE(CurrencyL(kMax64), "9,223,372,036T"),
      // Negative amounts are cut toward zero, like positive ones.
      CASE(CurrencyL(-1500), "-1,500K"),
      CASE(CurrencyL(-1'234'567'890), "-1,234,567M"),
      CASE(CurrencyL(kMin64), "-9,223,372,036T"),

      CASE(CurrencyL2(1'234'567'890), "1,234,567"),
      CASE(CurrencyL2(5000), "5,000"),
      CASE(CurrencyL2(0), "0"),
      CASE(CurrencyL2(-1'234'567'890'123), "-1,234,567"),
      CASE(CurrencyL2(kMin64), "-9,223,372,036"),
  });
}

// No unit shortens these, so the largest amount shows its 19 digits. SignCurrencyL marks a
// positive amount with a plus, the dollar form does not.
TEST(MoneyTest, FullSixtyFourBitFormsKeepEveryDigit) {
  expectAll({
      CASE(SignCurrencyL(1'234'567'890'123), "+1,234,567,890,123"),
      CASE(SignCurrencyL(0), "0"),
      CASE(SignCurrencyL(-1), "-1"),
      CASE(SignCurrencyL(1'000'000'000'000'000'000), "+1,000,000,000,000,000,000"),
      CASE(SignCurrencyL(kMax64), "+9,223,372,036,854,775,807"),
      CASE(SignCurrencyL(kMin64), "-9,223,372,036,854,775,808"),

      CASE(SignCurrencyLDollor(1'234'567'890'123), "$ 1,234,567,890,123"),
      CASE(SignCurrencyLDollor(-7), "-$ 7"),
      CASE(SignCurrencyLDollor(0), "$ 0"),
      CASE(SignCurrencyLDollor(1'000'000'000'000'000'001), "$ 1,000,000,000,000,000,001"),
      CASE(SignCurrencyLDollor(kMin64), "-$ 9,223,372,036,854,775,808"),
  });
}

}  // namespace
}  // namespace vantorra
