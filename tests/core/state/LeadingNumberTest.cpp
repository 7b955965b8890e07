/*
 * Checks that numbers are read from the start of a text as atoi, atoll and strtod read them, and
 * that values out of range stop at the nearest limit.
 */
#include "core/state/LeadingNumber.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace vantorra {
namespace {

// The C library in the "C" locale is the reference for everything but overflow, which it leaves
// undefined for atoi.
const char* const kTexts[] = {
    "",    "   ",   "42",   "  42", "\t\v\f\r\n 7", "-7x",        "+5",          "+-5",
    "- 5", "3.5",   "-.5",  ".",    "abc",          "12abc",      "1e3",         "1e",
    "1e+", "1.5e2", "0x1A", "0x",   "0x1p4",        "0X.8p1",     "inf",         "-INF",
    "nan", "007",   "0.82", "-0",   "1,5",          "2147483647", "-2147483648", "1e-310",
};

class CLocale : public ::testing::Test {
 protected:
  // The locale decides which decimal separator strtod accepts. In "C" it is the point, so "1,5"
  // reads as 1 on any machine.
  void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CLocale, ReadsAsTheCLibraryDoes) {
  for (const char* text : kTexts) {
    // The three readers stop at different places: "1e3" is 1 as an integer but 1000 as a real, and
    // "0x1A" is 0 against 26.
    EXPECT_EQ(leadingInt(text), std::atoi(text)) << '"' << text << '"';
    EXPECT_EQ(leadingInt64(text), std::atoll(text)) << '"' << text << '"';
    double expected = std::strtod(text, nullptr);
    double read = leadingReal(text);
    // NaN is unequal even to itself, so an equality check would fail on a correct result.
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(read)) << '"' << text << '"';
    } else {
      EXPECT_EQ(read, expected) << '"' << text << '"';
    }
  }
}

TEST_F(CLocale, BeyondTheRangeSaturates) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  // One past the largest 32-bit value, the first that has to saturate.
  EXPECT_EQ(leadingInt("2147483648"), kMax);
  EXPECT_EQ(leadingInt("-2147483649"), kMin);
  EXPECT_EQ(leadingInt("99999999999999999999999"), kMax);
  EXPECT_EQ(leadingInt64("-99999999999999999999999"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(leadingReal("1e400"), std::strtod("1e400", nullptr));
  EXPECT_EQ(leadingReal("-1e400"), std::strtod("-1e400", nullptr));
  // Too small for even the least subnormal double, so it becomes zero.
  EXPECT_EQ(leadingReal("1e-400"), 0.0);
}

}  // namespace
}  // namespace vantorra
