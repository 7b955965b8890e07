/*
 * Checks that safeFileName turns a name of arbitrary bytes into a file name and that originalName
 * gets the same name back. A table fixes the spelling, and a larger set of names checks that no
 * two share a file.
 */
#include "core/protocol/SafeFileName.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

namespace vantorra {
namespace {

using namespace std::string_literals;

TEST(SafeFileName, OrdinaryNamesStayAndUnsafeBytesAreEscaped) {
  struct Case {
    std::string name;
    std::string file;
  };
  // A dot is escaped at the front alone, so ".." becomes "%2E.". The empty name becomes a lone
  // "%", which no other name can produce, since an escape has two hex digits after it.
  const Case cases[] = {
      {"Skyline Air", "Skyline Air"},
      {"서울항공", "서울항공"},
      {"北海道エア", "北海道エア"},
      {"Café & Co.", "Café & Co."},
      {"Jet-Set_2 (Ltd)", "Jet-Set_2 (Ltd)"},
      {"a..b", "a..b"},
      {"a/b", "a%2Fb"},
      {"../etc/passwd", "%2E.%2Fetc%2Fpasswd"},
      {".", "%2E"},
      {"..", "%2E."},
      {".hidden", "%2Ehidden"},
      {"back\\slash", "back%5Cslash"},
      {"100%", "100%25"},
      {"%2F", "%252F"},
      {"nul\0byte"s, "nul%00byte"},
      {"tab\tline\n", "tab%09line%0A"},
      {"\x7f", "%7F"},
      {"", "%"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(safeFileName(c.name), c.file) << c.name;
    EXPECT_EQ(originalName(c.file), c.name) << c.file;
  }
}

// Decoding accepts just what encoding would write: "%2f" has a lower-case digit, "%41" escapes a
// plain letter, and "a%2Eb" escapes a dot that is not in front.
TEST(SafeFileName, OnlyTheNamesOwnSpellingReadsBack) {
  for (const char* file : {"%2f", "a%", "a%2", "%ZZ", "a%2Eb", "%41", ".x", "a/b"}) {
    EXPECT_EQ(originalName(file), std::nullopt) << file;
  }
}

TEST(SafeFileName, DifferentNamesNeverMeetAndEveryNameReadsBack) {
  // Names built to collide with each other's escapes, then random bytes.
  std::vector<std::string> names = {"",    "%",   "%%",  "%25", "/",     "%2F",
                                    "%2f", ".",   "%2E", "..",  ".%2E",  "%2E.",
                                    "\0"s, "%00", "%",   "a/b", "a%2Fb", "a%252Fb"};
  // The fixed seed gives the same names on each run.
  std::mt19937 random(20240612);
  for (int i = 0; i < 2000; ++i) {
    std::string name(random() % 12, '\0');
    for (char& c : name) c = static_cast<char>(random() % 256);
    names.push_back(name);
  }
  // Repeated names are removed first, so a failed insert below means two different names met in
  // one file.
  std::set<std::string> distinctNames(names.begin(), names.end());
  std::set<std::string> files;
  for (const std::string& name : distinctNames) {
    std::string file = safeFileName(name);
    EXPECT_TRUE(files.insert(file).second) << file;
    EXPECT_FALSE(file.empty());
    EXPECT_NE(file.front(), '.');
    EXPECT_EQ(file.find('/'), std::string::npos);
    EXPECT_EQ(file.find('\0'), std::string::npos);
    EXPECT_EQ(originalName(file), name);
  }
}

}  // namespace
}  // namespace vantorra
