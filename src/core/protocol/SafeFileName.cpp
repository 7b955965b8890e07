/*
 * Maps names to file names and back by escaping single bytes, so "A/B" becomes "A%2FB" and decodes
 * again.
 */
#include "core/protocol/SafeFileName.h"

namespace vantorra {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool needsEscape(unsigned char c, bool first) {
  return c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == '%' || (first && c == '.');
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;  // lower case never comes out of safeFileName
}

}  // namespace

std::string safeFileName(std::string_view name) {
  // Cannot clash with a real name, since a "%" in a name comes out as "%25".
  if (name.empty()) return "%";
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and fall under the
    // control-byte test.
    auto c = static_cast<unsigned char>(name[i]);
    if (needsEscape(c, i == 0)) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Decodes first, then encodes the result again and compares: "%41" decodes to "A", which is
// spelled "A", so it is refused.
std::optional<std::string> originalName(std::string_view fileName) {
  if (fileName == "%") return std::string();
  std::string name;
  for (std::size_t i = 0; i < fileName.size(); ++i) {
    char c = fileName[i];
    if (c != '%') {
      name += c;
      continue;
    }
    if (i + 2 >= fileName.size()) return std::nullopt;
    int high = hexValue(fileName[i + 1]), low = hexValue(fileName[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    name += static_cast<char>(high * 16 + low);
    i += 2;
  }
  // Only the canonical spelling of a name reads back: anything else names no company.
  if (safeFileName(name) != fileName) return std::nullopt;
  return name;
}

}  // namespace vantorra
