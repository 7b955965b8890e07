#pragma once

#include <string_view>
#include <vector>

#include "Dsp.h"

namespace vantorra::sound {

struct EffectRecipe {
  std::string_view file;  // name under the game's sound folder
  Buffer (*render)();
};

// Every effect the game plays, mono, before loudness matching.
const std::vector<EffectRecipe>& effectRecipes();

}  // namespace vantorra::sound
