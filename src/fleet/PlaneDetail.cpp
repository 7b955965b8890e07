/*
 * Shows one aircraft of the own fleet and starts what can be done with it: sale, return,
 * withdrawal, renovation, upgrade and captain. The place in the sorted list leads to a row of the
 * table through getPlaneIndex, and updateView redraws everything from that row, so the index must
 * be right before the view is updated. Actions go to the server with the aircraft's id, and
 * replies find the row again by that id, because rows can move while a request is under way.
 * Closing notices come back through ChangeViewByMessageClose, and showEmpty takes over when the
 * list has no aircraft left.
 */
#include "fleet/PlaneDetail.h"

#include <fmt/printf.h>

#include "core/protocol/FormBody.h"
#include "core/rules/Money.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/Message.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageCloseRoutes.h"
#include "core/ui/Sound.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "fleet/CabinWorkspace.h"
#include "fleet/FleetRows.h"
#include "fleet/SellPlane.h"

namespace vantorra {
namespace {

// Where things stand, in design points.
constexpr Vec2 kBackgroundAt{568, 288};
constexpr Vec2 kTitleAt{156, 536};
constexpr Vec2 kPictureAt{308, 286};
// The view takes a 400 by 660 cut of the picture; at scale 0.63 it covers about 252 by 416 points.
constexpr Rect kPictureRect{0, 0, 400, 660};
constexpr float kPictureScale = 0.63f;
constexpr Vec2 kModelAt{546, 480};
constexpr Vec2 kStatusAt{950, 486};
constexpr Vec2 kCaptainAt{542, 342};
constexpr float kCaptainScale = 0.7f;
constexpr Vec2 kCaptainNameAt{542, 426};
constexpr Size kCaptainNameBox{160, 28};
// The cabin card at the right and the performance card below the captain.
constexpr float kCabinCaptionX = 644;
constexpr float kCabinValueX = 772;
// Four rows for the lines from seats to satisfaction; createLayout indexes them by the line
// itself.
constexpr std::array<float, 4> kCabinRowsY{414, 368, 322, 276};
constexpr float kPerformanceCaptionX = 476;
constexpr float kPerformanceValueX = 628;
constexpr float kBonusX = 728;
// Five rows for the lines from upgrades to payload, counted from kUpgrades. Rows 1 to 3 also carry
// the bonuses.
constexpr std::array<float, 5> kPerformanceRowsY{202, 162, 122, 82, 44};
// The upgrades' text keeps within the performance card.
constexpr float kUpgradesWidth = 150;
constexpr Vec2 kLeftAt{140, 284};
constexpr Vec2 kRightAt{996, 284};
constexpr Vec2 kSellAt{308, 54};
constexpr Vec2 kPhotoAt{542, 248};
constexpr Vec2 kRenovationAt{894, 278};
constexpr Vec2 kUpgradeAt{874, 54};
constexpr Vec2 kRouteAt{990, 482};
constexpr Vec2 kHelpAt{982, 538};
constexpr Vec2 kBackAt{136, 40};
// The two yellow buttons stand beside the figures' cards and the arrow: narrower than usual.
constexpr float kNarrowButton = 0.76f;
// These sizes are reduced by the language's fontSizeAdjust where the labels are made.
constexpr float kModelSize = 34;
constexpr float kStatusSize = 26;
constexpr float kLineSize = 22;
constexpr float kCaptainNameSize = 20;

constexpr Color3B kCyan{0, 255, 255};
constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kYellow{255, 230, 0};
constexpr Color3B kGain{76, 217, 138};

constexpr int kHelpTopic = 13;
// The super engine counts as fuel-efficient and as powered, so it earns both bonuses.
constexpr int kSuperEngine = 3;
// Percent the fuel-efficient and super engines and the coating add to range and fuel efficiency,
// and the powered and super engines to speed.
constexpr int kEngineBonus = 10;
constexpr int kCoatingBonus = 10;

constexpr char kCaptainPath[] = "RU_Dodove/plane/set_captain.php";
constexpr char kReturnPath[] = "RU_Dodove/plane/sell_plane.php";
constexpr char kWithdrawPath[] = "RU_Dodove/plane/withdraw_used_plane.php";

// The confirm handler finds the detail through here, and gets null when there is no scene or
// another screen stands in its place.
PlaneDetail* runningPlaneDetail() {
  Scene* scene = Director::instance().runningScene();
  return scene ? dynamic_cast<PlaneDetail*>(screenUnderMain(*scene, {TAG_SCREEN_1})) : nullptr;
}

constexpr float kSellFadeSeconds = 0.2f;

// Closing notices 40, 45, 46 and 65 reach the detail.
void routeCloses() {
  // The static's initialiser runs once in the program's life, so opening the detail again does not
  // register the routes a second time.
  static const bool routed = [] {
    for (int id : {MSG_RENOVATION_DONE, MSG_PLANE_SOLD, MSG_PLANE_ON_MARKET, MSG_PLANE_RETURNED}) {
      MessageCloseRoutes::instance().add(id, screenAt<PlaneDetail>({TAG_SCREEN_1}));
    }
    return true;
  }();
  (void)routed;
}

// An engine without an upgrade gives an empty text, which upgradesText takes to mean none.
std::string engineText(int engine) {
  switch (engine) {
    case 1:
      return tr("Fuel-effi");
    case 2:
      return tr("Powered");
    case kSuperEngine:
      return tr("Super");
    default:
      return {};
  }
}

std::string upgradesText(const PlaneRecord& p) {
  const std::string engine = engineText(p.engine);
  // Without coating the text is the engine's name or "None". With coating it is "Coated" alone or,
  // for engine 1, "Fuel-effi, Coated".
  if (p.coating == 0) return engine.empty() ? trc("upgrade", "None") : engine;
  if (engine.empty()) return tr("Coated");
  // The pair is translated as one pattern, so a language can place the engine's name where it
  // needs it.
  return fmt::sprintf(tr("%s, Coated"), engine);
}

std::string bonusText(int percent) {
  // No bonus leaves the label blank, while 10 gives "▲10%".
  return percent == 0 ? std::string() : fmt::sprintf(tr("▲%d%%"), percent);
}

}  // namespace

bool PlaneDetail::init() {
  if (!CVTLayer::init()) return false;
  setTag(TAG_SCREEN_1);
  setModal(kTouchPriority);
  // The routes must stand before an action can bring up one of the notices.
  routeCloses();
  createLayout();
  global->helpTopic = kHelpTopic;
  // updateView reads the row that getPlaneIndex selects, and writes to the labels that
  // createLayout has made, so the three calls keep this order.
  getPlaneIndex();
  updateView();
  return true;
}

void PlaneDetail::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/plane_detail_bg.png", kBackgroundAt, this);
  addGlowLabel(tr("Airplane Detail"), font, 2 * (18 - adjust), kTitleAt, Vec2(0, 0.5f), this);

