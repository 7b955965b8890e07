/*
 * Builds the parts that alliance screens have in common: logo sprites, lists with aligned member
 * columns, the benefits text and the confirmation of steps paid in credits. New nodes are handed
 * to their parent, which keeps them alive, and callers get plain pointers. Headings and row labels
 * are both placed from a MemberColumns table, and showMember refills the labels from the global
 * member table. A paid step runs in two halves joined by global message state: askForPaidStep
 * stores the Yes handler and opens a box, and answerPaidStep decides by that box's id what Yes
 * meant.
 */
#include "company/AllianceWidgets.h"

#include <fmt/printf.h>

#include <algorithm>

#include "company/CompanyWidgets.h"
#include "core/rules/AllianceRules.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace vantorra {
namespace {

constexpr Color3B kBenefitColour{32, 238, 234};
constexpr int kUnranked = 30000;
constexpr float kMemberTextSize = 24;

}  // namespace

void loadAllianceLogos() {
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo_alliance.plist");
}

void showAllianceLogo(Sprite* sprite, std::int32_t logo, bool small, float scale) {
  // For logo 7 the small form is logo_alliance_7_s.png and the big one logo_alliance_7.png.
  showFrame(sprite,
            small ? fmt::sprintf("logo_alliance_%d_s.png", logo)
                  : fmt::sprintf("logo_alliance_%d.png", logo),
            scale);
}

Sprite* addAllianceLogo(Node* parent, Vec2 at, std::int32_t logo, bool small, float scale) {
  auto sprite = std::make_shared<Sprite>();
  sprite->setPosition(at);
  // The returned pointer does not own the sprite; it is good only as long as the sprite stays with
  // its parent.
  Sprite* raw = sprite.get();
  parent->addChild(sprite);
  showAllianceLogo(raw, logo, small, scale);
  return raw;
}

std::string allianceLevelText(std::int32_t memberCount) {
  if (!allianceLaunched(memberCount)) return tr("Recruiting");
  return fmt::sprintf(tr("LV. %d"), allianceLevel(memberCount));
}

std::string valueRankText(std::int32_t rank) {
  // 29999 is still written as a number, while 30000 and above give "-".
  return rank < kUnranked ? fmt::sprintf("%d", rank) : "-";
}

RecycledList* addAllianceList(Node* parent, const AllianceListShape& shape,
                              RecycledList::MakeRow makeRow, RecycledList::FillRow fillRow,
                              RecycledList::TapRow onTap) {
  RecycledList::Layout layout;
  layout.viewSize = shape.size;
  layout.rowHeight = shape.rowHeight;
  layout.pool = shape.pool;
  layout.priority = shape.priority;
  layout.trailingRows = 1;
  auto created = RecycledList::create(layout, std::move(makeRow), std::move(fillRow));
  created->setPosition(shape.at);
  if (onTap) created->setOnTap(std::move(onTap));
  RecycledList* list = created.get();
  list->scrollView()->setTag(TAG_SCROLL_LIST);
  // Nothing here shows the list again; that is left to the caller.
  list->setVisible(false);
  parent->addChild(created);
  return list;
}

void addMemberHeadings(Node* parent, const MemberColumns& columns, float listX, float y,
                       const std::string& font, float size) {
  // A narrow column's heading may spread over its sides; the heading before it then gives way.
  constexpr float kNarrowest = 70;
  constexpr float kGap = 4;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const MemberColumn& c = columns[k];
    float room = std::max(c.width, kNarrowest);
    // Only a left-aligned heading gives way, and the last one has no neighbour. Say it starts at 0
    // with width 200, and the next column starts at 200, is 50 wide and centred: that heading may
    // take 70, so it spreads (70 - 50) * 0.5 = 10 to the left, and the room here is 200 - 10 - 4 =
    // 186.
    if (k + 1 < columns.size() && c.anchorX == 0) {
      const MemberColumn& next = columns[k + 1];
      const float spread = (std::max(next.width, kNarrowest) - next.width) * next.anchorX;
      room = std::min(room, next.x - spread - kGap - c.x);
    }
    // The anchor picks both the point in the column and the point of the text put there: 0 joins
    // the left edges, 0.5 the middles, 1 the right edges.
    Label* heading = addLabel(tr(c.heading), font, size, Vec2(listX + c.x + c.width * c.anchorX, y),
                              Vec2(c.anchorX, 0.5f), parent);
    fitLabelWidth(heading, room);
  }
}

MemberLabels addMemberLabels(Node* row, const MemberColumns& columns, float middle,
                             const std::string& font) {
  MemberLabels labels{};
  for (std::size_t k = 0; k < kMemberColumns; ++k) {
    // The labels are children of the row, so x is counted from the row's edge and needs no listX,
    // unlike the headings.
    const MemberColumn& c = columns[k];
    // Names may be in any script; figures stand in the condensed face.
    labels[k] = addLabel("", k < 2 ? font : std::string(kLabelFont), kMemberTextSize,
                         Vec2(c.x + c.width * c.anchorX, middle), Vec2(c.anchorX, 0.5f), row);
  }
  return labels;
}

