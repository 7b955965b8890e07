/*
 * Moves whole files in and out as byte strings, finds a picture's pixel size from its header
 * bytes, and turns bytes or text into forms an SVG can hold. Picture paths go through readFile, so
 * its exception also reaches callers of pictureSize and dataUri.
 */
#include "Files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vantorra::art {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  // Flushing pushes out the buffered bytes, so a late write error is caught here; a failed open
  // surfaces here too, as the stream stays failed.
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

PixelSize pictureSize(const std::string& path) {
  std::string bytes = readFile(path);
  auto byte = [&](size_t at) {
    return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
  };
  auto big = [&](size_t at, int count) {
    int v = 0;
    for (int i = 0; i < count; ++i) v = v << 8 | byte(at + i);
    return v;
  };
  if (bytes.size() >= 24 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 &&
      bytes.compare(12, 4, "IHDR") == 0)
    return {big(16, 4), big(20, 4)};
  // JPEG: walk the segments to the frame header.
  if (byte(0) == 0xFF && byte(1) == 0xD8) {
    for (size_t at = 2; at + 9 < bytes.size();) {
      if (byte(at) != 0xFF) break;
      int marker = byte(at + 1);
      // C4, C8 and CC lie within the range of frame markers but do not start a frame header.
      bool frame =
          marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
      if (frame) return {big(at + 7, 2), big(at + 5, 2)};
      // The length counts its own two bytes but not the marker's, hence the extra 2: a length of
      // 16 moves on 18 bytes.
      at += 2 + big(at + 2, 2);
    }
  }
  throw std::runtime_error(path + ": not a PNG or JPEG picture");
}

std::string dataUri(const std::string& path) {
  return dataUriOfBytes(readFile(path));
}

std::string dataUriOfBytes(const std::string& bytes) {
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  bool jpeg = bytes.size() > 2 && static_cast<unsigned char>(bytes[0]) == 0xFF;
  std::string out = jpeg ? "data:image/jpeg;base64," : "data:image/png;base64,";
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // Three bytes make four digits; missing bytes count as zero bits and their digits become '='.
    // The single byte 0x4D gives TQ==.
    unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
    out += digits[n >> 18 & 63];
    out += digits[n >> 12 & 63];
    out += i + 1 < bytes.size() ? digits[n >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? digits[n & 63] : '=';
  }
  return out;
}

// Apostrophes pass unchanged, so attribute values must stand in double quotes.
std::string xmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace vantorra::art
