#pragma once

namespace vantorra {

// The eight languages of the game, by the index the player's choice is stored under.
inline constexpr int kLanguageCount = 8;
inline constexpr int kEnglish = 0;
inline constexpr int kKorean = 1;
inline constexpr int kSpanish = 2;
inline constexpr int kGerman = 3;
inline constexpr int kChineseTraditional = 4;
inline constexpr int kJapanese = 5;
inline constexpr int kChineseSimplified = 6;
inline constexpr int kRussian = 7;

// "en", "ko", "es", "de", "zh_TW", "ja", "zh_CN", "ru": the catalogue folders and file names.
// An index out of range gives English.
const char* languageCode(int language);
// Points taken off every label size in the language: 0 for English, Spanish and German, 3 for
// Korean, Japanese and both Chinese, 4 for Russian.
int fontSizeAdjustFor(int language);
// The same languages as the text engine names them ("zh-TW"), for its choice of glyph forms.
const char* languageTag(int language);

}  // namespace vantorra