void showMember(const MemberLabels& labels, const MemberColumns& columns, int row) {
  const Global& g = Global::sharedGlobal();
  // Rows outside the table come up in normal use, as the lists have a blank row after the last.
  // Clearing matters because a reused row would otherwise keep the texts of the member it showed
  // before.
  if (row < 0 || row >= g.allianceMemberCount) {
    for (Label* label : labels) label->setString("");
    return;
  }
  const auto r = static_cast<std::size_t>(row);
  const AllianceMember& m = g.allianceMembers[r];
  // The order must match the columns, since text k goes to label k and is fitted to column k.
  const std::string texts[kMemberColumns] = {
      g.allianceMemberNames[r], g.allianceMemberNicknames[r], valueRankText(m.valueRank),
      CurrencyL(m.memberValue), Currency(m.passengers),       Currency(m.cargo)};
  for (std::size_t k = 0; k < kMemberColumns; ++k) {
    labels[k]->setString(texts[k]);
    // Fitted after the text is set, and again at each refill, because the next member's text may
    // be longer or shorter. The 6 units taken off keep neighbouring columns apart.
    fitLabelWidth(labels[k], columns[k].width - 6);
  }
}

void askForPaidStep(std::int32_t price, int question, std::function<void()> yes) {
  Global& g = Global::sharedGlobal();
  // There is one handler for the whole game, so it is replaced here at each question. Credits
  // equal to the price are enough: at a price of 30, 30 credits bring the question and 29 the
  // offer.
  g.messageYesHandler = std::move(yes);
  showDelayMessageBox(BOX_CONFIRM, g.credits < price ? MSG_NOT_ENOUGH_CREDITS : question);
}

void answerPaidStep(int question, const std::function<void()>& step) {
  Global& g = Global::sharedGlobal();
  // The id is read before the box is closed, as both branches depend on which box was showing.
  // With any other id the box just closes.
  const int shown = g.messageId;
  showMessageVC(false, false);
  if (shown == MSG_NOT_ENOUGH_CREDITS) {
    Hub* hub = runningHub();
    if (!hub) return;
    // changeView takes its target from viewId, so each id is set just before its call: first the
    // alliance list is left, then the credit screen opens.
    g.viewId = VIEW_CLOSE_ALLIANCE_LIST;
    hub->changeView();
    g.viewId = VIEW_CREDIT_SCREEN;
    hub->changeView();
  } else if (shown == question) {
    step();
  }
}

void addAllianceBenefits(Node* parent, const BenefitsStyle& style, const std::string& font) {
  Label* heading =
      addSizeLabel(tr("Benefit of Airline Global Alliance"), font, style.headingSize,
                   style.at + Vec2(style.heading.width / 2, -style.heading.height / 2),
                   style.heading, TextAlignment::kLeft, VerticalAlignment::kCenter, parent);
  // Heading and lines trade colours: one of them is cyan and the other is not.
  const Color3B lineColour = style.tintHeading ? Color3B{255, 255, 255} : kBenefitColour;
  if (style.tintHeading) heading->setColor(kBenefitColour);
  // The middle of the first line. With at.y 540, a heading 80 high and a step of 40 it is 540 - 80
  // - 20 = 440, and the second line stands at 400.
  const float top = style.at.y - style.heading.height - style.lineStep / 2;
  // Some languages word the first line apart for an application.
  const std::string lines[] = {style.application
                                   ? trc("application", "-Increase of passenger maximum 20%")
                                   : tr("-Increase of passenger maximum 20%"),
                               tr("-Code share")};
  for (int i = 0; i < 2; ++i) {
    Label* line = addLabel(lines[i], font, style.lineSize,
                           Vec2(style.at.x, top - style.lineStep * static_cast<float>(i)),
                           Vec2(0, 0.5f), parent);
    line->setColor(lineColour);
    fitLabelWidth(line, style.lastLine.width);
  }
  // One step down to the second line's middle and half a step to its lower edge: 440 - 60 = 380 in
  // the same example. The third text starts there and wraps downwards inside its box.
  const float lastTop = top - style.lineStep * 1.5f;
  Label* last =
      addSizeLabel(trPlain("-Collect 2% of profit for alliance dues"), font, style.lineSize,
                   Vec2(style.at.x + style.lastLine.width / 2, lastTop - style.lastLine.height / 2),
                   style.lastLine, TextAlignment::kLeft, VerticalAlignment::kTop, parent);
  last->setColor(lineColour);
}

}  // namespace vantorra
