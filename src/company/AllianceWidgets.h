#pragma once

#include <cstdint>
#include <string>

#include "engine/Geometry.h"

namespace vantorra {

class Label;
class Node;
class Sprite;

// What the alliance screens share.

// The sprite sheet of the alliance logos, loaded once.
void loadAllianceLogos();
// Alliance logo `logo` on the sprite, the small or the big form, at the scale.
void showAllianceLogo(Sprite* sprite, std::int32_t logo, bool small, float scale);
// A sprite for it, placed at its centre.
Sprite* addAllianceLogo(Node* parent, Vec2 at, std::int32_t logo, bool small, float scale);

// "LV. n" for a launched alliance, "Recruiting" while it has fewer than four members.
std::string allianceLevelText(std::int32_t memberCount);
// A company's place by value, "-" when it is not ranked.
std::string valueRankText(std::int32_t rank);

// The benefits of an alliance as the founding and application screens list them: a heading and
// three lines below it, left aligned from `at`.
struct BenefitsStyle {
  Vec2 at;                 // the heading's top left corner
  Size heading;            // its box
  float headingSize = 30;  // its text's size
  float lineSize = 24;
  float lineStep = 32;       // from one line's middle to the next
  Size lastLine;             // the box of the third, longer line
  bool tintHeading = false;  // the heading in the screen's cyan, else the three lines
  bool application = false;  // on the application screen
};
void addAllianceBenefits(Node* parent, const BenefitsStyle& style, const std::string& font);

}  // namespace vantorra