  // The transparent picture is a placeholder until updateView puts in the aircraft's texture.
  auto art = Sprite::create("Image/Empty/1by1tp.png");
  art->setPosition(kPictureAt);
  art->setScale(kPictureScale);
  // The plain pointer is taken before the move: afterwards the parent holds the sprite and `art`
  // is empty.
  picture = art.get();
  addChild(std::move(art), 1);
  modelLabel =
      addColorLabel("", kLabelFont, kModelSize - adjust, kModelAt, Vec2(0.5f, 0.5f), kYellow, this);
  statusLabel =
      addColorLabel("", font, kStatusSize - adjust, kStatusAt, Vec2(1, 0.5f), colors::kWhite, this);
  captain.add(this, kCaptainAt, 1, kCaptainScale);
  captainNameLabel = addSizeLabel("", font, kCaptainNameSize, kCaptainNameAt, kCaptainNameBox,
                                  TextAlignment::kCenter, VerticalAlignment::kCenter, this);

  // The satisfaction caption reads apart from the cabin wizard's in some languages.
  struct Caption {
    const char* context;
    const char* text;
  };
  // The order must match the line constants that index captions and values. The texts are just
  // marked here and translated in the loop below; the first is blank because updateView writes
  // "Seat :" or "Cargo :" there.
  const std::array<Caption, kLineCount> captionTexts{
      {{nullptr, ""},
       {nullptr, trNoop("Value :")},
       {nullptr, trNoop("Lifespan :")},
       {"aircraft", trcNoop("aircraft", "Satisfaction :")},
       {nullptr, trNoop("Upgrade :")},
       {nullptr, trNoop("Range :")},
       {nullptr, trNoop("Cruise Speed :")},
       {nullptr, trNoop("Fuel Efficiency :")},
       {nullptr, trNoop("Max Payload :")}}};
  for (int line = 0; line < kLineCount; ++line) {
    const bool cabin = line <= kSatisfaction;
    // Performance lines count from kUpgrades, so the range, one line further, takes row 1 at y
    // 162.
    const float y = cabin ? kCabinRowsY[line] : kPerformanceRowsY[line - kUpgrades];
    const float captionX = cabin ? kCabinCaptionX : kPerformanceCaptionX;
    const float valueX = cabin ? kCabinValueX : kPerformanceValueX;
    const Caption& text = captionTexts[line];
    const std::string caption = !*text.text    ? std::string()
                                : text.context ? trc(text.context, text.text)
                                               : tr(text.text);
    captions[line] =
        addLabel(caption, font, kLineSize - adjust, Vec2(captionX, y), Vec2(0, 0.5f), this);
    values[line] = addColorLabel("", kLabelFont, kLineSize - adjust + 2, Vec2(valueX, y),
                                 Vec2(0, 0.5f), kYellow, this);
    // The caption must end 8 points before its value: 120 points are left in the cabin card (772 -
    // 644 - 8) and 144 in the performance card.
    fitLabelWidth(captions[line], valueX - captionX - 8);
  }
  for (int i = 0; i < 3; ++i) {
    // Bonus i stands beside row 1 + i: range, cruise speed and fuel efficiency. The upgrades and
    // the payload have none.
    bonuses[i] = addColorLabel("", kLabelFont, kLineSize - adjust,
                               Vec2(kBonusX, kPerformanceRowsY[1 + i]), Vec2(0, 0.5f), kGain, this);
  }

