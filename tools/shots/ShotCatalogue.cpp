#include "ShotCatalogue.h"

#include "core/text/Language.h"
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

}  // namespace vantorra
