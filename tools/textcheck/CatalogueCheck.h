#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorra::textcheck {

// One text of a translation template or catalogue file.
struct Entry {
  std::string context;
  std::string english;
  std::string translation;  // the first form
  bool allFormsFilled = false;
  bool fuzzy = false;
  bool cFormat = false;
  bool obsolete = false;
  int line = 0;
};

struct CatalogueFile {
  std::string path;
  std::string language;        // from the header
  std::string charset;         // from the header
  std::vector<Entry> entries;  // without the header
};

// Reads a template or a translator's catalogue; nothing, after a problem is added, when the file
// cannot be read as one.
std::optional<CatalogueFile> readCatalogueFile(const std::string& path,
                                               std::vector<std::string>& problems);

// The C placeholders of a text in order, as written ("%s", "%d", "%1$s"); "%%" is none. A "%"
// that starts no placeholder leaves "%" in the list.
std::vector<std::string> placeholders(std::string_view text);

// What is wrong with one language's catalogue of a folder, measured against the folder's
// template: texts without a translation, translations to review, placeholders that differ in
// kind, number or order, line breaks lost or added, texts the sources no longer hold.
std::vector<std::string> checkCatalogue(const CatalogueFile& templateFile,
                                        const CatalogueFile& catalogue,
                                        const std::string& language);

// The whole check: each template (named after its folder, "core.pot") against
// <root>/<folder>/<language>.po for every language, and the same text translated alike in every
// folder of a language, since the game looks texts up in all of them at once.
std::vector<std::string> checkCatalogues(const std::vector<std::string>& templates,
                                         const std::string& root,
                                         const std::vector<std::string>& languages);

}  // namespace vantorra::textcheck
