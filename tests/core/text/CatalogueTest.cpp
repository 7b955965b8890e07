/*
 * Builds compiled gettext catalogues in memory and checks that Catalogue reads them in either byte
 * order and refuses damaged ones. compiled() lays out the bytes from kEntries, and the damage test
 * patches words at fixed offsets in that layout.
 */
#include "core/text/Catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vantorra {
namespace {

// A compiled catalogue as the tools write it: header, the two tables, then the strings.
std::string compiled(const std::vector<std::pair<std::string, std::string>>& entries,
                     bool bigEndian = false) {
  std::string out;
  auto word = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      int shift = bigEndian ? 24 - 8 * i : 8 * i;
      out.push_back(static_cast<char>((v >> shift) & 0xff));
    }
  };
  const auto n = static_cast<uint32_t>(entries.size());
  // The header is seven words, 28 bytes, and a table row is a length and an offset, 8 bytes. With
  // four entries the translations start at 60 and the strings at 92.
  const uint32_t originals = 28, translations = originals + 8 * n;
  uint32_t at = translations + 8 * n;
  word(0x950412de);
  word(0);
  word(n);
  word(originals);
  word(translations);
  word(0);
  word(0);
  std::string strings;
  // Writes both tables first and gathers the strings aside, with one running offset across both
  // sides. The stored length leaves out the closing NUL, but the offset has to step over it, hence
  // the + 1.
  for (int side = 0; side < 2; ++side) {
    for (const auto& entry : entries) {
      const std::string& s = side == 0 ? entry.first : entry.second;
      word(static_cast<uint32_t>(s.size()));
      word(at);
      at += static_cast<uint32_t>(s.size()) + 1;
      strings += s;
      strings.push_back('\0');
    }
  }
  return out + strings;
}

// Byte 4 joins context and text, and a NUL separates singular from plural. The explicit lengths
// are needed because a plain literal would stop at that NUL: 5 + 1 + 6 = 12 and 8 + 1 + 9 = 18.
// The originals are in ascending order, as the format asks.
const std::vector<std::pair<std::string, std::string>> kEntries{
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"Fuel", "Treibstoff"},
    {std::string("month\x04May"), "Mai"},
    {std::string("plane\0planes", 12), std::string("Flugzeug\0Flugzeuge", 18)},
};

TEST(CatalogueTest, ReadsBothByteOrders) {
  for (bool bigEndian : {false, true}) {
    auto catalogue = Catalogue::fromCompiled(compiled(kEntries, bigEndian));
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->size(), 3u);  // the header is no text
    EXPECT_EQ(*catalogue->find("", "Fuel"), "Treibstoff");
    EXPECT_EQ(*catalogue->find("month", "May"), "Mai");
    EXPECT_EQ(catalogue->find("", "May"), nullptr);
    EXPECT_EQ(*catalogue->find("", "plane"), "Flugzeug");
  }
}

TEST(CatalogueTest, RefusesDamagedFiles) {
  const std::string good = compiled(kEntries);
  // Overwrites one word of a valid little-endian catalogue. Offset 4 is the revision, 8 the count,
  // 28 the first original's length and 32 its position.
  auto withWord = [&](std::size_t offset, uint32_t v) {
    std::string bytes = good;
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((v >> (8 * i)) & 0xff);
    return bytes;
  };
  const std::vector<std::pair<const char*, std::string>> cases{
      {"empty", ""},
      {"cut in the header", good.substr(0, 20)},
      {"cut in the strings", good.substr(0, good.size() - 3)},
      {"not a catalogue", "\x12\x34\x56\x78" + good.substr(4)},
      {"unknown revision", withWord(4, 2u << 16)},
      {"count beyond the file", withWord(8, 1000)},
      {"string offset beyond the file", withWord(28 + 4, 1u << 30)},
      {"string length beyond the file", withWord(28, 1u << 30)},
  };
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(Catalogue::fromCompiled(bytes)) << name;
}

}  // namespace
}  // namespace vantorra
