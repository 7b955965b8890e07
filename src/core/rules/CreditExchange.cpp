#include "core/rules/CreditExchange.h"

namespace vantorra {

std::int64_t creditYield(std::int32_t rate, std::int32_t credits) {
  return static_cast<std::int64_t>(rate) * credits;
}

ExchangeControls exchangeControls(std::int32_t selected, std::int32_t maxPerTurn,
                                  std::int32_t exchangedThisTurn, std::int32_t exchangeable) {
  // Differences in 64 bits, so that no figure the server sends can wrap them.
  const std::int64_t turnRoom = static_cast<std::int64_t>(maxPerTurn) - exchangedThisTurn;
  const std::int64_t left = static_cast<std::int64_t>(exchangeable) - selected;
  ExchangeControls controls;
  controls.plus = selected < turnRoom && left > 0;
  controls.minus = selected != 0;
  controls.exchange = selected != 0;
  return controls;
}

}  // namespace vantorra