  // Over the aircraft's picture, and under what the detail opens over itself (the sale, the cabin
  // screens): its buttons there would show over them and answer no touch.
  menu_ = addMenu(this, kMenuPriority, 1);
  leftArrow = addMenuItemImage(
      "Image/Button/arrow_l_btn.png", "Image/Button/arrow_l_btn_dn.png",
      [this](Node* s) { Left(s); }, kLeftAt, menu_);
  rightArrow = addMenuItemImage(
      "Image/Button/arrow_r_btn.png", "Image/Button/arrow_r_btn_dn.png",
      [this](Node* s) { Right(s); }, kRightAt, menu_);
  const float caption = 28 - adjust;
  // Language 7 takes the adjustment off twice for this button, so an adjustment of 2 gives 24
  // instead of 26.
  const float sellCaption = global->language == 7 ? caption - adjust : caption;
  sellButton = addStrokeMenuItemImage(
      "Image/Button/green_btn.png", "Image/Button/green_btn_dn.png", "Image/Button/green_btn.png",
      [this](Node* s) { SellThisPlane(s); }, kSellAt, menu_, 1, 1, tr("Sell This Plane"), font,
      sellCaption);
  photoButton = addStrokeMenuItemImage(
      "Image/Button/blue_btn.png", "Image/Button/blue_btn_dn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->SetCaptainAction();
      },
      kPhotoAt, menu_, 1, 1, tr("Edit Photo"), font, 24 - adjust);
  renovationButton = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png",
      [this](Node* s) { Renovation(s); }, kRenovationAt, menu_, kNarrowButton, 1, tr("Renovation"),
      font, 26 - adjust);
  upgradeButton = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png",
      [this](Node* s) { Upgrade(s); }, kUpgradeAt, menu_, kNarrowButton, 1, tr("Upgrade Plane"),
      font, caption);
  for (MenuItemSprite* button : {sellButton, photoButton, renovationButton, upgradeButton}) {
    // The labels are fitted once all four captions are in place; updateView fits the sell button
    // again when its caption changes.
    fitButtonLabel(button, 10);
  }
  routeButton = addMenuItemImage(
      "Image/Button/viewroute_btn.png", "Image/Button/viewroute_btn_dn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->GoRouteFromPlaneDetail();
      },
      kRouteAt, menu_);
  addMenuItemImage(
      "Image/Button/help0_btn.png", "Image/Button/help0_btn_dn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->HelpAction();
      },
      kHelpAt, menu_);
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->ClosePlaneDetail();
      },
      kBackAt, menu_);
}

