#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantorra {

class Global;

// One mail the player sent. The content is kept as the request carried it, "&" written "%26",
// "+" "%2b" and "%" "%25", without backticks; shownContent is the text as the player wrote it.
struct SentMailEntry {
  std::string recipient;
  std::string content;
  std::int64_t sentAt = 0;  // YYYYMMDDhhmm

  std::string shownContent() const;
  bool operator==(const SentMailEntry&) const = default;
};

// A file of the mail the player sent, newest first, at most kLimit entries: the count, then for
// each entry its recipient, content and date-time, each after the server's separator, with
// nothing after the last. Player mail and alliance mail each have their file, named after the
// user id through the one file-name mapping. The file is always replaced whole through a
// temporary file, so a write cut short leaves the old archive as it was.
class SentMailArchive {
 public:
  static constexpr std::size_t kLimit = 60;

  // The folder ends in "/".
  SentMailArchive(std::string folder, std::string_view prefix, std::string_view userId);
  // "savedmail_<id>.dat" and "savedalliancemail_<id>.dat" in the writable folder.
  static SentMailArchive playerMail(const Global& global);
  static SentMailArchive allianceMail(const Global& global);

  const std::string& path() const { return path_; }
  // Every whole entry the file holds, up to its count and kLimit; none when it is missing. A
  // damaged file gives what can be read of it.
  std::vector<SentMailEntry> read() const;
  // The entry on top, the oldest dropped beyond kLimit. False when the file could not be
  // written; the old file then stands.
  bool add(const SentMailEntry& entry) const;
  // The file made of these entries (the first kLimit of them).
  bool write(const std::vector<SentMailEntry>& entries) const;
  // The file without entries[row], which leaves the shown entries too once it is written.
  bool removeAt(std::vector<SentMailEntry>& entries, std::size_t row) const;
  // No file at all.
  bool clear() const;

 private:
  std::string path_;
};

// The archive's text and its reading, apart from the file.
std::string formatSentMail(const std::vector<SentMailEntry>& entries);
std::vector<SentMailEntry> parseSentMail(std::string_view text);

}  // namespace vantorra
