#pragma once

#include <array>
#include <cstdint>

#include "engine/Geometry.h"

#include "core/rules/CaptainFace.h"

namespace vantorra {

class Node;
class Sprite;

// A captain's face on screen: seven sprites at one place, one per part, stacked from the body up.
struct CaptainSprites {
  static constexpr float kPartSize = 200;

  // Adds the seven sprites to the parent at the place, at z, showing picture 0 of a male.
  void add(Node* parent, Vec2 at, int z, float scale);
  // One part's picture.
  void show(std::int32_t sex, int part, std::int32_t number);
  void show(const CaptainFace& face);
  // The code's face, or for -1 the empty-seat picture alone.
  void showCode(std::int32_t code);
  void setVisible(bool visible);

  std::array<Sprite*, CaptainFace::kPartCount> parts{};
};

}  // namespace vantorra
