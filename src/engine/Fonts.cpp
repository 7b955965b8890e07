/*
 * Maps font names to faces, and language codes to an ordered list of fallback families. A font
 * name is tried against the fixed table, then against the families fontconfig reports as
 * installed, and last judged by the words in it, so there is a face for every name. The fallback
 * list normalizes its language itself, so a raw locale string serves as well as a tidy tag.
 */
#include "engine/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

namespace vantorra::fonts {

namespace {

constexpr const char* kCondensed = "Roboto Condensed";
constexpr const char* kSans = "Roboto";

struct Known {
  const char* name;  // lower case, without folder and extension
  FontFace face;
};

// The fonts the game names, by file or by family.
const std::array kKnown{
    Known{"futura-condensedmedium", {kCondensed, 500, kCondensedNarrowing}},
    Known{"helvetica regular", {kSans, 400, 1}},
    Known{"helvetica bold", {kSans, 700, 1}},
    Known{"helvetica", {kSans, 400, 1}},
    Known{"arial", {kSans, 400, 1}},
    Known{"", {kSans, 400, 1}},
};

std::string lower(std::string s) {
  // The cast matters: a byte of a non-ASCII character can be negative as a char, which tolower
  // does not accept.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// "Font/helvetica regular.ttf" -> "helvetica regular"
std::string stem(const std::string& name) {
  std::string s = name.substr(name.find_last_of("/\\") + 1);
  size_t dot = s.find_last_of('.');
  if (dot != std::string::npos) {
    std::string ext = lower(s.substr(dot + 1));
    if (ext == "ttf" || ext == "otf" || ext == "ttc" || ext == "pfb") s.resize(dot);
  }
  return s;
}

bool contains(const std::string& haystack, const char* needle) {
  return haystack.find(needle) != std::string::npos;
}

// The order of the tests carries the meaning, since "extralight" contains "light" and "semibold"
// contains "bold". The longer words must come first, or "semibold" would give 700 instead of 600.
int weightFromWords(const std::string& s) {
  if (contains(s, "thin") || contains(s, "hairline")) return 100;
  if (contains(s, "extralight") || contains(s, "ultralight")) return 200;
  if (contains(s, "light")) return 300;
  if (contains(s, "semibold") || contains(s, "demibold")) return 600;
  if (contains(s, "extrabold") || contains(s, "ultrabold")) return 800;
  if (contains(s, "black") || contains(s, "heavy")) return 900;
  if (contains(s, "bold")) return 700;
  if (contains(s, "medium")) return 500;
  return 400;
}

}  // namespace

bool isInstalled(const std::string& family) {
  // Answers are kept for the life of the process, so each family is asked of fontconfig once and a
  // font installed later goes unnoticed.
  static std::map<std::string, bool> known;
  auto found = known.find(family);
  if (found != known.end()) return found->second;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* set = FcFontList(nullptr, pattern, objects);
  bool installed = set && set->nfont > 0;
  if (set) FcFontSetDestroy(set);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  known.emplace(family, installed);
  return installed;
}

FontFace faceFor(const std::string& fontName) {
  std::string key = lower(stem(fontName));
  for (const Known& k : kKnown) {
    if (key == k.name) return k.face;
  }
  // Taken again from the original name because the key is in lower case, and the returned face
  // should carry the family as it was written.
  std::string plain = stem(fontName);
  if (!plain.empty() && isInstalled(plain)) return {plain, 400, 1};
  // A name the table lacks: keep what its words say about width and weight.
  bool narrow =
      contains(key, "condensed") || contains(key, "narrow") || contains(key, "compressed");
  // "Foo-CondensedBold.otf", if not installed, becomes Roboto Condensed at weight 700 with the
  // narrowing factor.
  FontFace face{narrow ? kCondensed : kSans, weightFromWords(key),
                narrow ? kCondensedNarrowing : 1.0f, true};
  return face;
}

std::string normalizeLanguage(const std::string& code) {
  // "ja_JP.UTF-8@euro" -> "ja-jp"
  std::string s = lower(code.substr(0, code.find_first_of(".@")));
  std::replace(s.begin(), s.end(), '_', '-');
  if (s.empty() || s == "c" || s == "posix") return "en";
  std::string primary = s.substr(0, s.find('-'));
  if (primary == "zh") {
    // Chinese folds into three tags by script or region: "zh_Hant_HK" gives zh-HK, "zh_TW" gives
    // zh-TW, and a bare "zh" or "zh_SG" gives zh-CN.
    bool traditional =
        contains(s, "hant") || contains(s, "-tw") || contains(s, "-hk") || contains(s, "-mo");
    if (!traditional) return "zh-CN";
    return contains(s, "-hk") || contains(s, "-mo") ? "zh-HK" : "zh-TW";
  }
  // Region subtags are upper case, script subtags title case, the rest lower case.
  std::string out = primary;
  size_t at = primary.size();
  // Here `at` is on the hyphen before the next subtag, or at the end when there is none.
  // "sr_latn_rs" comes out as "sr-Latn-RS".
  while (at < s.size()) {
    size_t next = s.find('-', at + 1);
    std::string part =
        s.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
    if (part.size() == 2) {
      for (char& c : part) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else if (part.size() == 4) {
      part[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
    }
    out += "-" + part;
    if (next == std::string::npos) break;
    at = next;
  }
  return out;
}

std::vector<std::string> fallbackFamilies(const std::string& language) {
  std::string lang = normalizeLanguage(language);
  std::string primary = lang.substr(0, lang.find('-'));
  // The Simplified Chinese forms serve languages that do not write Han themselves.
  std::vector<std::string> order{"SC", "TC", "HK", "JP", "KR"};
  std::string first = "SC";
  if (primary == "ja") first = "JP";
  if (primary == "ko") first = "KR";
  if (lang == "zh-TW") first = "TC";
  if (lang == "zh-HK") first = "HK";
  // Only the preferred region moves to the front and the others keep their order: Japanese gives
  // JP, SC, TC, HK, KR.
  std::stable_partition(order.begin(), order.end(),
                        [&](const std::string& r) { return r == first; });
  std::vector<std::string> families;
  families.reserve(order.size());
  for (const std::string& region : order) families.push_back("Noto Sans CJK " + region);
  return families;
}

}  // namespace vantorra::fonts
