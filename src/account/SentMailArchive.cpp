/*
 * Keeps sent mail in text files, which formatSentMail and parseSentMail convert from and to lists
 * of entries. add and removeAt change a whole list in memory and rewrite the file from it; no list
 * is cached between calls. Contents stay encoded in the file and in the entries, and only
 * shownContent decodes them.
 */
#include "account/SentMailArchive.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "core/protocol/FormBody.h"
#include "core/protocol/Reply.h"
#include "core/protocol/SafeFileName.h"
#include "core/state/Global.h"
#include "core/state/LeadingNumber.h"
#include "engine/FileUtils.h"

namespace vantorra {
namespace {

constexpr std::size_t kFieldsPerEntry = 3;

bool startsWithDigit(std::string_view token) {
  return !token.empty() && token[0] >= '0' && token[0] <= '9';
}

}  // namespace

std::string SentMailEntry::shownContent() const {
  return unescapeFormValue(content);
}

std::string formatSentMail(const std::vector<SentMailEntry>& entries) {
  const std::size_t count = std::min(entries.size(), SentMailArchive::kLimit);
  std::string text = fmt::format("{}", count);
  for (std::size_t i = 0; i < count; ++i) {
    const SentMailEntry& entry = entries[i];
    // The separator goes before each field, so an empty list gives just "0". Fields are written as
    // they are and must not contain the separator.
    fmt::format_to(std::back_inserter(text), "{0}{1}{0}{2}{0}{3}", kReplySeparator, entry.recipient,
                   entry.content, entry.sentAt);
  }
  return text;
}

// A count that is not a number, or larger than the entries that follow, gives the whole entries
// there are.
std::vector<SentMailEntry> parseSentMail(std::string_view text) {
  std::vector<SentMailEntry> entries;
  if (text.empty()) return entries;
  std::vector<std::string_view> tokens;
  splitReply(tokens, text);
  // The first token is the count. With 8 tokens, (8 - 1) / 3 gives 2 whole entries and the odd
  // last token is dropped.
  const std::size_t whole = (tokens.size() - 1) / kFieldsPerEntry;
  std::size_t take = std::min(whole, SentMailArchive::kLimit);
  if (startsWithDigit(tokens[0])) {
    take = std::min(take, static_cast<std::size_t>(leadingInt64(tokens[0])));
  }
  for (std::size_t i = 0; i < take; ++i) {
    const std::size_t at = kFieldsPerEntry * i + 1;
    entries.push_back(
        {std::string(tokens[at]), std::string(tokens[at + 1]), leadingInt64(tokens[at + 2])});
  }
  return entries;
}

SentMailArchive::SentMailArchive(std::string folder, std::string_view prefix,
                                 std::string_view userId)
    : path_(std::move(folder) + std::string(prefix) + safeFileName(userId) + ".dat") {}

SentMailArchive SentMailArchive::playerMail(const Global& global) {
  return SentMailArchive(FileUtils::instance().writablePath(), "savedmail_", global.userId);
}

SentMailArchive SentMailArchive::allianceMail(const Global& global) {
  return SentMailArchive(FileUtils::instance().writablePath(), "savedalliancemail_", global.userId);
}

std::vector<SentMailEntry> SentMailArchive::read() const {
  std::string text;
  if (!FileUtils::instance().readFile(path_, text)) return {};
  return parseSentMail(text);
}

bool SentMailArchive::add(const SentMailEntry& entry) const {
  std::vector<SentMailEntry> entries = read();
  // Makes room for the new entry: 60 entries are cut to 59, and the insert brings them back to 60.
  if (entries.size() >= kLimit) entries.resize(kLimit - 1);
  entries.insert(entries.begin(), entry);
  return write(entries);
}

bool SentMailArchive::write(const std::vector<SentMailEntry>& entries) const {
  return FileUtils::writeFileAtomically(path_, formatSentMail(entries));
}

bool SentMailArchive::removeAt(std::vector<SentMailEntry>& entries, std::size_t row) const {
  if (row >= entries.size()) return false;
  // Works on a copy, so a failed write leaves the caller's entries as they were. The file is
  // rebuilt from these entries without being read again, so they must be the whole archive.
  std::vector<SentMailEntry> remaining = entries;
  remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(row));
  if (!write(remaining)) return false;
  entries = std::move(remaining);
  return true;
}

bool SentMailArchive::clear() const {
  // Removing a missing file fails, but nothing is left to clear then, so that counts as success.
  return std::remove(path_.c_str()) == 0 || !FileUtils::instance().exists(path_);
}

}  // namespace vantorra
