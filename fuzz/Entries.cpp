/*
 * Each entry point turns raw fuzz bytes into input for one of the game's parsers and returns false
 * when a property that must hold for whatever input is broken. Input that a parser properly
 * refuses counts as a pass. The property list and sent mail checks go through text and back, the
 * download check compares state before and after a refusal, and the reply check drives a cursor
 * step by step. Only downloadReply keeps state between calls.
 */
#include "Entries.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "account/SentMailArchive.h"
#include "core/protocol/Reply.h"
#include "core/protocol/ReplyReader.h"
#include "core/protocol/UserData.h"
#include "core/state/Global.h"
#include "engine/PropertyList.h"
#include "support/GlobalSnapshot.h"

namespace vantorra::fuzz {
namespace {

// Borrows the bytes without copying, so the view is valid only while the input is.
std::string_view asText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A value that cannot stand for itself in the XML form: a real that is not a number never
// equals its copy.
bool comparable(const PlistValue& value) {
  // Containers are searched recursively, because one NaN at any depth makes the whole tree unequal
  // to its copy. Empty containers are comparable.
  switch (value.type()) {
    case PlistValue::Type::kReal:
      return !std::isnan(value.asReal());
    case PlistValue::Type::kArray:
      return std::all_of(value.asArray().begin(), value.asArray().end(), comparable);
    case PlistValue::Type::kDict:
      return std::all_of(value.asDict().begin(), value.asDict().end(),
                         [](const auto& entry) { return comparable(entry.second); });
    default:
      return true;
  }
}

}  // namespace

// An empty input has no byte to pick a tag with, so it passes untested. A first byte of 9 gives
// 101 + 9 % 7 = 103.
bool downloadReply(std::span<const std::uint8_t> input) {
  if (input.empty()) return true;
  const int tag = kFirstUserDataTag + input[0] % (kLastUserDataTag - kFirstUserDataTag + 1);
  // Each input meets a fresh state, so that a finding replays from its file alone. A refused
  // reply leaves it fresh, which is what is checked; only an applied one needs a new state.
  static std::unique_ptr<Global> global = std::make_unique<Global>();
  // Taken once, right after the first Global is made, and again whenever that object is replaced,
  // so a refusal is compared with the state it started from.
  static test::Snapshot fresh(*global);
  UserDataOutcome outcome = applyUserData(*global, tag, asText(input.subspan(1)));
  if (outcome.applied) {
    global = std::make_unique<Global>();
    fresh = test::Snapshot(*global);
    return true;
  }
  return fresh.matches(*global);
}

bool propertyList(std::span<const std::uint8_t> input) {
  std::optional<PlistValue> read = PropertyList::parse(asText(input));
  if (!read) return true;
  // The writer's own output must parse even when the tree holds a NaN; only the equality test
  // below is waived then.
  std::optional<PlistValue> again = PropertyList::parse(PropertyList::toXml(*read));
  if (!again) return false;
  return !comparable(*read) || *again == *read;
}

bool sentMail(std::span<const std::uint8_t> input) {
  std::vector<SentMailEntry> read = parseSentMail(asText(input));
  if (read.size() > SentMailArchive::kLimit) return false;
  // Compares entries, not text, so the input may be laid out differently from what formatSentMail
  // writes.
  return parseSentMail(formatSentMail(read)) == read;
}

bool replyReader(std::span<const std::uint8_t> input) {
  // The newline is sought only in the first 32 bytes; if none is there, the program is all of
  // them. One byte after the program is skipped either way, so "ab\nX" gives program "ab" and
  // reply "X", and the clamp to input.size() keeps subspan in range when nothing follows.
  std::size_t programLength = std::min<std::size_t>(input.size(), 32);
  auto newline =
      std::find(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(programLength),
                std::uint8_t{'\n'});
  programLength = static_cast<std::size_t>(newline - input.begin());
  std::span<const std::uint8_t> program = input.first(programLength);
  std::string_view reply = asText(input.subspan(std::min(input.size(), programLength + 1)));

  std::vector<std::string_view> tokens = splitReply(reply);
  // Even an empty reply must split into at least one token.
  if (tokens.empty()) return false;
  // The tokens joined again by the separator are the reply, none of them holds a separator.
  std::string joined;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (i > 0) joined += kReplySeparator;
    if (tokens[i].find(kReplySeparator) != std::string_view::npos) return false;
    joined += tokens[i];
  }
  if (joined != reply) return false;

