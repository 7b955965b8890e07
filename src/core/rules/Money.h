#pragma once

#include <cstdint>
#include <string>

namespace vantorra {

// Amounts of money are whole thousands of dollars. Every form writes its digits in groups of
// three ("1,234,567"), the first group without leading zeros, and never uses the locale. The most
// negative value of each width is written in full, like any other.

// Prices, values and counts: "-" before a negative amount.
std::string Currency(std::int32_t amount);
// Changes: "-" before a negative amount, "+" before a positive one, nothing before 0.
std::string SignCurrency(std::int32_t amount);
// Dollars: "$ 1,500", "-$ 1,500", "$ 0".
std::string SignCurrencyDollor(std::int32_t amount);

// Cash and company values, cut to at most three groups (four from 10^18 on) and marked with the
// unit of the number shown: "999,999,999K", "1,234,567M", "1,234,567B", "5,000,000T". The cut
// truncates; "K" marks an uncut amount, which is already in thousands.
std::string CurrencyL(std::int64_t amount);
// The cut of CurrencyL without the unit, for totals that are not money.
std::string CurrencyL2(std::int64_t amount);
// The full 64-bit amount with "-", "+" or nothing for 0.
std::string SignCurrencyL(std::int64_t amount);
// The full 64-bit amount in dollars: "$ 1,234,567,890,123", "-$ 7".
std::string SignCurrencyLDollor(std::int64_t amount);

// A 64-bit amount would lose its high digits in a 32-bit form: cash and company values must use
// the L forms, and other wide counts need a deliberate cast.
std::string Currency(std::int64_t) = delete;
std::string SignCurrency(std::int64_t) = delete;
std::string SignCurrencyDollor(std::int64_t) = delete;

}  // namespace vantorra
