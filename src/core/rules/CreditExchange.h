#pragma once

#include <cstdint>

namespace vantorra {

// The cash that `credits` credits buy at `rate` thousand dollars each. The product is taken in
// 64 bits: a high rate times a large exchange passes the 32-bit range.
std::int64_t creditYield(std::int32_t rate, std::int32_t credits);

// Which controls of the credit exchange may be used with `selected` credits chosen.
struct ExchangeControls {
  bool plus = false;
  bool minus = false;
  bool exchange = false;
};
// One more credit may be chosen while the turn's limit and the exchangeable credits both leave
// room for it; less, and the exchange itself, only while something is chosen.
ExchangeControls exchangeControls(std::int32_t selected, std::int32_t maxPerTurn,
                                  std::int32_t exchangedThisTurn, std::int32_t exchangeable);

}  // namespace vantorra
