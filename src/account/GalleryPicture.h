#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Image.h"

namespace vantorra {

// A picture the player chose from the gallery for a custom logo, read and checked before it is
// shown: a file that is no picture (or of a kind whose size its header does not tell), or one too
// large to hold, is refused with the reason.
enum class GalleryProblem {
  kNone,
  kNotAPicture,  // missing, unreadable or not decodable
  kTooLarge,
};

struct GalleryPicture {
  Image image;  // empty unless the problem is kNone
  GalleryProblem problem = GalleryProblem::kNone;
};

inline constexpr std::uintmax_t kMaxGalleryBytes = 40u << 20;
inline constexpr int kMaxGallerySide = 8192;
inline constexpr std::int64_t kMaxGalleryPixels = 40'000'000;

struct PictureSize {
  int width = 0;
  int height = 0;
};

// The size a PNG, JPEG, GIF, BMP or WebP file declares in its header, read without decoding it;
// nothing for other formats and for broken headers.
std::optional<PictureSize> declaredPictureSize(std::string_view bytes);
// Whether a picture of this size is more than a logo maker may hold.
bool tooLarge(PictureSize size);

GalleryPicture readGalleryPicture(const std::string& path);

}  // namespace vantorra