const PlaneRecord& PlaneDetail::plane() const {
  // Slot 0 is the own fleet. The index is used as it stands, so it must name a real row; with an
  // empty list the replies go to showEmpty instead of reading one.
  return global->planes[0][global->currentPlaneIndex];
}

// --- the view -------------------------------------------------------------------------------

void PlaneDetail::getPlaneIndex() {
  const int k = planeAtListPosition(*global, global->listPosition);
  // A position that leads to no aircraft leaves the current index alone.
  if (k >= 0) global->currentPlaneIndex = k;
}

void PlaneDetail::updateView() {
  const Global& g = *global;
  const PlaneRecord& p = plane();
  // The id outlives changes to the table, and findRecordsAgain uses it to find this aircraft
  // again.
  shownPlaneId_ = p.id;
  const bool knownModel = p.model >= 0 && p.model < static_cast<int>(kModelCount);
  // A model number outside the table gives a default model and an empty name instead of a bad
  // read.
  const AircraftModel model = knownModel ? g.aircraftModels[p.model] : AircraftModel{};
  // The conditional yields a temporary string, and binding it to a const reference keeps it alive
  // until the method ends.
  const std::string& name = knownModel ? g.aircraftModelNames[p.model] : std::string();
  const std::string& folder =
      model.makerIndex >= 0 && model.makerIndex < static_cast<int>(kMakerCount)
          ? g.makerImageFolders[model.makerIndex]
          : std::string();

  // This sprite serves to load the texture; the one on screen takes the texture over and keeps its
  // place and scale.
  auto art = Sprite::create(fmt::sprintf("Image/Plane/%s/%s.png", folder, name), kPictureRect);
  picture->setTexture(art->texture());
  picture->setTextureRect(kPictureRect);
  modelLabel->setString(name);

  switch (planeUse(p)) {
    case PlaneUse::kOnOrder:
      statusLabel->setString(tr("Ordered"));
      statusLabel->setColor(kCyan);
      break;
    case PlaneUse::kOnMarket:
      statusLabel->setString(tr("Selling on Market"));
      statusLabel->setColor(kCyan);
      break;
    case PlaneUse::kOnRoute:
      // The route is looked up by id among the own routes, and its two cities make the text.
      if (const RouteRecord* route = routeWithId(g, 0, p.routeId)) {
        statusLabel->setString(
            fmt::sprintf("%s - %s", g.cityNames[route->city0], g.cityNames[route->city1]));
        statusLabel->setColor(colors::kWhite);
        break;
      }
      // A route id that names no route is shown as no route.
      [[fallthrough]];
    case PlaneUse::kIdle:
      statusLabel->setString(trc("aircraft", "Unused"));
      statusLabel->setColor(kRed);
      break;
  }
  // The fit comes after the switch, because the text may be a long pair of city names.
  fitLabelWidth(statusLabel, 400);

  captain.showCode(p.captainFace);
  const std::string& captainName = g.captainNames[g.currentPlaneIndex];
  captainNameLabel->setString(captainName.empty() ? tr("No Captain name") : captainName);

  const bool freighter = model.classCount == 0;
  captions[kSeats]->setString(freighter ? tr("Cargo :") : tr("Seat :"));
  // A freighter's payload is stored as the first seat count, as the order step writes it. Other
  // aircraft list economy, business and first in that order.
  values[kSeats]->setString(
      freighter ? fmt::sprintf("%d", p.seats[0])
                : fmt::sprintf("E:%d  B:%d  F:%d", p.seats[0], p.seats[1], p.seats[2]));
  // A value of 0 means leased; the return, upgrade and renovation rules below all rest on it.
  const bool leased = p.value == 0;
  values[kValue]->setString(leased ? tr("Leased") : fmt::sprintf("$ %sK", Currency(p.value)));
  values[kLifespan]->setString(fmt::sprintf(tr("%d mo"), p.lifespan));
  // Satisfaction is kept in tenths of a percent and cut to whole ones: 857 shows as 85%.
  values[kSatisfaction]->setString(fmt::sprintf("%d%%", p.satisfaction / 10));
  values[kUpgrades]->setString(upgradesText(p));
  fitLabelWidth(values[kUpgrades], kUpgradesWidth);
  values[kRange]->setString(fmt::sprintf(tr("%s km"), Currency(p.range)));
  values[kSpeed]->setString(fmt::sprintf(tr("%3.2f mach"), p.speed));
  values[kFuel]->setString(fmt::sprintf("%.1f", p.fuelEfficiency));
  values[kPayload]->setString(fmt::sprintf("%d", model.maxSeats));
  // Engine and coating add up: a super engine with coating gives 10 + 10 = 20, a powered engine
  // alone 0. The sum is shown beside both range and fuel efficiency; the figures themselves are
  // printed as stored.
  const int fuelBonus = (p.engine == 1 || p.engine == kSuperEngine ? kEngineBonus : 0) +
                        (p.coating ? kCoatingBonus : 0);
  bonuses[0]->setString(bonusText(fuelBonus));
  bonuses[1]->setString(p.engine == 2 || p.engine == kSuperEngine ? bonusText(kEngineBonus) : "");
  bonuses[2]->setString(bonusText(fuelBonus));

  // What the aircraft's state allows.
  if (g.listCount < 2) arrowsHidden_ = true;
  // updateView sets arrowsHidden_ but does not clear it, so the arrows stay hidden even if the
  // list grows again.
  leftArrow->setVisible(!arrowsHidden_);
  rightArrow->setVisible(!arrowsHidden_);
  // Status 0 is in service, below 0 on the market and above 0 on order. An aircraft on the market
  // therefore passes this test too.
  const bool inService = p.status <= 0;
  const bool onMarket = p.status < 0;
  const bool onRoute = p.routeId != -1;
  routeButton->setVisible(onRoute);
  captions[kSatisfaction]->setVisible(inService);
  values[kSatisfaction]->setVisible(inService);
  // An aircraft on a route cannot be sold or returned. One on the market keeps the button, which
  // then withdraws it.
  sellButton->setVisible(inService && !onRoute);
  // With the super engine and the coating both fitted there is nothing left to add, so the button
  // goes.
  upgradeButton->setVisible(inService && !onMarket && !leased && p.lifespan > 0 &&
                            !(p.engine == kSuperEngine && p.coating != 0));
  // Renovation needs a cabin the player owns: no freighter, no lease, not on order and not on the
  // market.
  renovationButton->setVisible(p.status == 0 && !freighter && !leased && p.lifespan > 0);
  photoButton->setVisible(!onMarket);
  // One button has three uses, and its caption has to match what SellThisPlane will do.
  changeStrokeButtonLabel(sellButton, leased     ? tr("Return This Plane")
                                      : onMarket ? tr("Withdraw")
                                                 : tr("Sell This Plane"));
  fitButtonLabel(sellButton, 10);
}

