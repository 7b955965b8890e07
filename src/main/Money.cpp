/*
 * Builds the top strip once and afterwards rewrites its labels, logo and marks from the shared
 * state. The layout has to come first, because both refresh methods write through the raw pointers
 * it fills. The time left has a refresh of its own and stays hidden until that has run once.
 * Button presses go to the Hub, which is looked up at the moment of the press.
 */
#include "main/Money.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/protocol/LogoCache.h"
#include "core/rules/Calendar.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace vantorra {
namespace {

// Where things stand, in design points.
constexpr Vec2 kBackgroundAt{568, 610};
constexpr Vec2 kLogoAt{140, 614};
// A custom logo's region of 100 by 100 comes out 36 points wide (100 × 0.36).
constexpr float kLogoScale = 0.36f;
constexpr float kLogoSide = 100;
constexpr char kLogoPlaceholder[] = "Image/Logo/logo_unknown.png";
// The name's box: 130 by 40 centred at (232, 614), the text at its left edge.
constexpr Vec2 kNameAt{232 - 65, 614};
constexpr float kNameWidth = 130;
constexpr float kNameSize = 28;
constexpr Vec2 kCreditsRight{390, 616};
constexpr Vec2 kCashRight{562, 616};
constexpr Vec2 kValueRight{728, 616};
constexpr Vec2 kDateAt{782, 616};
constexpr Vec2 kLeftTimeAt{874, 616};
constexpr float kFigureSize = 24;
constexpr float kLeftTimeSize = 22;
// Each figure keeps to its well of the background, right of the well's symbol.
constexpr float kCreditsWidth = 52;
// Counted leftwards from their right edges, cash keeps to 438..562 and the company value to
// 604..728, so long sums cannot run into each other.
constexpr float kMoneyWidth = 124;
constexpr Vec2 kMailAt{940, 610};
constexpr Vec2 kNoticeAt{1002, 610};
constexpr Vec2 kNewMailAt{918, 626};
constexpr Vec2 kNewNoticeAt{980, 626};
constexpr float kNewMarkScale = 1.143f;

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

// The bar's parent is tried first, the running Hub only when that parent is not one. The result
// can be null, which both button callbacks test.
Hub* hubOf(Node* bar) {
  if (auto* hub = dynamic_cast<Hub*>(bar->parent())) return hub;
  return runningHub();
}

}  // namespace

// The count stays in seconds until the format divides it; adding 59 first turns the truncating
// division into rounding up. 61 seconds become 120 and show "0:02", 3541 become 3600 and show
// "1:00". A turn already long past is held at 0 and shows "0:00".
std::string turnLeftTimeText(std::int64_t now, std::int64_t next) {
  std::int64_t minutes = std::max<std::int64_t>(getTimeInterval(now, next) + 59, 0);
  return fmt::sprintf("%d:%02d", minutes / kSecondsPerHour,
                      minutes % kSecondsPerHour / kSecondsPerMinute);
}

bool Money::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_MONEY_BAR);
  // Claims the touches that reach it without keeping them from the map.
  setTouchEnabled(true, kTouchPriority, false);
  createLayout();
  leftTimeLabel->setVisible(false);
  updateView();
  return true;
}

