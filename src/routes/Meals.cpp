/*
 * Turns a meal code into its translated name and its picture's path, and fits a name into a label
 * without breaking words. Names and pictures share the code as their index.
 */
#include "routes/Meals.h"

#include <array>

#include <fmt/printf.h>

#include <sstream>

#include "core/rules/RouteRules.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "engine/Label.h"

namespace vantorra {
namespace {

// The position is the meal's code and also the number in its picture's file name, so entries must
// keep their order. trcNoop only marks the text; mealName translates it when asked, in the
// language then in use.
constexpr std::array<const char*, kMealKinds> kMealNames{
    trcNoop("meal", "None"),
    trcNoop("meal", "Cracker"),
    trcNoop("meal", "Cheese Plate"),
    trcNoop("meal", "Sandwich"),
    trcNoop("meal", "Hamburger"),
    trcNoop("meal", "Omelet"),
    trcNoop("meal", "Pancake"),
    trcNoop("meal", "Pasta"),
    trcNoop("meal", "Noodle Soup"),
    trcNoop("meal", "Bibimbop"),
    trcNoop("meal", "Curry"),
    trcNoop("meal", "Grilled Chicken"),
    trcNoop("meal", "Stir fried Chicken"),
    trcNoop("meal", "Beef Steak"),
    trcNoop("meal", "Stir fried beef"),
    trcNoop("meal", "Lamb Stew"),
    trcNoop("meal", "Roasted Lamb"),
    trcNoop("meal", "Roasted Pork"),
    trcNoop("meal", "Stir fried Pork"),
    trcNoop("meal", "Salmon Steak"),
};

}  // namespace

std::string mealName(int code) {
  if (code < 0 || code >= static_cast<int>(kMealKinds)) return "";
  return trc("meal", kMealNames[static_cast<std::size_t>(code)]);
}

std::string mealPicture(int code) {
  // A code outside the table counts as "None", as it does for the cost.
  if (code < 0 || code >= static_cast<int>(kMealKinds)) code = 0;
  return fmt::sprintf("Image/Route/meal_%d.png", code);
}

void showMealName(Label* label, const std::string& name, float size, float smallest) {
  const Size box = label->dimensions();
  float fitted = size;
  // Without a box the label does not wrap, so its content width is that of the single word.
  label->setDimensions(Size(0, 0));
  std::istringstream words(name);
  std::string word;
  while (words >> word) {
    label->setString(word);
    label->setFontSize(fitted);
    while (label->fontSize() > smallest && label->contentSize().width > box.width) {
      label->setFontSize(label->fontSize() - 1);
    }
    // The size carries over to the next word and so only falls: if the first word fits at 18 and
    // the second needs 17, the whole name starts at 17.
    fitted = label->fontSize();
  }
  // The box is put back before the last fitting, which wraps the full name and shrinks it further
  // if the lines are too high.
  label->setDimensions(box);
  setTextFittingBox(label, name, fitted, smallest);
}

}  // namespace vantorra
