/*
 * Lays the alliance logos out as a menu grid and hands the picked one to the founding screen,
 * which has to be its parent. The grid is built once in init from the alliances then in Global, so
 * the dimming reflects that moment. Under any other parent, a choice or the back button does
 * nothing.
 */
#include "company/AllianceLogoSelectVC.h"

#include <fmt/printf.h>

#include <algorithm>

#include "company/AllianceStartVC.h"
#include "core/state/Capacities.h"
#include "core/state/Global.h"
#include "core/ui/Builders.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

constexpr Vec2 kCentre{568, 320};
constexpr Vec2 kBackAt{64, 44};
constexpr int kColumns = 8;
constexpr int kRows = 4;
constexpr float kLogoScale = 0.8f;
constexpr Vec2 kGridAt{118 + 27, 92 + 27};
constexpr Vec2 kCardAt{49.6f, 48.6f};
// The card is a child of the scaled item, so its side of 108 * 0.9 = 97.2 appears as about 77.8.
constexpr float kCardSide = AllianceLogoSelectVC::kCellSize * 0.9f;
constexpr std::uint8_t kUsedCardOpacity = 125;

std::shared_ptr<Sprite> logoPicture(int logo) {
  return Sprite::createWithSpriteFrameName(fmt::sprintf("logo_alliance_%d.png", logo));
}

}  // namespace

bool AllianceLogoSelectVC::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SCREEN_3);
  setModal(kTouchPriority);
  addImageScale("Image/Alliance/select_logo_bg.png", kCentre, 0.98526317f, 0.924812f, this);
  Menu* menu = addMenu(this, kMenuPriority);
  addMenuItemImage(
      "Image/Button/back0_btn.png", "Image/Button/back0_btn_dn.png",
      [this](Node*) {
        if (auto* start = dynamic_cast<AllianceStartVC*>(parent())) start->CloseAllianceLogo();
      },
      kBackAt, menu);

  Menu* grid = addMenu(this, kMenuPriority);
  const Global& g = *global;
  // The clamp keeps the search below inside the table, even if the count is negative or too large.
  const int used = std::clamp(g.allianceCount, 0, static_cast<int>(kMaxAlliances));
  for (int i = 0; i < kLogos; ++i) {
    // Each state gets a sprite of its own, since tint and opacity would otherwise show in all of
    // them.
    auto selected = logoPicture(i);
    selected->setColor(kPressedTint);
    auto disabled = logoPicture(i);
    disabled->setOpacity(kDisabledOpacity);
    auto item = MenuItemSprite::create(logoPicture(i), selected, disabled,
                                       [this, i](Node*) { selectLogo(i); });
    item->setScale(kLogoScale);
    item->setAnchorPoint(Vec2(0, 0));
    const int column = i % kColumns;
    const int row = i / kColumns;
    // Rows fill from the top while y grows upwards: logo 10 is column 2, row 1, so it stands at
    // 145 + 216 = 361 and 119 + 2 * 108 = 335.
    item->setPosition(kGridAt + Vec2(kCellSize * static_cast<float>(column),
                                     kCellSize * static_cast<float>(kRows - 1 - row)));
    // Tags start at 1, whereas selectLogo and the logos array count from 0.
    item->setTag(i + 1);
    Sprite* card = addImageScale("Image/Empty/1by1.png", kCardAt, kCardSide, kCardSide, item.get());
    // The negative order puts the card behind the logo picture.
    item->reorderChild(card, -2);
    const bool taken = std::any_of(g.alliances.begin(), g.alliances.begin() + used,
                                   [i](const AllianceRecord& a) { return a.logoIndex == i; });
    if (taken) {
      item->setEnabled(false);
      card->setOpacity(kUsedCardOpacity);
    }
    logos[static_cast<std::size_t>(i)] = item.get();
    grid->addChild(item);
  }
  return true;
}

void AllianceLogoSelectVC::selectLogo(int logo) {
  auto* start = dynamic_cast<AllianceStartVC*>(parent());
  if (!start) return;
  start->chooseLogo(logo);
}

}  // namespace vantorra