void PlaneDetail::showEmpty() {
  // No aircraft is read here, so this works when the table has no row left to show.
  picture->setVisible(false);
  for (Label* label : {modelLabel, statusLabel, captainNameLabel}) label->setVisible(false);
  for (Label* label : captions) label->setVisible(false);
  for (Label* label : values) label->setVisible(false);
  for (Label* label : bonuses) label->setVisible(false);
  captain.setVisible(false);
  for (MenuItemSprite* button : {leftArrow, rightArrow, routeButton, renovationButton,
                                 upgradeButton, photoButton, sellButton}) {
    button->setVisible(false);
  }
  arrowsHidden_ = true;
}

// --- the handlers ---------------------------------------------------------------------------

void PlaneDetail::step(int by) {
  PlaySound_plus_minus();
  const int count = global->listCount;
  // An empty list would make the remainder below divide by zero.
  if (count <= 0) return;
  // The list wraps at both ends. A negative remainder stays negative in C++, hence the added
  // count: with 5 aircraft, a step of -1 from position 0 gives (-1 + 5) % 5 = 4.
  global->listPosition = ((global->listPosition + by) % count + count) % count;
  getPlaneIndex();
  updateView();
}

void PlaneDetail::Left(Node*) {
  step(-1);
}

void PlaneDetail::Right(Node*) {
  step(1);
}

