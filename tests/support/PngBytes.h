#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Image.h"
#include "support/TempDir.h"

namespace vantorra::test {

// The bytes of a square PNG picture of one colour, as a server sends a logo.
inline std::string pngBytes(const TempDir& dir, std::uint8_t red, int side = 4) {
  Image picture(side, side,
                std::vector<std::uint8_t>(static_cast<std::size_t>(side * side * 4), red));
  const std::string path = dir.file("logo-source.png");
  EXPECT_TRUE(picture.savePng(path));
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace vantorra::test
