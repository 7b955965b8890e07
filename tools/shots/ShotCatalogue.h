#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantorra {

class Global;
class Scene;

// One picture of `./run shots`: a screen, or one state of it, filled with believable data.
struct Shot {
  std::string name;  // "<Class>" or "<Class>-<state>"
  // Builds the scene to photograph; the tool runs a few frames before taking the picture.
  std::function<std::shared_ptr<Scene>()> build;
  float settleSeconds = 0.5f;
};

// The game's index of the language being shot (its glyph language, set from --language).
int shotLanguage();
// Makes it the game's language, as the language choice and the root scene would: Global's
// language and font-size adjustment, and the translations. Returns it.
int useShotLanguage();
// The shot language in use, and the world's data files and the text tables loaded into the
// shared state once: what an in-game screen reads.
Global& useShotWorld();

// The shot world with the player's airline as the own-airline shots show it: Skyline Air with
// 2,345,678 K$ and 40 credits, viewed, the random source at the shots' seed.
Global& useShotAirline();

// Every shot that the linked screens register.
std::vector<Shot>& shotCatalogue();

struct ShotRegistrar {
  explicit ShotRegistrar(Shot shot) { shotCatalogue().push_back(std::move(shot)); }
};

}  // namespace vantorra
