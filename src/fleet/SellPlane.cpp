/*
 * Offers two ways to part with one aircraft and carries either through to the server's answer.
 * init fixes the aircraft's id, and the later steps turn that id back into a row, giving up
 * quietly when there is none. A sale runs from SellNow through the confirmation to
 * CloseMessageYes, which sends the request; the market runs from RegisterOnMarket through the
 * price pop-up to OkFromSetSellPrice. Both answers arrive in responseFromServer, which tells them
 * apart by request tag, and the fleet and money figures change here only after the reply check has
 * passed.
 */
#include "fleet/SellPlane.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/protocol/FormBody.h"
#include "core/rules/Money.h"
#include "core/rules/PlaneSale.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Language.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageCloseRoutes.h"
#include "core/ui/Sound.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "fleet/FleetRows.h"
#include "fleet/SellPlaneHost.h"
#include "fleet/SetSellPrice.h"

namespace vantorra {
namespace {

// Where things stand, in design points: the panel's two columns, each an option above its
// figures and its button.
constexpr Vec2 kBackgroundAt{568, 320};
constexpr Vec2 kTitleAt{568, 530};
constexpr Vec2 kPromptAt{568, 470};
constexpr float kLeftX = 376;
constexpr float kRightX = 760;
constexpr float kOptionY = 404;
constexpr float kShareY = 338;
constexpr float kPriceY = 296;
constexpr float kButtonY = 176;
constexpr Vec2 kExitAt{920, 540};
constexpr float kColumnWidth = 340;
constexpr float kButtonMargin = 16;

constexpr float kOptionSize = 30;
constexpr float kPriceSize = 32;
constexpr float kCaptionSize = 30;
constexpr float kSmallerBy = 3;
constexpr Color3B kYellow{255, 255, 0};

constexpr char kSalePath[] = "RU_Dodove/plane/sell_plane.php";
constexpr char kRegistrationPath[] = "RU_Dodove/plane/register_used_plane.php";
constexpr std::string_view kSaleOk = "sell_plane_ok";
constexpr std::string_view kRegistrationOk = "register_used_plane_ok";

// The selling pop-up of the aircraft screen on the hub, if it is shown.
SellPlane* runningSellPlane() {
  // The cast gives null when a different screen holds the tag, so callers have to test the result.
  Scene* scene = Director::instance().runningScene();
  return scene ? dynamic_cast<SellPlane*>(screenUnderMain(*scene, {TAG_SCREEN_1, TAG_SCREEN_2}))
               : nullptr;
}

// Notices 45 and 46 close on the aircraft screen that holds the pop-up.
void routeClosedNotices() {
  // A local static is initialised once, so the two routes are added when the first pop-up opens
  // and not again for later ones.
  static const bool routed = [] {
    for (int id : {MSG_PLANE_SOLD, MSG_PLANE_ON_MARKET}) {
      MessageCloseRoutes::instance().add(id, [](Node& root) -> MessageCloseTarget* {
        // The host is looked up when the notice closes rather than captured here, because the
        // routes stay registered after this pop-up has gone.
        return dynamic_cast<SellPlaneHost*>(screenUnderMain(root, {TAG_SCREEN_1}));
      });
    }
    return true;
  }();
  (void)routed;
}

}  // namespace

// The id has to be set before updateView, which finds the aircraft by it. With an index outside
// the own fleet planeId_ stays 0, and unless a row has that id the price stays blank and neither
// button leads to a request.
bool SellPlane::init() {
  if (!CVTLayer::init()) return false;
  setTag(TAG_SCREEN_2);
  setModal(kTouchPriority);
  const int index = global->currentPlaneIndex;
  if (index >= 0 && index < global->planeCount[0]) {
    planeId_ = global->planes[0][static_cast<std::size_t>(index)].id;
  }
  routeClosedNotices();
  createLayout();
  setTexts();
  updateView();
  return true;
}

// Most labels start empty because setTexts fills them once the controls exist. Sizes shrink by
// fontSizeAdjust: at 2, the title is 2 * (18 - 2) = 32 and an option 30 - 2 = 28.
void SellPlane::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/select_bg.png", kBackgroundAt, this);
  titleLabel =
      addGlowLabel("Sell Plane", font, 2 * (18 - adjust), kTitleAt, Vec2(0.5f, 0.5f), this);
  promptLabel = addLabel("", font, 2 * (18 - adjust), kPromptAt, Vec2(0.5f, 0.5f), this);
  sellNowLabel = addColorLabel("", font, kOptionSize - adjust, Vec2(kLeftX, kOptionY),
                               Vec2(0.5f, 0.5f), kYellow, this);
  registerLabel = addColorLabel("", font, kOptionSize - adjust, Vec2(kRightX, kOptionY),
                                Vec2(0.5f, 0.5f), kYellow, this);
  sixtyLabel =
      addLabel("", font, kOptionSize - adjust, Vec2(kLeftX, kShareY), Vec2(0.5f, 0.5f), this);
  eightyLabel =
      addLabel("", font, kOptionSize - adjust, Vec2(kRightX, kShareY), Vec2(0.5f, 0.5f), this);
  priceLabel = addColorLabel("", kLabelFont, kPriceSize, Vec2(kLeftX, kPriceY), Vec2(0.5f, 0.5f),
                             kYellow, this);