void PlaneDetail::askToConfirm(int messageId) {
  // The handler looks the detail up when the player answers, so it holds no pointer to a screen
  // that may be closed by then.
  global->messageYesHandler = [] {
    if (PlaneDetail* detail = runningPlaneDetail()) detail->CloseMessageYes();
  };
  showMessageBox(BOX_CONFIRM, messageId);
}

void PlaneDetail::SellThisPlane(Node*) {
  PlaySound_ok_button();
  const PlaneRecord& p = plane();
  // An aircraft on the market is withdrawn at once, without a question. The button is disabled
  // first so that a second tap cannot send the request again.
  if (p.status < 0) {
    sellButton->setEnabled(false);
    sendForPlane(kWithdrawTag, kWithdrawPath);
    return;
  }
  // A leased aircraft is not sold but returned, and that is asked first.
  if (p.value == 0) {
    askToConfirm(MSG_CONFIRM_RETURN_PLANE);
    return;
  }
  // The sale screen fades in only if loading reports success.
  if (loadChildScreen(sellPlane_, 1, TAG_SCREEN_2)) sellPlane_->fadeIn(kSellFadeSeconds);
}

void PlaneDetail::CloseSellThisPlane() {
  PlaySound_back_button();
  closeChildScreen(sellPlane_, kSellFadeSeconds);
}

void PlaneDetail::Renovation(Node*) {
  askToConfirm(MSG_CONFIRM_RENOVATE_PLANE);
}

void PlaneDetail::CloseMessageYes() {
  // The id is read before the box is closed, so the branches below do not depend on what closing
  // does to it.
  const int id = global->messageId;
  showMessageVC(false, false);
  if (id == MSG_CONFIRM_RETURN_PLANE) {
    sellButton->setEnabled(false);
    sendForPlane(kReturnTag, kReturnPath);
  } else if (id == MSG_CONFIRM_RENOVATE_PLANE) {
    // The cabin workspace holds this aircraft's cabin for the wizard.
    global->renovationMode = true;
    // The cabin is loaded before the wizard opens on it, and singlePlaneMode limits the work to
    // this aircraft.
    loadPlaneCabin(*global, global->currentPlaneIndex);
    global->singlePlaneMode = true;
    cabinWizard().openSetClass();
  } else if (id == MSG_CONFIRM_CANCEL_RENOVATION) {
    renovationCancelled(kHelpTopic);
  }
}

void PlaneDetail::Upgrade(Node*) {
  PlaySound_ok_button();
  // Orders use the upgrade centre too, so a purchase flag left by one is cleared before it opens.
  global->orderIsPurchase = false;
  cabinWizard().openUpgradePlane();
}

void PlaneDetail::CloseUpgradePlane() {
  // Help goes back to this screen's page, as after a Cancel.
  global->helpTopic = kHelpTopic;
  RenovationHost::CloseUpgradePlane();
  // The upgrades may have changed the aircraft, so the figures and buttons are drawn again.
  updateView();
}

void PlaneDetail::CancelFromUpgradePlane() {
  global->helpTopic = kHelpTopic;
  RenovationHost::CancelFromUpgradePlane();
  updateView();
}

void PlaneDetail::setCaptainImg() {
  // The new captain is already in the record and the name table, so the view shows it without
  // waiting for the server.
  updateView();
  const PlaneRecord& p = plane();
  requestToServer(kCaptainTag, kCaptainPath,
                  FormBody::login(*global)
                      .add("plane_idx", p.id)
                      .add("captain_face_idx", p.captainFace)
                      .add("captain_name", global->captainNames[global->currentPlaneIndex]));
}

void PlaneDetail::sendForPlane(int tag, const char* script) {
  // The player can move to another aircraft before the answer comes; the stored id ties the reply
  // to the one it was sent for.
  requestPlaneId_ = plane().id;
  requestToServer(tag, script, FormBody::login(*global).add("plane_idx", requestPlaneId_));
}

// --- replies --------------------------------------------------------------------------------

