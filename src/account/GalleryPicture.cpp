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

std::optional<PictureSize> pngSize(std::string_view bytes) {
  // The signature, then the IHDR chunk: length, type, width, height.
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  PictureSize size{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
  if (size.width <= 0 || size.height <= 0) return std::nullopt;
  return size;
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
      PictureSize size{bigEndian(bytes, i + 7, 2), bigEndian(bytes, i + 5, 2)};
      if (size.width <= 0 || size.height <= 0) return std::nullopt;
      return size;
    }
    i += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> declaredPictureSize(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return pngSize(bytes);
  if (bytes.starts_with("\xFF\xD8")) return jpegSize(bytes);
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
  // A small file may still unpack into more pixels than memory holds: its header tells first.
  if (auto declared = declaredPictureSize(bytes); declared && tooLarge(*declared))
    return {{}, GalleryProblem::kTooLarge};
  Image image = Image::decode(bytes);
  if (image.empty()) return {{}, GalleryProblem::kNotAPicture};
  if (tooLarge({image.width(), image.height()})) return {{}, GalleryProblem::kTooLarge};
  return {std::move(image), GalleryProblem::kNone};
}

}  // namespace vantorra
