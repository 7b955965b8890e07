/*
 * Holds one current language and one merged catalogue for the whole program and answers lookups
 * from them, falling back to the English wording. The loading overload of setLanguage gathers a
 * folder's compiled catalogues, merges them and hands the result to the other overload, which
 * replaces both fields together. Texts returned by translate are copies, so those fetched before a
 * change of language stay in the old one.
 */
#include "core/text/Translator.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/text/Language.h"
#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"

namespace vantorra {

namespace fs = std::filesystem;

Translator& Translator::instance() {
  static Translator translator;
  return translator;
}

bool Translator::setLanguage(int language) {
  // An index outside 0 to kLanguageCount - 1 is taken as English, which succeeds without touching
  // the disk.
  if (language < 0 || language >= kLanguageCount) language = kEnglish;
  if (language == kEnglish) {
    setLanguage(language, Catalogue());
    return true;
  }
  const std::string folder = std::string("Locale/") + languageCode(language);
  std::vector<fs::path> files;
  for (const auto& root : FileUtils::instance().searchPaths()) {
    std::error_code ec;
    fs::path dir = fs::path(root) / folder;
    if (!fs::is_directory(dir, ec)) continue;
    for (const auto& entry : fs::directory_iterator(dir, ec))
      if (entry.path().extension() == ".mo") files.push_back(entry.path());
    // The first search path that has the folder is the one used; catalogues under later paths are
    // not merged in.
    break;
  }
  // One catalogue per game folder; a fixed order keeps the result the same on every machine.
  std::sort(files.begin(), files.end());
  Catalogue merged;
  for (const auto& path : files) {
    std::string bytes;
    auto catalogue = FileUtils::instance().readFile(path.string(), bytes)
                         ? Catalogue::fromCompiled(bytes)
                         : std::nullopt;
    if (catalogue)
      merged.merge(*catalogue);
    else
      reportMissing(Missing::kTranslation, path.string());
  }
  setLanguage(language, std::move(merged));
  if (files.empty()) reportMissing(Missing::kTranslation, folder);
  return !files.empty();
}

void Translator::setLanguage(int language, Catalogue catalogue) {
  language_ = language >= 0 && language < kLanguageCount ? language : kEnglish;
  catalogue_ = std::move(catalogue);
}

std::string Translator::translate(std::string_view context, std::string_view english) const {
  // The empty text returns before the lookup because gettext catalogues keep their header under
  // the empty key.
  if (language_ == kEnglish || english.empty()) return std::string(english);
  if (const std::string* text = catalogue_.find(context, english)) return *text;
  reportMissing(Missing::kTranslation, context.empty()
                                           ? std::string(english)
                                           : std::string(context) + "|" + std::string(english));
  return std::string(english);
}

}  // namespace vantorra
