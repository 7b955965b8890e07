// Fails the build when a translator's catalogue lacks a text of the sources or changes its
// placeholders or line breaks; see CatalogueCheck.h.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "CatalogueCheck.h"

int main(int argc, char** argv) {
  CLI::App app{"Checks the translations of the game's texts"};
  std::string root, stamp, languageList;
  std::vector<std::string> templates;
  app.add_option("--catalogues", root, "folder of <folder>/<language>.po")->required();
  app.add_option("--languages", languageList, "languages every text needs, joined by commas")
      ->required();
  app.add_option("--stamp", stamp, "file written when every catalogue passes");
  // Not required: without templates only the sweep of the catalogue root can find problems.
  app.add_option("templates", templates, "extracted templates, one per folder (<folder>.pot)");
  // Returns from main itself with the parser's exit code, for bad arguments as well as for --help.
  CLI11_PARSE(app, argc, argv);

  std::vector<std::string> languages;
  std::stringstream list(languageList);
  // Names are taken as written, without trimming: "de, fr" would look for a file named " fr.po".
  for (std::string language; std::getline(list, language, ',');) languages.push_back(language);
  auto problems = vantorra::textcheck::checkCatalogues(templates, root, languages);
  for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
  // Leaves before the stamp is written, so a failed run neither creates nor renews it.
  if (!problems.empty()) {
    std::fprintf(stderr, "%zu translation problems\n", problems.size());
    return 1;
  }
  if (!stamp.empty()) std::ofstream(stamp) << "checked\n";
  return 0;
}
