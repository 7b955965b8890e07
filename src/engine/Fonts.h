#pragma once

#include <string>
#include <vector>

namespace vantorra {

// One of the open faces that stand in for the fonts the game names by file.
struct FontFace {
  std::string family;    // as the system's font configuration knows it
  int weight = 400;      // 100 (thin) to 900 (black)
  float narrowing = 1;   // horizontal scale of the drawn glyphs and of the measured width
  bool guessed = false;  // the name was not in the table: the face is a stand-in by its words
  bool operator==(const FontFace&) const = default;
};

namespace fonts {

// How much the condensed face is narrowed, so that boxes laid out for a narrower face still hold.
constexpr float kCondensedNarrowing = 0.85f;

// The face for a font name as the game gives it ("Font/Futura-CondensedMedium.ttf",
// "Font/helvetica regular.ttf", "Arial"). An installed family given by name is used as it is; any
// other name gets a stand-in chosen by its words (condensed, bold, light), marked as guessed.
FontFace faceFor(const std::string& fontName);

// Whether the system has a face of this family.
bool isInstalled(const std::string& family);

// The BCP-47 form of a language code: "zh_TW" and "zh-Hant" give "zh-TW", "zh_CN", "zh" and
// "zh-Hans" give "zh-CN", "ja_JP.UTF-8" gives "ja-JP"; an empty code gives "en".
std::string normalizeLanguage(const std::string& code);

// The families tried after a face for the characters it lacks, in the order the language prefers
// where scripts share characters (Han looks different in Japanese and in each Chinese script).
std::vector<std::string> fallbackFamilies(const std::string& language);

}  // namespace fonts
}  // namespace vantorra
