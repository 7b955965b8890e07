/*
 * Maps a stored language index to its catalogue code, text-engine tag and font-size cut, with both
 * name lookups sharing one bounds check.
 */
#include "core/text/Language.h"

#include <array>

namespace vantorra {

namespace {

struct Names {
  const char* code;
  const char* tag;
};

// Row order must follow the language constants, as the index picks the row: 4 gives "zh_TW" and
// "zh-TW".
constexpr std::array<Names, kLanguageCount> kNames{{
    {"en", "en"},
    {"ko", "ko"},
    {"es", "es"},
    {"de", "de"},
    {"zh_TW", "zh-TW"},
    {"ja", "ja"},
    {"zh_CN", "zh-CN"},
    {"ru", "ru"},
}};

const Names& namesOf(int language) {
  // Both bounds are tested before indexing, so -1 and 8 both give row 0, English.
  return kNames[language >= 0 && language < kLanguageCount ? language : kEnglish];
}

}  // namespace

const char* languageCode(int language) {
  return namesOf(language).code;
}
const char* languageTag(int language) {
  return namesOf(language).tag;
}

int fontSizeAdjustFor(int language) {
  switch (language) {
    case kKorean:
    case kChineseTraditional:
    case kJapanese:
    case kChineseSimplified:
      return 3;
    case kRussian:
      return 4;
    default:
      return 0;
  }
}

}  // namespace vantorra