void PlaneDetail::responseFromServer(const std::string& reply) {
  // The tag of the last request tells which answer this is.
  switch (requestTag) {
    case kCaptainTag:
      // The captain stays stored here whatever the answer.
      checkWholeReply(reply, "set_captain_face_ok", true);
      break;
    case kReturnTag:
      returned(reply);
      break;
    case kWithdrawTag:
      withdrawn(reply);
      break;
    default:
      break;
  }
}

void PlaneDetail::returned(const std::string& reply) {
  if (!checkWholeReply(reply, "sell_plane_ok", true)) return;
  Global& g = *global;
  showDelayMessageBox(BOX_NOTICE, MSG_PLANE_RETURNED);
  // The row is searched by the id sent with the request, not taken from currentPlaneIndex, which
  // may point elsewhere by now.
  const auto row = rowWithId(std::span<const PlaneRecord>(g.planes[0]), g.planeCount[0],
                             &PlaneRecord::id, requestPlaneId_);
  if (!row) return;
  removeOwnPlane(g, *row);
  g.listCount = std::max(g.listCount - 1, 0);
  // The next aircraft slides into the freed position. If the last one went, the view returns to
  // the start: position 2 of 3 becomes position 0 of 2.
  if (g.listPosition >= g.listCount) g.listPosition = 0;
  // With nothing left in the list there is no aircraft to show; the removed row is not read.
  if (g.listCount == 0) {
    showEmpty();
    return;
  }
  // Removing a row shifts the table, so the index is worked out again before the view reads it.
  getPlaneIndex();
  updateView();
}

void PlaneDetail::withdrawn(const std::string& reply) {
  if (!checkWholeReply(reply, "withdraw_used_plane_ok", true)) return;
  Global& g = *global;
  if (const auto row = rowWithId(std::span<const PlaneRecord>(g.planes[0]), g.planeCount[0],
                                 &PlaneRecord::id, requestPlaneId_)) {
    // Status 0 puts the aircraft back in service, and updateView then offers the sale again.
    g.planes[0][*row].status = 0;
  }
  updateView();
  sellButton->setEnabled(true);
}

void PlaneDetail::ChangeViewByMessageClose(int messageId) {
  switch (messageId) {
    case MSG_RENOVATION_DONE:
      global->helpTopic = kHelpTopic;
      // A renovation ends on the seat screen, which is still open under the notice.
      cabinWizard().closeSelectSeat();
      updateView();
      break;
    case MSG_PLANE_ON_MARKET:
      closeChildScreen(sellPlane_, kSellFadeSeconds);
      updateView();
      break;
    case MSG_PLANE_SOLD:
      // A sold aircraft closes the sale screen and then goes on exactly like a returned one.
      closeChildScreen(sellPlane_, kSellFadeSeconds);
      [[fallthrough]];
    case MSG_PLANE_RETURNED:
      sellButton->setEnabled(true);
      // The sale or return may have taken the last aircraft in the list, and then there is no row
      // to read.
      if (global->listCount == 0) {
        showEmpty();
      } else {
        getPlaneIndex();
        updateView();
      }
      break;
    default:
      break;
  }
}

void PlaneDetail::findRecordsAgain() {
  Global& g = *global;
  // The table may have been replaced, which makes the old index worthless; the id shown last finds
  // the aircraft again.
  const auto row = rowWithId(std::span<const PlaneRecord>(g.planes[0]), g.planeCount[0],
                             &PlaneRecord::id, shownPlaneId_);
  if (!row) {
    // An aircraft that is no longer in the fleet closes the detail.
    if (Hub* hub = runningHub()) hub->ClosePlaneDetail();
    return;
  }
  // The list is made again over the new table, in the order it was shown in.
  const ListSortState sort = g.listSorts[LIST_PLANES];
  const std::vector<int> listed = orderPlaneList(g, sort.key, sort.descending);
  g.currentPlaneIndex = *row;
  g.listCount = static_cast<std::int32_t>(listed.size());
  // The position is read after orderPlaneList has run, so that it belongs to the new list, and the
  // arrows go on from the same aircraft.
  g.listPosition = g.listOrder[*row];
  updateView();
}

}  // namespace vantorra
