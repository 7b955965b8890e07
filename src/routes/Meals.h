#pragma once

#include <string>

namespace vantorra {

// The name of a meal by its code (0 "None"), in the chosen language; the service step and its
// chooser both show them.
std::string mealName(int code);
// Its picture.
std::string mealPicture(int code);

}  // namespace vantorra
