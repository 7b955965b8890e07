/*
 * Runs the catalogue checker on small catalogues written to a temporary folder, both as a function
 * and as the program the build calls. Most tests start from a complete German catalogue, damage
 * one place by text replacement and look for a fragment of the expected problem in the joined
 * report. The folder layout carries meaning: the texts of core.pot are looked up in
 * po/core/<language>.po, so the template's name selects the folder.
 */
#include "CatalogueCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace vantorra {
namespace {

using textcheck::checkCatalogues;
using textcheck::placeholders;

// The entries cover the kinds of text the checker treats differently: a format with four
// placeholders, a text of two lines, a percent sign that is no format, and a text with a context.
const char* kTemplate = R"(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

#, c-format
msgid "Held in %s, %s in %s %d."
msgstr ""

msgid ""
"Line one\n"
"Line two"
msgstr ""

#, no-c-format
msgid "Up to 40% of the fleet."
msgstr ""

msgctxt "month"
msgid "May"
msgstr ""
)";

// Has to translate each text of kTemplate, because the "complete" case expects an empty problem
// list. The cases replace exact pieces of it, so rewording a line here means changing their search
// strings as well.
const char* kGerman = R"(msgid ""
msgstr ""
"Language: de\n"
"Content-Type: text/plain; charset=UTF-8\n"

#, c-format
msgid "Held in %s, %s in %s %d."
msgstr "In %s, %s im %s %d."

msgid ""
"Line one\n"
"Line two"
msgstr ""
"Zeile eins\n"
"Zeile zwei"

#, no-c-format
msgid "Up to 40% of the fleet."
msgstr "Bis zu 40% der Flotte."

msgctxt "month"
msgid "May"
msgstr "Mai"
)";

// The temporary stream is closed at the end of its statement, so the text is in the file before a
// checker opens it. An existing file is overwritten.
void write(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path) << text;
}

// Changes the first occurrence only. If the piece is not found, the test fails and names it;
// otherwise a case could go on with an undamaged catalogue unnoticed.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::string joined(const std::vector<std::string>& problems) {
  std::string out;
  for (const auto& p : problems) out += p + "\n";
  return out;
}

class CatalogueCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { write(dir_.file("core.pot"), kTemplate); }
  // Writes the German file anew on each call, so one case's damage does not reach the next. For
  // other languages in the list no file is written.
  std::vector<std::string> check(const std::string& german,
                                 const std::vector<std::string>& languages = {"de"}) {
    write(dir_.file("po/core/de.po"), german);
    return checkCatalogues({dir_.file("core.pot")}, dir_.file("po"), languages);
  }
  test::TempDir dir_;
};

