#include "company/AllianceWidgets.h"

#include <fmt/printf.h>

#include "company/CompanyWidgets.h"
#include "core/rules/AllianceRules.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace vantorra {
namespace {

constexpr Color3B kBenefitColour{32, 238, 234};
constexpr int kUnranked = 30000;

}  // namespace

void loadAllianceLogos() {
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo_alliance.plist");
}

void showAllianceLogo(Sprite* sprite, std::int32_t logo, bool small, float scale) {
  showFrame(sprite,
            small ? fmt::sprintf("logo_alliance_%d_s.png", logo)
                  : fmt::sprintf("logo_alliance_%d.png", logo),
            scale);
}

Sprite* addAllianceLogo(Node* parent, Vec2 at, std::int32_t logo, bool small, float scale) {
  auto sprite = std::make_shared<Sprite>();
  sprite->setPosition(at);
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
  return rank < kUnranked ? fmt::sprintf("%d", rank) : "-";
}

void addAllianceBenefits(Node* parent, const BenefitsStyle& style, const std::string& font) {
  Label* heading =
      addSizeLabel(tr("Benefit of Airline Global Alliance"), font, style.headingSize,
                   style.at + Vec2(style.heading.width / 2, -style.heading.height / 2),
                   style.heading, TextAlignment::kLeft, VerticalAlignment::kCenter, parent);
  const Color3B lineColour = style.tintHeading ? Color3B{255, 255, 255} : kBenefitColour;
  if (style.tintHeading) heading->setColor(kBenefitColour);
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
  const float lastTop = top - style.lineStep * 1.5f;
  Label* last =
      addSizeLabel(trPlain("-Collect 2% of profit for alliance dues"), font, style.lineSize,
                   Vec2(style.at.x + style.lastLine.width / 2, lastTop - style.lastLine.height / 2),
                   style.lastLine, TextAlignment::kLeft, VerticalAlignment::kTop, parent);
  last->setColor(lineColour);
}

}  // namespace vantorra
