/*
 * Checks how sent mail is turned into archive text, read back from damaged text, kept on disk up
 * to a limit, and built from an outgoing mail. SentMailEntry links the two halves:
 * OutgoingMail::entry produces the escaped content that the archive stores and shownContent
 * decodes for display. The parsing tests work on strings alone, while the archive test uses a
 * temporary folder.
 */
#include "account/SentMailArchive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "account/OutgoingMail.h"
#include "core/state/Global.h"
#include "engine/FileUtils.h"
#include "support/TempDir.h"

namespace vantorra {
namespace {

std::string readAll(const std::string& path) {
  // Binary mode keeps the bytes exactly as written; a file that cannot be opened reads as an empty
  // string.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SentMailArchiveTest, TheFileIsTheCountThenThreeFieldsAnEntryNewestFirst) {
  // The times are twelve-digit numbers, too large for 32 bits.
  const std::vector<SentMailEntry> entries{{"준", "a%26b%2bc%25 안녕", 202612291530},
                                           {"all", "hello", 202612281200}};
  const std::string text = formatSentMail(entries);
  EXPECT_EQ(text, "2` 준` a%26b%2bc%25 안녕` 202612291530` all` hello` 202612281200");
  EXPECT_EQ(parseSentMail(text), entries);
  EXPECT_EQ(entries[0].shownContent(), "a&b+c% 안녕");
  // The archive's older entries, written before "%" was escaped, show as they were written.
  EXPECT_EQ((SentMailEntry{"x", "50% off %2x", 0}).shownContent(), "50% off %2x");
}

TEST(SentMailArchiveTest, ADamagedFileGivesTheWholeEntriesItHolds) {
  // The result is the number of whole groups of three fields, capped by a usable count. Six fields
  // after the count make two entries: a count of 3 still gives 2, a count of 1 gives 1, and "x" or
  // -4 sets no cap.
  struct Case {
    const char* text;
    std::size_t entries;
  } cases[] = {
      {"", 0},
      {"0", 0},
      {"3` a` b` 1` c` d` 2", 2},  // fewer entries than its count
      {"3` a` b` 1` c` d", 1},     // the last one cut short
      {"1` a` b` 1` c` d` 2", 1},  // more than its count
      {"x` a` b` 1` c` d` 2", 2},  // no count at all
      {"-4` a` b` 1", 1},          // a count that is no count
  };
  for (const Case& c : cases) EXPECT_EQ(parseSentMail(c.text).size(), c.entries) << c.text;
  // The time is read up to the first character that is not a digit.
  EXPECT_EQ(parseSentMail("1` a` b` 20261229xx")[0].sentAt, 20261229);
}

TEST(SentMailArchiveTest, ItKeepsTheNewestSixtyAndIsNamedAfterTheIdThroughTheFileNameMapping) {
  test::TempDir folder;
  // An ID that would climb out of the folder stays in it.
  const SentMailArchive archive(folder.path() + "/", "savedmail_", "../mina/x");
  // Had the slashes in the ID survived, the parent would be another folder.
  EXPECT_EQ(std::filesystem::path(archive.path()).parent_path(), folder.path());
  EXPECT_TRUE(archive.read().empty()) << "no file, no entries";

  // One more than the limit of 60, so entry 1 drops out and 61 down to 2 remain.
  for (int i = 1; i <= 61; ++i) {
    ASSERT_TRUE(archive.add({"Jun", std::to_string(i), 202601010000 + i}));
  }
  const std::vector<SentMailEntry> kept = archive.read();
  ASSERT_EQ(kept.size(), SentMailArchive::kLimit);
  EXPECT_EQ(kept.front().content, "61");
  EXPECT_EQ(kept.back().content, "2") << "the oldest went";
  EXPECT_TRUE(readAll(archive.path()).starts_with("60` Jun` 61` 202601010061` Jun` 60"));

  // Written whole through a temporary file: nothing is left beside it.
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1u);

  ASSERT_TRUE(archive.clear());
  EXPECT_FALSE(std::filesystem::exists(archive.path()));
  // Adding after clear() starts again from a count of 1, with none of the old entries returning.
  ASSERT_TRUE(archive.add({"Jun", "again", 1}));
  EXPECT_EQ(readAll(archive.path()), "1` Jun` again` 1");
}

TEST(OutgoingMailTest, TheRequestEscapesRecipientAndTextOnceAndTheArchiveKeepsWhatWasSent) {
  auto owned = std::make_unique<Global>();
  Global& g = *owned;
  g.userId = "mina";
  g.userPassword = "pw";
  g.nickname = "Mina";
  g.companyNames[0] = "Mina Air";
  g.serverNow = 20261229153045;
  // mailContent drops the backticks, which separate fields in the archive and would split the
  // entry.
  const OutgoingMail mail{"a+b", mailContent("a&b+c%`=` 안녕")};
  EXPECT_EQ(mail.content, "a&b+c%= 안녕");
  const Request request = mail.request(g, 3);
  EXPECT_EQ(request.path, "RU_Dodove/message/send_message_2.php");
  EXPECT_EQ(request.tag, 3);
  // Only "&", "+" and "%" are escaped here, while "=" and the space go as they are. Escaping twice
  // would turn "%26" into "%2526".
  EXPECT_EQ(*request.body,
            "userid=mina&passwd=pw&from_nickname=Mina&from_companyname=Mina Air"
            "&to_nickname=a%2bb&content=a%26b%2bc%25= 안녕");
  // The entry keeps the recipient unescaped but the content escaped, and its time is serverNow
  // without the seconds: 20261229153045 becomes 202612291530.
  EXPECT_EQ(mail.entry(g), (SentMailEntry{"a+b", "a%26b%2bc%25= 안녕", 202612291530}));
  // The third member marks alliance mail, which adds a field after the content; the ordinary
  // mail's body above ends at the content.
  const OutgoingMail alliance{"Jun", "hi", true};
  EXPECT_TRUE(alliance.request(g, 0).body->ends_with("&content=hi&alliance=1"));
}

}  // namespace
}  // namespace vantorra