  menu_ = addMenu(this, kMenuPriority);
  const char* green = "Image/Button/green_btn.png";
  sellNowButton = addStrokeMenuItemImage(
      green, "Image/Button/green_btn_dn.png", [this](Node*) { SellNow(); }, Vec2(kLeftX, kButtonY),
      menu_, 1, 1, "Sell Now", font, kCaptionSize);
  registerButton = addStrokeMenuItemImage(
      green, "Image/Button/green_btn_dn.png", green, [this](Node*) { RegisterOnMarket(); },
      Vec2(kRightX, kButtonY), menu_, 1, 1, "Register", font, kCaptionSize);
  exitButton = addMenuItemImage(
      "Image/Button/exit_btn.png", "Image/Button/exit_btn_dn.png",
      [this](Node*) {
        // Under a parent that is not a SellPlaneHost, host() is null and the tap does nothing.
        if (SellPlaneHost* h = host()) h->CloseSellThisPlane();
      },
      kExitAt, menu_);
}

void SellPlane::setTexts() {
  const int language = global->language;
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  titleLabel = changeGlowLabel(titleLabel, tr("Sell Plane"));
  promptLabel->setString(tr("Please select how to sell your plane."));
  sellNowLabel->setString(trc("sell option", "Sell Now"));
  registerLabel->setString(tr("Register on Used Market"));
  sixtyLabel->setString(trPlain("60% of Value :"));
  eightyLabel->setString(trPlain("Upto 80% of Value"));
  changeStrokeButtonLabel(sellNowButton, trc("sell button", "Sell Now"));
  changeStrokeButtonLabel(registerButton, trc("sell button", "Register"));
  // With an adjustment of 1, German gets 30 - 1 - 3 = 26 and Russian 30 - 2 = 28. The third test
  // takes in every language numbered from kChineseTraditional up, so a new code placed there is
  // made smaller too.
  if (language == kGerman) registerLabel->setFontSize(kOptionSize - adjust - kSmallerBy);
  if (language == kRussian) registerLabel->setFontSize(kOptionSize - 2 * adjust);
  if (language >= kChineseTraditional) sixtyLabel->setFontSize(kOptionSize - adjust - kSmallerBy);
  // The fits come last because both the text and the font size change the width to be fitted. The
  // prompt spans both columns, 680 points; the others have 340 each.
  for (Label* label : {promptLabel, sellNowLabel, registerLabel, sixtyLabel, eightyLabel}) {
    fitLabelWidth(label, label == promptLabel ? 2 * kColumnWidth : kColumnWidth);
  }
  fitButtonLabel(sellNowButton, kButtonMargin);
  fitButtonLabel(registerButton, kButtonMargin);
}

// The pointer leads into the global fleet table. Use it at once and do not keep it across a
// removal or a download, after which the row may hold another aircraft.
const PlaneRecord* SellPlane::plane() const {
  const int index = planeIndex();
  return index < 0 ? nullptr : &global->planes[0][static_cast<std::size_t>(index)];
}

int SellPlane::planeIndex() const {
  std::optional<int> row = rowWithId(std::span<const PlaneRecord>(global->planes[0]),
                                     global->planeCount[0], &PlaneRecord::id, planeId_);
  return row.value_or(-1);
}

SellPlaneHost* SellPlane::host() const {
  return dynamic_cast<SellPlaneHost*>(parent());
}

void SellPlane::updateView() {
  const PlaneRecord* p = plane();
  if (!p) return;
  priceLabel->setString(fmt::sprintf("$ %sK", Currency(quickSalePrice(p->value))));
  // This gate is separate from the age test in RegisterOnMarket: here the button goes dead, there
  // a tap on a live button is answered with an alert.
  registerButton->setEnabled(marketRegistrationOpen(p->lifespan));
}

// --- selling at once ----------------------------------------------------------------------

