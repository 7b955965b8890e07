#include "ShotCatalogue.h"

#include "core/state/Global.h"
#include "core/state/WorldData.h"
#include "core/text/Language.h"
#include "core/text/TextTables.h"
#include "core/text/Translator.h"
#include "engine/Label.h"

namespace vantorra {

std::vector<Shot>& shotCatalogue() {
  static std::vector<Shot> shots;
  return shots;
}

int shotLanguage() {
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
  static bool loaded = false;
  if (!loaded) {
    DataInit(g);
    fillTextTables(g);
    loaded = true;
  }
  return g;
}

}  // namespace vantorra
