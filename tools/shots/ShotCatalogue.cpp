/*
 * Keeps the list of shots and brings the shared Global into a known state for the screens that
 * read it. The setups are nested: the airline calls the world, which calls the language, so a
 * builder needs only the deepest one it wants.
 */
#include "ShotCatalogue.h"

#include "core/state/Global.h"
#include "core/state/WorldData.h"
#include "core/text/Language.h"
#include "core/text/TextTables.h"
#include "core/text/Translator.h"
#include "engine/Label.h"
#include "engine/Random.h"

namespace vantorra {

std::vector<Shot>& shotCatalogue() {
  // A local static is built on first use, so registrars in other files can add to it during
  // start-up in whatever order they run.
  static std::vector<Shot> shots;
  return shots;
}

int shotLanguage() {
  // A tag that matches no language of the game falls back to English.
  for (int language = 0; language < kLanguageCount; ++language)
    if (Label::language() == languageTag(language)) return language;
  return kEnglish;
}

int useShotLanguage() {
  Global& g = Global::sharedGlobal();
  g.language = shotLanguage();
  g.fontSizeAdjust = fontSizeAdjustFor(g.language);
  Translator::instance().setLanguage(g.language);
  return g.language;
}

Global& useShotWorld() {
  useShotLanguage();
  Global& g = Global::sharedGlobal();
  // The language is applied on each call, but the files and tables are loaded only on the first.
  static bool loaded = false;
  if (!loaded) {
    DataInit(g);
    fillTextTables(g);
    loaded = true;
  }
  return g;
}

Global& useShotAirline() {
  Global& g = useShotWorld();
  seedRandom(20261229);
  g.viewedCompany = 0;
  g.companyIds = {501, 0};
  g.companyNames = {"Skyline Air", ""};
  g.cash = 2'345'678;
  g.credits = 40;
  return g;
}

}  // namespace vantorra
