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

}  // namespace
}  // namespace vantorra
