#include "account/GalleryPicture.h"

#include <filesystem>
#include <system_error>

#include "engine/FileUtils.h"

namespace vantorra {

namespace {

int bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value > 0x7fffffff ? -1 : static_cast<int>(value);
}

std::int64_t littleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = count; i-- > 0;)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::optional<PictureSize> positive(std::int64_t width, std::int64_t height) {
  if (width <= 0 || height <= 0 || width > 0x7fffffff || height > 0x7fffffff) return std::nullopt;
  return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureSize> pngSize(std::string_view bytes) {
  // The signature, then the IHDR chunk: length, type, width, height.
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return positive(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

std::optional<PictureSize> gifSize(std::string_view bytes) {
  // The logical screen after the signature.
  if (bytes.size() < 10) return std::nullopt;
  return positive(littleEndian(bytes, 6, 2), littleEndian(bytes, 8, 2));
}

std::optional<PictureSize> bmpSize(std::string_view bytes) {
  if (bytes.size() < 26) return std::nullopt;
  const std::int64_t header = littleEndian(bytes, 14, 4);
  if (header == 12) return positive(littleEndian(bytes, 18, 2), littleEndian(bytes, 20, 2));
  if (header < 40) return std::nullopt;
  // A negative height marks rows stored from the top.
  const auto height = static_cast<std::int32_t>(littleEndian(bytes, 22, 4));
  return positive(static_cast<std::int32_t>(littleEndian(bytes, 18, 4)),
                  height < 0 ? -static_cast<std::int64_t>(height) : height);
}

std::optional<PictureSize> webpSize(std::string_view bytes) {
  if (bytes.size() < 30 || bytes.substr(8, 4) != "WEBP") return std::nullopt;
  const std::string_view chunk = bytes.substr(12, 4);
  if (chunk == "VP8X")  // the canvas, less one, in 24 bits each
    return positive(littleEndian(bytes, 24, 3) + 1, littleEndian(bytes, 27, 3) + 1);
  if (chunk == "VP8L") {  // 14 bits each, less one, after the signature byte
    const std::int64_t packed = littleEndian(bytes, 21, 4);
    return positive((packed & 0x3fff) + 1, ((packed >> 14) & 0x3fff) + 1);
  }
  if (chunk == "VP8 ")  // after the frame tag and the start code, 14 bits each
    return positive(littleEndian(bytes, 26, 2) & 0x3fff, littleEndian(bytes, 28, 2) & 0x3fff);
  return std::nullopt;
}

bool isFrameMarker(unsigned char marker) {
  // Start of frame: C0 to CF, but for the tables DHT (C4) and DAC (CC) and the reserved C8.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureSize> jpegSize(std::string_view bytes) {
  std::size_t i = 2;
  while (i + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[i]) != 0xFF) return std::nullopt;
    auto marker = static_cast<unsigned char>(bytes[i + 1]);
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      i += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame before the data
    auto length = static_cast<std::size_t>(bigEndian(bytes, i + 2, 2));
    if (length < 2) return std::nullopt;
    if (isFrameMarker(marker)) {
      // Length, precision, height, width.
      if (length < 7 || i + 9 > bytes.size()) return std::nullopt;
      return positive(bigEndian(bytes, i + 7, 2), bigEndian(bytes, i + 5, 2));
    }
    i += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> declaredPictureSize(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return pngSize(bytes);
  if (bytes.starts_with("\xFF\xD8")) return jpegSize(bytes);
  if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return gifSize(bytes);
  if (bytes.starts_with("BM")) return bmpSize(bytes);
  if (bytes.starts_with("RIFF")) return webpSize(bytes);
  return std::nullopt;
}

bool tooLarge(PictureSize size) {
  return size.width > kMaxGallerySide || size.height > kMaxGallerySide ||
         static_cast<std::int64_t>(size.width) * size.height > kMaxGalleryPixels;
}

GalleryPicture readGalleryPicture(const std::string& path) {
  std::error_code error;
  const std::uintmax_t fileBytes = std::filesystem::file_size(path, error);
  if (error) return {{}, GalleryProblem::kNotAPicture};
  if (fileBytes > kMaxGalleryBytes) return {{}, GalleryProblem::kTooLarge};
  std::string bytes;
  if (!FileUtils::instance().readFile(path, bytes)) return {{}, GalleryProblem::kNotAPicture};
  // A small file may still unpack into more pixels than memory holds, so only a picture whose
  // header tells its size is decoded, and only when that size is fit for the logo maker.
  const std::optional<PictureSize> declared = declaredPictureSize(bytes);
  if (!declared) return {{}, GalleryProblem::kNotAPicture};
  if (tooLarge(*declared)) return {{}, GalleryProblem::kTooLarge};
  Image image = Image::decode(bytes);
  if (image.empty()) return {{}, GalleryProblem::kNotAPicture};
  if (tooLarge({image.width(), image.height()})) return {{}, GalleryProblem::kTooLarge};
  return {std::move(image), GalleryProblem::kNone};
}

}  // namespace vantorra
