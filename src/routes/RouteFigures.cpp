/*
 * Turns a figure's change between two turns into a coloured arrow, with or without an amount, and
 * a fare into its ratio to a base. showChange puts the result of changeText on a label.
 */
#include "routes/RouteFigures.h"

#include <fmt/printf.h>

#include <cstdlib>
#include <limits>

#include "core/rules/Money.h"
#include "engine/Label.h"

namespace vantorra {

std::optional<ChangeText> changeText(std::int64_t now, std::int64_t before, bool withAmount) {
  if (now == before) return std::nullopt;
  const std::int64_t size = now > before ? now - before : before - now;
  // The size is capped before narrowing to 32 bits: a rise of 3000000000 is shown as 2147483647
  // instead of wrapping round.
  const auto shown = static_cast<std::int32_t>(
      std::min<std::int64_t>(size, std::numeric_limits<std::int32_t>::max()));
  const std::string amount = withAmount ? Currency(shown) : std::string();
  if (now > before) return ChangeText{"▲" + amount, kRouteRise};
  return ChangeText{"▼" + amount, kRouteFall};
}

void showChange(Label* label, std::int64_t now, std::int64_t before, bool withAmount) {
  const std::optional<ChangeText> change = changeText(now, before, withAmount);
  // A hidden label keeps its old text and colour.
  label->setVisible(change.has_value());
  if (!change) return;
  label->setString(change->text);
  label->setColor(change->colour);
}

std::string fareRatio(std::int32_t fare, float base) {
  // A pair without a basic fare shows no ratio rather than an infinity.
  if (base <= 0) return "-";
  // A fare of 150 against a base of 100 gives "1.50".
  return fmt::sprintf("%.2f", static_cast<float>(fare) / base);
}

}  // namespace vantorra