void Money::createLayout() {
  addImage("Image/GameMain/top_bg.png", kBackgroundAt, this);
  addImage("Image/Empty/1010black.png", kLogoAt, this);
  auto logoSprite = std::make_shared<Sprite>();
  logoSprite->setPosition(kLogoAt);
  logoSprite->setScale(kLogoScale);
  // This pointer only observes: the sprite lives on as a child of the bar once the local shared
  // pointer is gone.
  logo = logoSprite.get();
  addChild(logoSprite);

  companyNameLabel = addLabel("", kLabelFont, kNameSize, kNameAt, Vec2(0, 0.5f), this);
  // The three figures are anchored at their right edge, so more digits grow to the left, away from
  // the next symbol.
  creditsLabel = addLabel("", kLabelFont, kFigureSize, kCreditsRight, Vec2(1, 0.5f), this);
  cashLabel = addLabel("", kLabelFont, kFigureSize, kCashRight, Vec2(1, 0.5f), this);
  companyValueLabel = addLabel("", kLabelFont, kFigureSize, kValueRight, Vec2(1, 0.5f), this);
  dateLabel = addLabel("", kLabelFont, kFigureSize, kDateAt, Vec2(0.5f, 0.5f), this);
  leftTimeLabel = addLabel("", kLabelFont, kLeftTimeSize, kLeftTimeAt, Vec2(0.5f, 0.5f), this);

  menu_ = addMenu(this, kMenuPriority);
  // Both fade while the tutorial holds them.
  const char* mail = "Image/GameMain/icon_top_mail.png";
  mailButton = addMenuItemImage(
      mail, mail, mail,
      [this](Node*) {
        if (Hub* hub = hubOf(this)) hub->MailAction();
      },
      kMailAt, menu_);
  const char* notice = "Image/GameMain/icon_top_notice.png";
  noticeButton = addMenuItemImage(
      notice, notice, notice,
      [this](Node*) {
        if (Hub* hub = hubOf(this)) hub->AlarmAction();
      },
      kNoticeAt, menu_);
  newMailMark =
      addImageScale("Image/Misc/icon_new.png", kNewMailAt, kNewMarkScale, kNewMarkScale, this);
  newNoticeMark =
      addImageScale("Image/Misc/icon_new.png", kNewNoticeAt, kNewMarkScale, kNewMarkScale, this);
}

void Money::updateView() {
  // Clamped because the slot indexes the name, logo and value arrays; slot 0 is the player's own
  // company.
  const int v = std::clamp(global->viewedCompany, 0, static_cast<int>(kCompanySlots) - 1);
  companyNameLabel->setString(global->companyNames[v]);
  fitLabelWidth(companyNameLabel, kNameWidth);
  showLogo(v);
  // Another airline's money is not the player's to see.
  const bool own = v == 0;
  creditsLabel->setString(own ? fmt::sprintf("%d", global->credits) : "");
  cashLabel->setString(own ? CurrencyL(global->cash) : "");
  companyValueLabel->setString(CurrencyL(global->companyValue[v]));
  // The fit depends on the text, so it has to follow the new strings at each refresh.
  fitLabelWidth(creditsLabel, kCreditsWidth);
  fitLabelWidth(cashLabel, kMoneyWidth);
  fitLabelWidth(companyValueLabel, kMoneyWidth);
  dateLabel->setString(turnDateText(global->currentTurn));
  newNoticeMark->setVisible(global->hasNewAlarm);
  newMailMark->setVisible(global->hasNewMail);
}

// A logo id of 0 or more selects a sprite frame by number; a negative one stands for a custom
// picture, looked up by channel and company name.
void Money::showLogo(int slot) {
  if (global->logoIds[slot] >= 0) {
    auto frame =
        SpriteFrameCache::instance().frame(fmt::sprintf("logo_%d.png", global->logoIds[slot]));
    // Without its frame the sprite is hidden, or it would go on showing the company viewed before.
    logo->setVisible(frame != nullptr);
    if (frame) logo->setSpriteFrame(frame);
    return;
  }
  // The company's own picture, from the cache of custom logos; without one, a neutral mark
  // rather than the last company's picture or an empty hole.
  Image custom = LogoCache::inWritableFolder().load(global->channel, global->companyNames[slot]);
  // An earlier call may have hidden the sprite for want of a frame.
  logo->setVisible(true);
  logo->setTexture(custom.empty() ? Director::instance().textureCache().addImage(kLogoPlaceholder)
                                  : Texture2D::fromImage(custom));
  // A frame shown before may have had another rectangle, so the region is set again after the
  // texture.
  logo->setTextureRect(Rect(0, 0, kLogoSide, kLogoSide));
}

void Money::updateTurnoverLeftTime() {
  leftTimeLabel->setVisible(true);
  leftTimeLabel->setString(turnLeftTimeText(global->serverNow, global->nextTurnTime));
}

}  // namespace vantorra
