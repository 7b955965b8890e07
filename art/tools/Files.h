#pragma once

#include <string>

namespace vantorra::art {

struct PixelSize {
  int width = 0, height = 0;
};

std::string readFile(const std::string& path);  // throws when unreadable
void writeFile(const std::string& path, const std::string& bytes);
// The size in a PNG or JPEG file's header; throws for anything else.
PixelSize pictureSize(const std::string& path);
// The picture file as a data address (base64), for pictures placed inside an SVG.
std::string dataUri(const std::string& path);
// The same for a picture's bytes in memory (PNG or JPEG).
std::string dataUriOfBytes(const std::string& bytes);
// Text escaped for XML content and attribute values.
std::string xmlEscaped(const std::string& text);

}  // namespace vantorra::art
