/*
 * Recognises and builds PNG pictures and answers with a company's stored logo. The encoder packs
 * the pixels into one zlib stream and frames it as three chunks after the same signature that the
 * check looks for. The logo answer sends the stored bytes as they are.
 */
#include "standin/Logos.h"

#include <zlib.h>

#include <array>
#include <stdexcept>

#include "standin/Database.h"

namespace vantorra::standin {

namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};

void put32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

// The length counts the data alone while the CRC covers type and data, so the start is taken after
// the length is written; an empty IEND has length 0 and a CRC over its four type bytes.
void chunk(std::string& out, std::string_view type, std::string_view data) {
  put32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out += type;
  out += data;
  const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
  put32(out, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - start))));
}

}  // namespace

bool isPng(std::string_view bytes) {
  // substr clamps, so input shorter than 8 bytes compares unequal instead of throwing.
  return bytes.substr(0, kSignature.size()) == kSignature;
}

std::string encodePng(std::uint32_t width, std::uint32_t height,
                      const std::vector<std::uint8_t>& rgb) {
  if (rgb.size() != std::size_t{width} * height * 3) throw std::invalid_argument("pixel count");
  // Each row starts with its filter, 0: none.
  std::string raw;
  raw.reserve(rgb.size() + height);
  for (std::uint32_t y = 0; y < height; ++y) {
    raw += '\0';
    raw.append(reinterpret_cast<const char*>(rgb.data()) + std::size_t{y} * width * 3,
               std::size_t{width} * 3);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("cannot pack a picture");
  }
  // compress2 has replaced the worst-case bound with the real size; the unused tail must go before
  // IDAT is measured.
  packed.resize(packedSize);

  std::string header;
  put32(header, width);
  put32(header, height);
  header += std::string{8, 2, 0, 0, 0};  // 8 bits, RGB, deflate, no filter choice, no interlace
  std::string png(kSignature);
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", packed);
  chunk(png, "IEND", {});
  return png;
}

Answer companyLogo(Database& db, std::int64_t company) {
  Statement row = db.query("SELECT logo FROM companies WHERE id = ? AND logo_index < 0", company);
  // A company registered with a negative index but no waiting upload has a null logo.
  if (!row.step() || row.isNull(0)) return {"no_logo"};
  return {row.blob(0), true};
}

}  // namespace vantorra::standin
