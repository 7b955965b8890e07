// The first two scenes: the splash at the end of its animation, with the game's name faded in,
// and the language choice with the language being shot marked.
#include <filesystem>
#include <string>

#include "ShotCatalogue.h"
#include "account/CompanyLogo.h"
#include "account/SelectLanguage.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"

namespace vantorra {
namespace {

std::shared_ptr<Scene> splash() {
  return CompanyLogo::scene();
}

// The language choice reads and writes the stored choice: give it settings of its own, holding
// the language being shot, and leave the player's alone.
std::shared_ptr<Scene> languageChoice() {
  UserDefault& settings = UserDefault::instance();
  const std::string previous = settings.path();
  settings.setPath(
      (std::filesystem::temp_directory_path() / "vantorra-shot-settings.json").string());
  settings.setInt("CHECK_LANGUAGE", shotLanguage());
  auto scene = SelectLanguage::scene();
  settings.setPath(previous);
  return scene;
}

// The animation's 2.9 s and the name's 1 s fade, short of the 2 s pause's end.
const ShotRegistrar kSplash{Shot{"CompanyLogo", splash, 4.2f}};
const ShotRegistrar kLanguage{Shot{"SelectLanguage", languageChoice}};

}  // namespace
}  // namespace vantorra
