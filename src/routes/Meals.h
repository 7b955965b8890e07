#pragma once

#include <string>

namespace vantorra {

class Label;

// The name of a meal by its code (0 "None"), in the chosen language; the service step and its
// chooser both show them.
std::string mealName(int code);
// Its picture.
std::string mealPicture(int code);
// Shows a meal's name in a wrapped label's box: no word is broken, the size falls from `size` to
// `smallest` until every word and then the lines fit.
void showMealName(Label* label, const std::string& name, float size, float smallest);

}  // namespace vantorra