  ReplyReader reader(tokens);
  bool failed = false;
  for (std::uint8_t step : program) {
    // The high four bits are the argument and the low four choose the read: 0x37 calls index(3),
    // which may yield only 0 to 2.
    const std::size_t size = step / 16;
    const std::size_t before = reader.position();
    bool wasOk = reader.ok();
    switch (step % 16) {
      // The values of these plain reads are dropped; they are judged only by the cursor checks
      // after the switch.
      case 0:
        reader.int32();
        break;
      case 1:
        reader.int64();
        break;
      case 2:
        reader.real();
        break;
      case 3:
        reader.real64();
        break;
      case 4:
        reader.text();
        break;
      case 5:
        reader.skip(size);
        break;
      case 6: {
        std::int32_t low = -static_cast<std::int32_t>(size);
        std::int32_t value = reader.int32Within(low, static_cast<std::int32_t>(size));
        if (reader.ok() && (value < low || value > static_cast<std::int32_t>(size))) return false;
        break;
      }
      case 7: {
        // With size 0 no index is valid, so a read that succeeds is itself a failure.
        std::int32_t value = reader.index(size);
        if (reader.ok() && (value < 0 || static_cast<std::size_t>(value) >= size)) return false;
        break;
      }
      case 8: {
        // One to four tokens per record. Size 6 gives 3 per record, so a count of 2 is accepted
        // only if at least 6 tokens remain after the count itself.
        std::size_t perRecord = size % 4 + 1;
        std::int32_t value = reader.count(size, perRecord);
        if (reader.ok() && (value < 0 || static_cast<std::size_t>(value) > size ||
                            static_cast<std::size_t>(value) * perRecord > reader.remaining()))
          return false;
        break;
      }
      case 9: {
        std::int32_t surplus = 0;
        // The kept count obeys the limit, while kept and surplus records together must still fit
        // in the tokens left.
        std::int32_t value = reader.countCutTo(size, 1, surplus);
        if (reader.ok() && (value < 0 || surplus < 0 || static_cast<std::size_t>(value) > size ||
                            static_cast<std::size_t>(value) + static_cast<std::size_t>(surplus) >
                                reader.remaining()))
          return false;
        break;
      }
      case 10: {
        DateTime value = reader.dateTime();
        if (reader.ok() && !isCalendarDateTime(value)) return false;
        break;
      }
      case 11: {
        DateTime value = reader.dateTimeOrNone();
        if (reader.ok() && value != 0 && !isCalendarDateTime(value)) return false;
        break;
      }
      case 12: {
        float value = reader.speed();
        // Written as a negation so that NaN, which fails every comparison, is caught too.
        if (reader.ok() && !(value > 0 && std::isfinite(value))) return false;
        break;
      }
      default:
        // Low bits 13 to 15 force a failure, so the steps after it test a reader that has already
        // failed.
        reader.fail();
        break;
    }
    // Equality is allowed: it means every token has been consumed.
    if (reader.position() > tokens.size()) return false;
    // A failed reader stays failed and stands still.
    if (!wasOk && (reader.ok() || reader.position() != before)) return false;
    if (reader.finished() && reader.remaining() != 0) return false;
    failed = failed || !reader.ok();
  }
  // The reader must end failed exactly when some step saw it fail. With an empty program this
  // requires that a new reader starts out ok.
  return failed != reader.ok();
}

}  // namespace vantorra::fuzz
