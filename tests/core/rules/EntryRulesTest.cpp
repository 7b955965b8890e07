/*
 * Pins down which characters two text checks let through and how the length of a UTF-8 string is
 * counted, by calling plain functions on literals with no shared state.
 */
#include <gtest/gtest.h>

#include "core/rules/EntryRules.h"

namespace vantorra {
namespace {

TEST(EntryRulesTest, IdsTakeLettersDigitsUnderscoresAndHyphensNamesAllButThreeMarks) {
  struct Case {
    const char* text;
    bool valid;   // checkValidString
    bool valid2;  // checkValidString2
  } cases[] = {
      {"", true, true},         {"Sky_Line-42", true, true}, {"sky line", false, true},
      {"a&b", false, false},    {"a+b", false, false},       {"a`b", false, false},
      {"münchen", false, true}, {"한글", false, true},       {"a.b", false, true},
      {"100%", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(checkValidString(c.text), c.valid) << c.text;
    EXPECT_EQ(checkValidString2(c.text), c.valid2) << c.text;
  }
}

TEST(EntryRulesTest, MailTextsCountCharactersNotBytes) {
  EXPECT_EQ(getStrlenUTF8(""), 0u);
  EXPECT_EQ(getStrlenUTF8("a&b+c%"), 6u);
  EXPECT_EQ(getStrlenUTF8("안녕하세요"), 5u);
  // Ten characters take 16 bytes here: the ü takes two, the aeroplane sign three and the departure
  // sign four.
  EXPECT_EQ(getStrlenUTF8("Zürich ✈ 🛫"), 10u);
}

}  // namespace
}  // namespace vantorra
