#pragma once

#include <string_view>
#include <vector>

#include "Dsp.h"

namespace vantorra::sound {

struct MusicRecipe {
  std::string_view file;  // name under the game's sound folder
  Stereo (*render)();     // one whole loop: its last sample runs on into its first
};

// The three background loops, before loudness matching.
const std::vector<MusicRecipe>& musicRecipes();

}  // namespace vantorra::sound
