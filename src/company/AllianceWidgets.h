#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/ui/RecycledList.h"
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

// A list of the alliance screens at `at`, one blank row below its last, hidden until its
// download has come; taps go to `onTap` when given.
struct AllianceListShape {
  Vec2 at;
  Size size;
  float rowHeight;
  int pool;
  int priority;
};
RecycledList* addAllianceList(Node* parent, const AllianceListShape& shape,
                              RecycledList::MakeRow makeRow, RecycledList::FillRow fillRow,
                              RecycledList::TapRow onTap = nullptr);

// A column of the member lists: its heading, where it starts in a row, its width and how its
// text stands in it (0 left, 0.5 centred, 1 right).
struct MemberColumn {
  const char* heading;
  float x;
  float width;
  float anchorX;
};
// Company, nickname, place by value, value, passengers, cargo.
inline constexpr std::size_t kMemberColumns = 6;
using MemberColumns = std::array<MemberColumn, kMemberColumns>;
using MemberLabels = std::array<Label*, kMemberColumns>;
// The headings over a list whose left edge is at `listX`.
void addMemberHeadings(Node* parent, const MemberColumns& columns, float listX, float y,
                       const std::string& font, float size);
// A row's labels, one a column, in the middle of its height.
MemberLabels addMemberLabels(Node* row, const MemberColumns& columns, float middle,
                             const std::string& font);
// Member table row `row` on the labels, each fitted to its column; an empty row clears them.
void showMember(const MemberLabels& labels, const MemberColumns& columns, int row);

// A step that costs credits: with fewer than `price` the offer of the credit screen (Confirm
// 58), else the step's own question; `yes` answers either as answerPaidStep does.
void askForPaidStep(std::int32_t price, int question, std::function<void()> yes);
// The Yes of such a box: Confirm 58 leaves every alliance screen for the credit screen; the
// step's question runs `step`.
void answerPaidStep(int question, const std::function<void()>& step);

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

// The price of a paid step in the price colour: "Cost :" at `costAt` and `price` beside it, moved
// right of the caption where a language words the caption longer than its place.
void addAllianceCost(Node* parent, const std::string& price, Vec2 costAt, Vec2 priceAt,
                     const std::string& font, float size);

}  // namespace vantorra
