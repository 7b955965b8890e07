/*
 * Checks how a server reply becomes values: the cut into tokens, the verdict by status word, and
 * the typed reads. The tests are mostly tables of literal replies run through one loop that prints
 * the failing case. ReplyReader walks a token list from the front and stays failed after the first
 * bad read, so the tests pin the position of that read as well as the values.
 */
#include "core/protocol/Reply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/protocol/ReplyReader.h"

namespace vantorra {
namespace {

using Tokens = std::vector<std::string_view>;

// A separator is a backtick directly followed by a blank, and n separators give n + 1 tokens. So
// the empty reply is one empty token, and "a` ` ` " with three separators is "a" and three empty
// ones.
TEST(SplitReply, CutsAtEveryBacktickBlank) {
  struct Case {
    std::string_view reply;
    Tokens tokens;
  };
  const Case cases[] = {
      {"a` b` ok", {"a", "b", "ok"}},
      {"check_server_ok", {"check_server_ok"}},
      {"", {""}},
      {"load_ok` ", {"load_ok", ""}},
      {"` ", {"", ""}},
      {"a` ` b", {"a", "", "b"}},
      {"a``  b", {"a`", " b"}},  // the first backtick is text, the second starts the cut
      {"a `b", {"a `b"}},        // blank then backtick is no separator
      {"a`b` c", {"a`b", "c"}},
      {"a` ` ` ", {"a", "", "", ""}},
      {"Sky`` Air` ok", {"Sky`", "Air", "ok"}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitReply(c.reply), c.tokens) << '"' << c.reply << '"';
}

// The overload with an output list adds to it without clearing, so a caller that reuses a list has
// to empty it first.
TEST(SplitReply, AppendsToWhatIsThere) {
  Tokens tokens{"x"};
  splitReply(tokens, "a` b");
  EXPECT_EQ(tokens, (Tokens{"x", "a", "b"}));
}

// Success needs the last token to be exactly the status word, whatever comes before it. Failing
// that, the start of the reply counts: the ten characters "Sorry. Now", in that upper and lower
// case, are enough for kTurnoverRunning.
TEST(ReplyRule, StatusWordThenTurnChangeThenUnexpected) {
  struct Case {
    std::string_view reply;
    ReplyStatus status;
  };
  const Case cases[] = {
      {"5` 7` add_route_ok", ReplyStatus::kSuccess},
      {"add_route_ok", ReplyStatus::kSuccess},
      {"add_route_ok` ", ReplyStatus::kUnexpected},  // the status word is the empty last token
      {"add_route_ok` 5", ReplyStatus::kUnexpected},
      {"Sorry. Now the turn over process is on going.", ReplyStatus::kTurnoverRunning},
      {"Sorry. Now", ReplyStatus::kTurnoverRunning},
      {"Sorry. No", ReplyStatus::kUnexpected},  // nine characters of it
      {"Sorry. Nob", ReplyStatus::kUnexpected},
      {"sorry. now the turn", ReplyStatus::kUnexpected},
      {"", ReplyStatus::kUnexpected},
      {"<html>Internal Server Error</html>", ReplyStatus::kUnexpected},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(classifyReply(c.reply, "add_route_ok"), c.status) << '"' << c.reply << '"';
  }
  EXPECT_EQ(bracketed("Sorry. No"), "[Sorry. No]");
  EXPECT_EQ(bracketed("5` 7` load_ok` ", 104), "[5` 7` load_ok` :104]");
  EXPECT_EQ(bracketed("", 101), "[:101]");
}

TEST(ReplyReader, NumbersReadAsTheCLibraryReadsThem) {
  // A number is read as far as its digits go: "-7x" gives -7, "3.7" gives 3 and "abc" gives 0, and
  // none of these fails the reader. 2147483648 is one above the 32-bit range and is held at
  // 2147483647.
  Tokens tokens{"42", "abc", "-7x", " 12", "3.7", "9999999999", "0.82", "2147483648"};
  ReplyReader r(tokens);
  EXPECT_EQ(r.int32(), 42);
  EXPECT_EQ(r.int32(), 0);
  EXPECT_EQ(r.int32(), -7);
  EXPECT_EQ(r.int32(), 12);
  EXPECT_EQ(r.int32(), 3);
  EXPECT_EQ(r.int64(), 9999999999);
  EXPECT_EQ(r.real(), 0.82f);
  EXPECT_EQ(r.int32(), 2147483647);
  EXPECT_TRUE(r.finished());
  // Past the end: 0 and a failed reader, which stays failed.
  EXPECT_EQ(r.int32(), 0);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.failedAt(), tokens.size());
}

TEST(ReplyReader, CheckedReadsFailTheWholeReader) {
  struct Case {
    const char* name;
    Tokens tokens;
    bool (*read)(ReplyReader&);
    bool ok;
  };
  // The lambdas capture nothing, so they convert to the plain function pointer in Case. Their
  // result is ignored below; the verdict comes from ok().
  auto index3 = [](ReplyReader& r) { return r.index(3) >= 0; };
  // A count of records of 2 tokens each, at most 2 of them.
  auto count2 = [](ReplyReader& r) { return r.count(2, 2) >= 0; };
  auto date = [](ReplyReader& r) { return r.dateTime() != 0; };
  auto dateOrNone = [](ReplyReader& r) { return r.dateTimeOrNone() >= 0; };
  auto speed = [](ReplyReader& r) { return r.speed() >= 0; };
  // count2 wants two tokens per record: a count of 2 passes with four tokens behind it and fails
  // with three, though 2 is within the limit. The two date reads part at "0", which dateTime
  // refuses and dateTimeOrNone accepts.
  const Case cases[] = {
      {"index at the start", {"0"}, index3, true},
      {"index at the end", {"2"}, index3, true},
      {"index one past", {"3"}, index3, false},
      {"negative index", {"-1"}, index3, false},
      {"index of no number reads 0", {"x"}, index3, true},
      {"count that fits", {"2", "a", "b", "c", "d"}, count2, true},
      {"count of none", {"0"}, count2, true},
      {"count above its limit", {"3", "a", "b", "c", "d", "e", "f"}, count2, false},
      {"count beyond the tokens", {"2", "a", "b", "c"}, count2, false},
      {"negative count", {"-1"}, count2, false},
      {"date", {"20240229235959"}, date, true},
      {"29 February of a common year", {"20230229120000"}, date, false},
      {"day 31 of June", {"20240631120000"}, date, false},
      {"month 13", {"20241301000000"}, date, false},
      {"hour 24", {"20240101240000"}, date, false},
      {"second 60", {"20240101235960"}, date, false},
      {"zero is no date", {"0"}, date, false},
      {"negative", {"-20240101000000"}, date, false},
      {"zero as none", {"0"}, dateOrNone, true},
      {"a date or none", {"19600101000000"}, dateOrNone, true},
      {"day 0", {"20240100120000"}, dateOrNone, false},
      {"speed", {"0.82"}, speed, true},
      {"speed 0", {"0"}, speed, false},
      {"negative speed", {"-0.8"}, speed, false},
      {"speed of no number", {"fast"}, speed, false},
      {"endless speed", {"inf"}, speed, false},
      {"speed nan", {"nan"}, speed, false},
  };
  for (const Case& c : cases) {
    ReplyReader r(c.tokens);
    c.read(r);
    EXPECT_EQ(r.ok(), c.ok) << c.name;
    if (!c.ok) {
      EXPECT_EQ(r.failedAt(), 0u) << c.name;
      // Nothing more is read once the reader has failed.
      EXPECT_EQ(r.int32(), 0) << c.name;
      EXPECT_EQ(r.text(), "") << c.name;
    }
  }
}

TEST(ReplyReader, CutCountKeepsWhatFitsAndReportsTheSurplus) {
  Tokens tokens{"3", "a", "b", "c"};
  ReplyReader r(tokens);
  std::int32_t surplus = -1;
  // Three records are announced and two fit, so 2 is returned and 1 is left for the caller to
  // skip. The surplus must still be in the reply: below, 3 is followed by two tokens and the read
  // fails.
  EXPECT_EQ(r.countCutTo(2, 1, surplus), 2);
  EXPECT_EQ(surplus, 1);
  EXPECT_TRUE(r.ok());
  Tokens tooFew{"3", "a", "b"};
  ReplyReader cut(tooFew);
  cut.countCutTo(2, 1, surplus);
  EXPECT_FALSE(cut.ok());
}

}  // namespace
}  // namespace vantorra
