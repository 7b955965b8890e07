/*
 * Turns the bytes of a compiled catalogue into a map from key to translation and looks texts up in
 * it. fromCompiled settles the byte order from the magic number, then reads every original and
 * translation through Reader, whose checks turn a read outside the bytes into nullopt. Keys in the
 * file have the form keyOf builds, which is what lets find match them.
 */
#include "core/text/Catalogue.h"

#include <cstdint>

namespace vantorra {

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kMagicSwapped = 0xde120495;
constexpr char kContextEnd = '\x04';

// Fields of the header, in 32-bit words.
constexpr std::size_t kRevisionField = 1;
constexpr std::size_t kCountField = 2;
constexpr std::size_t kOriginalsField = 3;
constexpr std::size_t kTranslationsField = 4;
// At least 28 bytes must be present, though only words 0 to 4 are read.
constexpr std::size_t kHeaderWords = 7;

class Reader {
 public:
  Reader(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

  std::optional<uint32_t> word(std::size_t offset) const {
    // The first test keeps the unsigned subtraction from wrapping; adding 4 to a huge offset
    // instead could overflow and pass.
    if (offset > bytes_.size() || bytes_.size() - offset < 4) return std::nullopt;
    // Putting the value together byte by byte makes it independent of the host's byte order and of
    // the word's alignment.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + offset);
    uint32_t v = swapped_
                     ? (uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3])
                     : (uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0]);
    return v;
  }

  // The string of a table entry (a length and an offset); the file ends each with a NUL.
  std::optional<std::string_view> string(std::size_t entryOffset) const {
    auto length = word(entryOffset);
    auto offset = word(entryOffset + 4);
    if (!length || !offset) return std::nullopt;
    // "<=" keeps room for the NUL: a string of length 5 at offset 100 needs 106 bytes, and with
    // 105 the test reads 5 <= 5 and refuses it.
    if (*offset > bytes_.size() || bytes_.size() - *offset <= *length) return std::nullopt;
    if (bytes_[*offset + *length] != '\0') return std::nullopt;
    return bytes_.substr(*offset, *length);
  }

 private:
  std::string_view bytes_;
  bool swapped_;
};

}  // namespace

std::optional<Catalogue> Catalogue::fromCompiled(std::string_view bytes) {
  if (bytes.size() < kHeaderWords * 4) return std::nullopt;
  // Read low byte first: bytes de 12 04 95 give kMagic, while 95 04 12 de give kMagicSwapped and
  // mean every word is stored high byte first.
  auto magic = Reader(bytes, false).word(0);
  const bool swapped = magic == kMagicSwapped;
  if (!swapped && magic != kMagic) return std::nullopt;
  Reader in(bytes, swapped);
  auto revision = in.word(kRevisionField * 4);
  auto count = in.word(kCountField * 4);
  auto originals = in.word(kOriginalsField * 4);
  auto translations = in.word(kTranslationsField * 4);
  // Major revisions 0 and 1 share the plain tables; 1 adds optional segments we need not read.
  if (!revision || (*revision >> 16) > 1 || !count || !originals || !translations)
    return std::nullopt;

  Catalogue catalogue;
  for (uint32_t i = 0; i < *count; ++i) {
    auto original = in.string(std::size_t{*originals} + std::size_t{i} * 8);
    auto translation = in.string(std::size_t{*translations} + std::size_t{i} * 8);
    // One bad entry rejects the whole catalogue, so a caller never gets a partly filled one.
    if (!original || !translation) return std::nullopt;
    // The empty original holds the file's header, not a text.
    if (original->empty()) continue;
    // A plural entry holds its forms after NULs; the game uses only the first.
    std::string_view key = original->substr(0, original->find('\0'));
    std::string_view text = translation->substr(0, translation->find('\0'));
    // Left out so that find returns null for an untranslated text instead of an empty string.
    if (text.empty()) continue;
    // The key goes in as stored, context included; emplace keeps the first of two entries with the
    // same key.
    catalogue.entries_.emplace(std::string(key), std::string(text));
  }
  return catalogue;
}

std::string Catalogue::keyOf(std::string_view context, std::string_view english) {
  std::string key;
  // keyOf("month", "May") gives "month\x04May", but an empty context gives plain "May" with no
  // separator, so the two never meet.
  if (!context.empty()) {
    key.reserve(context.size() + 1 + english.size());
    key.append(context);
    key.push_back(kContextEnd);
  }
  key.append(english);
  return key;
}

// The pointer leads into the map: a later add of the same key changes the text behind it, and it
// must not outlive the catalogue.
const std::string* Catalogue::find(std::string_view context, std::string_view english) const {
  auto it = entries_.find(keyOf(context, english));
  return it == entries_.end() ? nullptr : &it->second;
}

// Replaces an existing text, unlike merge, so the order of merges decides which catalogue wins.
void Catalogue::add(std::string_view context, std::string_view english, std::string translation) {
  entries_.insert_or_assign(keyOf(context, english), std::move(translation));
}

void Catalogue::merge(const Catalogue& other) {
  for (const auto& [key, text] : other.entries_) entries_.emplace(key, text);
}

}  // namespace vantorra