void SellPlane::SellNow() {
  // The handler captures nothing and looks for the pop-up when Yes is pressed, so it holds no
  // pointer to a screen that may have closed meanwhile.
  global->messageYesHandler = [] {
    if (SellPlane* screen = runningSellPlane()) screen->CloseMessageYes();
  };
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_SELL_PLANE);
}

void SellPlane::CloseMessageYes() {
  // The box goes first, so that it closes even when the aircraft has vanished while the question
  // was open and no request follows.
  showMessageVC(false, false);
  if (!plane()) return;
  requestToServer(kSaleTag, kSalePath, FormBody::login(*global).add("plane_idx", planeId_));
}

// --- the used market ----------------------------------------------------------------------

void SellPlane::RegisterOnMarket() {
  const PlaneRecord* p = plane();
  if (!p) return;
  if (!oldEnoughForMarket(p->lifespan)) {
    showMessageBox(BOX_ALERT, MSG_PLANE_TOO_NEW_TO_SELL);
    return;
  }
  loadSetSellPriceVC();
  showSetSellPriceVC(1);
}

void SellPlane::loadSetSellPriceVC() {
  // A pop-up already held is kept, with the value it was created for; findRecordsAgain is what
  // gives it a newer one.
  if (setSellPrice_) return;
  const PlaneRecord* p = plane();
  if (!p) return;
  setSellPrice_ = SetSellPrice::create(p->value);
  if (setSellPrice_) addChild(setSellPrice_, 1, TAG_SCREEN_3);
}

void SellPlane::showSetSellPriceVC(int flag) {
  if (flag) {
    if (setSellPrice_) setSellPrice_->fadeIn(kFadeSeconds);
  } else {
    closeChildScreen(setSellPrice_, kFadeSeconds);
  }
}

void SellPlane::OkFromSetSellPrice() {
  if (!plane()) return;
  // The price is read at the moment of OK, so it must be in global->sellPrice before this is
  // called.
  requestToServer(
      kRegistrationTag, kRegistrationPath,
      FormBody::login(*global).add("plane_idx", planeId_).add("sell_price", global->sellPrice));
}

void SellPlane::CancelFromSetSellPrice() {
  showSetSellPriceVC(0);
}

// --- replies ------------------------------------------------------------------------------

void SellPlane::responseFromServer(const std::string& reply) {
  if (requestTag == kSaleTag) {
    saleAnswered(reply);
  } else if (requestTag == kRegistrationTag) {
    registrationAnswered(reply);
  }
}

void SellPlane::saleAnswered(const std::string& reply) {
  if (!checkWholeReply(reply, kSaleOk, true)) return;
  // The row is looked up afresh, since the fleet may have changed between the request and its
  // reply.
  const int index = planeIndex();
  if (index < 0) return;
  // Copied out before removeOwnPlane drops the row: cash and company value both work from the
  // value the aircraft had when sold.
  const std::int32_t value = global->planes[0][static_cast<std::size_t>(index)].value;
  showDelayMessageBox(BOX_NOTICE, MSG_PLANE_SOLD);
  global->cash = cashAfterQuickSale(global->cash, value);
  global->companyValue[0] = companyValueAfterQuickSale(global->companyValue[0], value);
  removeOwnPlane(*global, index);
  // With 5 entries and position 4, the count becomes 4 and position 4 lies past the end, so it
  // returns to 0. An emptied list ends at 0 as well.
  global->listCount = std::max(global->listCount - 1, 0);
  if (global->listPosition >= global->listCount) global->listPosition = 0;
  if (Hub* hub = runningHub()) hub->updateMoneyView();
}

void SellPlane::registrationAnswered(const std::string& reply) {
  if (!checkWholeReply(reply, kRegistrationOk, true)) return;
  const int index = planeIndex();
  if (index < 0) return;
  showDelayMessageBox(BOX_NOTICE, MSG_PLANE_ON_MARKET);
  // The aircraft keeps its row and no money moves. As this status is not 0, findRecordsAgain
  // closes the pop-up if the aircraft still has it after a download.
  global->planes[0][static_cast<std::size_t>(index)].status = kOnMarketStatus;
}

// --- after a download ---------------------------------------------------------------------

void SellPlane::findRecordsAgain() {
  const PlaneRecord* p = plane();
  // Gone, or no longer the idle owned aircraft that may be sold.
  if (!p || p->status != 0 || p->routeId != -1 || p->value == 0) {
    if (SellPlaneHost* h = host()) h->CloseSellThisPlane();
    return;
  }
  // An aircraft that still qualifies may have a new value, so the quick-sale price and an open
  // price pop-up both follow it.
  updateView();
  if (setSellPrice_) setSellPrice_->revalue(p->value);
}

}  // namespace vantorra