TEST_F(CatalogueCheckTest, FindsWhatABrokenCatalogueGetsWrong) {
  struct Case {
    const char* name;
    std::string catalogue;
    const char* problem;  // empty: none
  };
  // The flag belongs to the entry that follows it, so it has to stand before msgctxt, the entry's
  // first line.
  const std::string fuzzy = replaced(kGerman, "msgctxt \"month\"", "#, fuzzy\nmsgctxt \"month\"");
  // Placeholders must match in order and spelling, not just in number: the swapped case has the
  // same four, and the numbered case is refused although it would fetch the same arguments.
  const std::vector<Case> cases{
      {"complete", kGerman, ""},
      {"text left out", replaced(kGerman, "msgctxt \"month\"\nmsgid \"May\"\nmsgstr \"Mai\"\n", ""),
       "\"May\": no translation"},
      {"empty translation", replaced(kGerman, "msgstr \"Mai\"", "msgstr \"\""), "no translation"},
      {"placeholders swapped", replaced(kGerman, "In %s, %s im %s %d.", "Im %d in %s, %s, %s."),
       "placeholders %d %s %s %s where the English has %s %s %s %d"},
      {"placeholder dropped", replaced(kGerman, "In %s, %s im %s %d.", "In %s im %s %d."),
       "placeholders"},
      {"numbered placeholders",
       replaced(kGerman, "In %s, %s im %s %d.", "In %1$s, %2$s im %3$s %4$d."), "placeholders"},
      {"line break lost", replaced(kGerman, "\"Zeile eins\\n\"", "\"Zeile eins \""),
       "0 line breaks where the English has 1"},
      {"percent sign lost", replaced(kGerman, "40% der", "40 Prozent der"),
       "holds 0 percent signs"},
      {"marked fuzzy", fuzzy, "fuzzy"},
      {"context lost", replaced(kGerman, "msgctxt \"month\"\n", ""), "no longer in the sources"},
      {"stale text", std::string(kGerman) + "\nmsgid \"Gone\"\nmsgstr \"Weg\"\n",
       "\"Gone\": no longer in the sources"},
      {"other language", replaced(kGerman, "Language: de", "Language: fr"), "language \"fr\""},
      {"unreadable", replaced(kGerman, "msgstr \"Mai\"", "msgstr Mai"), "cannot be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto problems = check(c.catalogue);
    if (*c.problem == '\0') {
      EXPECT_TRUE(problems.empty()) << joined(problems);
    } else {
      // Shows that the expected problem is in the report, not that it is the only one. The
      // "complete" case is stricter and accepts none.
      EXPECT_NE(joined(problems).find(c.problem), std::string::npos) << joined(problems);
    }
  }
}

TEST_F(CatalogueCheckTest, EveryLanguageNeedsItsCatalogueAndOneTranslationPerText) {
  EXPECT_NE(joined(check(kGerman, {"de", "ja"})).find("po/core/ja.po: missing"), std::string::npos);

  // Another folder with the same text, translated otherwise.
  write(dir_.file("fleet.pot"), kTemplate);
  // The English text "May" is now "Mai" in core and "Mai." in fleet, which the checker reports
  // across folders.
  write(dir_.file("po/fleet/de.po"), replaced(kGerman, "msgstr \"Mai\"", "msgstr \"Mai.\""));
  auto problems =
      checkCatalogues({dir_.file("core.pot"), dir_.file("fleet.pot")}, dir_.file("po"), {"de"});
  EXPECT_NE(joined(problems).find("translated otherwise"), std::string::npos) << joined(problems);

  // A catalogue without texts in the sources, and a language the game does not have.
  write(dir_.file("po/routes/de.po"), kGerman);
  write(dir_.file("po/core/fr.po"), kGerman);
  // Passes core.pot alone, so po/routes has no template, and French is not in the language list.
  // The fleet folder is still there from above, but the checks look for routes and fr.po.
  problems = checkCatalogues({dir_.file("core.pot")}, dir_.file("po"), {"de"});
  EXPECT_NE(joined(problems).find("routes: no sources"), std::string::npos) << joined(problems);
  EXPECT_NE(joined(problems).find("fr.po: not a language"), std::string::npos) << joined(problems);
}

// The build runs the program: it must fail on a broken catalogue and leave no stamp.
TEST_F(CatalogueCheckTest, ProgramFailsTheBuildOnAProblem) {
  const std::string stamp = dir_.file("checked.stamp");
  auto run = [&](const std::string& german) {
    write(dir_.file("po/core/de.po"), german);
    // Removes the stamp of the run before, so that its presence afterwards speaks for this run
    // alone.
    std::filesystem::remove(stamp);
    std::string command = std::string("'") + VANTORRA_TEXTCHECK + "' --catalogues '" +
                          dir_.file("po") + "' --languages de --stamp '" + stamp + "' '" +
                          dir_.file("core.pot") + "' 2>/dev/null";
    // The form of the returned status depends on the platform, so the checks only tell zero from
    // non-zero.
    return std::system(command.c_str());
  };
  EXPECT_EQ(run(kGerman), 0);
  EXPECT_TRUE(std::filesystem::exists(stamp));
  EXPECT_NE(run(replaced(kGerman, "In %s, %s im %s %d.", "In %s im %s %d.")), 0);
  EXPECT_FALSE(std::filesystem::exists(stamp));
}

TEST(PlaceholdersTest, ReadsCFormats) {
  using List = std::vector<std::string>;
  // "%%" yields nothing, and "%*d" is one entry although it takes two arguments. In "40% of" the
  // space is a flag and "o" the conversion. A "%" without a valid conversion after it is listed
  // alone, as in "10%. next", where ". " completes none.
  const std::vector<std::pair<const char*, List>> cases{
      {"no format", {}},
      {"%s, %s in %s %d.", {"%s", "%s", "%s", "%d"}},
      {"100%% sure", {}},
      {"%-5d|%05.2f|%ld|%*d", {"%-5d", "%05.2f", "%ld", "%*d"}},
      {"%2$s %1$s", {"%2$s", "%1$s"}},
      {"40% of total", {"% o"}},  // a valid conversion: why such texts are marked plain
      {"ends in 50%", {"%"}},
      {"10%. next", {"%"}},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(placeholders(text), want) << text;
}

}  // namespace
}  // namespace vantorra
