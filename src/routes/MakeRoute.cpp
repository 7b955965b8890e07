/*
 * Checks whether a route between two chosen cities can be opened and shows what is lacking. init
 * builds an empty layout and asks the server for the airlines on the pair; the figures are filled
 * in by updateView once the reply has been read. updateView goes through the aircraft and then
 * both airports, and each thing missing clears canOpen, which together with competitorsKnown
 * decides whether Open Route is enabled. The cities, airports and class come from Global, and the
 * buttons that leave this step do so through the hub.
 */
#include "routes/MakeRoute.h"

#include <fmt/printf.h>

#include "core/protocol/FormBody.h"
#include "core/rules/Formulas.h"
#include "core/rules/RouteRules.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/Sound.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "routes/RouteOpening.h"
#include "routes/RouteStep.h"
#include "routes/ViewCompetitor.h"

namespace vantorra {
namespace {

constexpr const char* kPath = "RU_Dodove/route/get_competitor_4.php";
// The flight time shown is an estimate at this one speed, as no aircraft has been chosen yet.
constexpr float kRouteMach = 0.8f;
constexpr float kPopupSeconds = 0.2f;

constexpr Vec2 kBackgroundAt{568, 296};
constexpr float kBackgroundScale = 0.9748744f;
constexpr Vec2 kTitleAt{320, 550};
constexpr Vec2 kClassIconAt{262, 542};
constexpr Vec2 kPlaneIconAt{262, 488};
constexpr Vec2 kPlanesAt{296, 488};
constexpr Vec2 kDistanceAt{568, 414};
constexpr Vec2 kTimeAt{568, 384};
constexpr std::array<float, 2> kCityX{372, 762};
constexpr float kCityY = 430;
constexpr float kAirportY = 398;
constexpr std::array<float, 2> kIconX{286, 662};
constexpr std::array<float, 2> kValueX{426, 804};
constexpr std::array<float, 3> kRowY{322, 230, 142};
constexpr float kCaptionRise = 22;
constexpr float kValueDrop = 14;
constexpr Vec2 kAirlinesAt{796, 500};
constexpr Vec2 kSchedulesAt{796, 470};
constexpr Vec2 kCompetitorAt{756, 486};
constexpr Vec2 kBackAt{144, 64};
constexpr Vec2 kHelpAt{872, 552};
constexpr Vec2 kOpenAt{564, 60};
constexpr Vec2 kCodeShareAt{448, 60};
constexpr float kIconSize = 72;
constexpr Rect kCodeRouteRect{0, 0, 62, 56};

constexpr Color3B kFine{255, 255, 0};
constexpr Color3B kMissing{255, 0, 0};
constexpr Color3B kFigure{0, 255, 255};
constexpr Color3B kCaption{200, 222, 236};

constexpr float kTitleSize = 32;
constexpr float kNameSize = 26;
constexpr float kSmallSize = 20;
constexpr float kValueSize = 24;
constexpr float kButtonSize = 32;
constexpr float kCodeShareSize = 30;
constexpr int kTutorialStep = 37;

std::size_t at(int index) {
  return static_cast<std::size_t>(index);
}

// The end of an icon: 0 for A, 1 for B.
int endOf(int icon) {
  return icon < MakeRoute::kSlotB ? 0 : 1;
}

}  // namespace

bool MakeRoute::init() {
  if (!CVTLayer::init()) return false;
  Global& g = *global;
  setTag(TAG_SCREEN_1);
  setModal(kTouchPriority);
  // The layout has to exist before anything below, which hides, disables or measures its buttons.
  createLayout();
  g.helpTopic = kHelpTopic;
  partnerRouteCount = 0;
  competitorButton->setVisible(false);
  codeShareButton->setVisible(false);
  // From here on canOpen is only ever cleared, by updateView and showHolding, so one missing item
  // is enough to keep the route closed whatever is checked after it.
  canOpen = true;
  openButton->setEnabled(false);
  if (g.tutorialMode && g.tutorialStep == kTutorialStep) {
    // Remembered beyond this block because showHolding sets the icons' state again when the reply
    // arrives and would otherwise free the ones disabled here.
    tutorialHolds_ = true;
    backButton->setEnabled(false);
    for (MenuItemSprite* icon : icons) icon->setEnabled(false);
    competitorButton->setEnabled(false);
    g.tutorialPointerPos =
        openButton->position() + Vec2(static_cast<float>(g.tutorialPointerOffsetX), 0);
    if (Hub* hub = runningHub()) hub->tutorialRun();
  }
  // Comes last, since the reply leads to updateView, which writes to the labels and buttons made
  // above.
  requestCompetitorData();
  return true;
}

void MakeRoute::createLayout() {
  const Global& g = *global;
  const char* font = fontForLanguage(g.language);
  const auto adjust = static_cast<float>(g.fontSizeAdjust);
  addImageScale("Image/Route/step1_bg.png", kBackgroundAt, kBackgroundScale, kBackgroundScale,
                this);
  addImage(routeClassIcon(g.classifyMode), kClassIconAt, this);
  addGlowLabel(tr("New Route Open"), font, kTitleSize - adjust, kTitleAt, Vec2(0, 0.5f), this);
  addImage("Image/Route/icon_plane.png", kPlaneIconAt, this);
  // This label and the others made with an empty text stay blank until updateView runs.
  planesLabel = addColorLabel("", font, kNameSize - adjust, kPlanesAt, Vec2(0, 0.5f), kFine, this);
  distanceLabel =
      addColorLabel("", kLabelFont, kNameSize, kDistanceAt, Vec2(0.5f, 0.5f), kFigure, this);
  timeLabel = addColorLabel("", kLabelFont, kNameSize, kTimeAt, Vec2(0.5f, 0.5f), kFigure, this);
  menu_ = addMenu(this, kMenuPriority, 1);
  const std::array<std::string, 3> captions{tr("Available Slot"), tr("Counter"), tr("Office")};
  for (int end = 0; end < 2; ++end) {
    cityLabels[at(end)] = addLabel("", font, kNameSize, Vec2(kCityX[at(end)], kCityY), this);
    airportLabels[at(end)] =
        addColorLabel("", font, kSmallSize - adjust, Vec2(kCityX[at(end)], kAirportY),
                      Vec2(0.5f, 0.5f), kCaption, this);
    for (int row = 0; row < 3; ++row) {
      // The icon's number serves as its tag and as the index into icons and valueLabels, and must
      // agree with the Icon enum: end 1, row 2 gives 1 * 3 + 2 = 5, kOfficeB.
      const int icon = end * 3 + row;
      const float y = kRowY[at(row)];
      Label* caption =
          addColorLabel(captions[at(row)], font, kSmallSize - adjust,
                        Vec2(kValueX[at(end)], y + kCaptionRise), Vec2(0.5f, 0.5f), kCaption, this);
      // The middle caption is kept because showEnd renames it for a cargo route.
      if (row == 1) counterCaptions[at(end)] = caption;
      valueLabels[at(icon)] =
          addColorLabel("", kLabelFont, kValueSize, Vec2(kValueX[at(end)], y - kValueDrop),
                        Vec2(0.5f, 0.5f), kFine, this);
      MenuItemSprite* item = addMenuItemImage(
          "Image/Airport/icon_slot.png", "Image/Airport/icon_slot.png",
          [this](Node* sender) { SelectIcon(sender); }, Vec2(kIconX[at(end)], y), menu_);
      item->setTag(icon);
      icons[at(icon)] = item;
    }
  }
  airlinesLabel = addLabel("", font, kSmallSize, kAirlinesAt, Vec2(0, 0.5f), this);
  schedulesLabel = addLabel("", font, kSmallSize, kSchedulesAt, Vec2(0, 0.5f), this);
  competitorButton = addMenuItemImage(
      "Image/Button/competitor_btn.png", "Image/Button/competitor_btn.png",
      [this](Node*) { ViewCompetitorAction(); }, kCompetitorAt, menu_);
  backButton = addMenuItemImage(
      "Image/Button/back2_btn.png", "Image/Button/back2_btn_dn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->CloseMakeRoute();
      },
      kBackAt, menu_);
  addMenuItemImage(
      "Image/Button/help0_btn.png", "Image/Button/help0_btn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->HelpAction();
      },
      kHelpAt, menu_);
  // The third picture is the disabled one, which shows from init until updateView finds that the
  // route can be opened.
  openButton = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png", "Image/Button/gray_btn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->OpenRouteFromMakeRoute();
      },
      kOpenAt, menu_, 1, 1, tr("Open Route"), font, kButtonSize - adjust);
  fitButtonLabel(openButton, 14);
  // Does the same as the airline-list button; updateView shows it only when partners fly the pair.
  codeShareButton = addStrokeMenuItemImage(
      "Image/Button/green_btn.png", "Image/Button/green_btn_dn.png",
      [this](Node*) { ViewCompetitorAction(); }, kCodeShareAt, menu_, 1, 1, tr("Code share"), font,
      kCodeShareSize - adjust);
  fitButtonLabel(codeShareButton, 14);
}

void MakeRoute::requestCompetitorData() {
  const Global& g = *global;
  requestToServer(kRequestTag, kPath,
                  FormBody::login(g)
                      .add("classify", g.classifyMode)
                      .add("city0", g.routeCities[0])
                      .add("city1", g.routeCities[1]));
}

void MakeRoute::responseFromServer(const std::string& reply) {
  // Replies to requests with another tag are not meant for this step.
  if (requestTag != kRequestTag) return;
  if (!readCompetitorReply(*global, reply, editedPair(*global))) {
    // Without the airlines on the pair the alliance rule cannot be told: Open Route stays off.
    replyFailed(reply, true);
    return;
  }
  // countPartnerRoutes is given nothing but Global, so the reply has to be read into it first.
  partnerRouteCount += countPartnerRoutes(*global);
  competitorsKnown = true;
  updateView();
}

void MakeRoute::updateView() {
  Global& g = *global;
  const int cityA = g.routeCities[0];
  const int cityB = g.routeCities[1];
  const int distance = getDistance(g, cityA, cityB);

  // Count and text are built afresh on each call; otherwise a second call would add the same
  // aircraft again.
  eligiblePlaneCount = 0;
  eligiblePlaneText.clear();
  // Both bounds are needed: planeCount says how many aircraft are owned, kMaxPlanes how many
  // entries are looked at at most.
  for (std::int32_t k = 0; k < g.planeCount[0] && k < static_cast<std::int32_t>(kMaxPlanes); ++k) {
    const PlaneRecord& plane = g.planes[0][at(k)];
    // The model indexes two tables below, so an aircraft with a number outside them is passed
    // over.
    if (plane.model < 0 || at(plane.model) >= kModelCount) continue;
    if (!isEligibleForRoute(plane, g.aircraftModels[at(plane.model)], distance, g.classifyMode)) {
      continue;
    }
    ++eligiblePlaneCount;
    const std::string& name = g.aircraftModelNames[at(plane.model)];
    // The first two aircraft are named and the third adds "and more..."; later ones only raise the
    // count. With four eligible aircraft the text names two and the count is 4. Two aircraft of
    // the same model give the same name twice.
    if (eligiblePlaneCount == 1) {
      eligiblePlaneText = fmt::sprintf(" %s", name);
    } else if (eligiblePlaneCount == 2) {
      eligiblePlaneText = fmt::sprintf(" %s, %s", eligiblePlaneText, name);
    } else if (eligiblePlaneCount == 3) {
      eligiblePlaneText = fmt::sprintf(tr(" %s and more..."), eligiblePlaneText);
    }
  }
  if (eligiblePlaneCount == 0) {
    planesLabel->setString(tr("NO"));
    planesLabel->setColor(kMissing);
    // Without an aircraft able to fly the distance in this class the route stays closed, even if
    // both airports have all they need.
    canOpen = false;
  } else {
    planesLabel->setString(eligiblePlaneText);
    planesLabel->setColor(kFine);
  }
  distanceLabel->setString(fmt::sprintf("%dkm", distance));
  const int minutes = getFlightTime(g, cityA, cityB, kRouteMach);
  // The minutes are padded to two digits: 125 minutes show as "EST 2:05".
  timeLabel->setString(fmt::sprintf("EST %d:%02d", minutes / 60, minutes % 60));

  // Both ends must be shown before Open Route is set below, as showHolding may still clear
  // canOpen.
  showEnd(0);
  showEnd(1);

  openButton->setEnabled(canOpen && competitorsKnown);
  codeShareButton->setVisible(partnerRouteCount > 0);
  // The figures are those of the viewed company for this pair, in the order A then B, and are then
  // picked by class.
  const CityPairStat& pair = g.cityPairOthers[at(g.viewedCompany)][at(cityA)][at(cityB)];
  const int airlines = pair.routeCounts[at(g.classifyMode)];
  // With no airline on the pair there is nothing to list, so the figures and the list button go.
  if (airlines <= 0) {
    airlinesLabel->setVisible(false);
    schedulesLabel->setVisible(false);
    competitorButton->setVisible(false);
    return;
  }
  airlinesLabel->setString(
      fmt::sprintf("%d %s", airlines, airlines == 1 ? tr("Company") : tr("Companies")));
  schedulesLabel->setString(
      fmt::sprintf("%d %s", pair.scheduleSums[at(g.classifyMode)], tr(" schedules")));
  airlinesLabel->setVisible(true);
  schedulesLabel->setVisible(true);
  competitorButton->setVisible(true);
  if (partnerRouteCount < 1) {
    codeShareButton->setVisible(false);
    return;
  }
  // With a partner on the pair the list button takes the code-route picture, cut to its own size,
  // and the two airline figures give way to it.
  changeButtonImage(competitorButton, "Image/Alliance/code_route_btn.png", kCodeRouteRect);
  codeShareButton->setVisible(true);
  airlinesLabel->setVisible(false);
  schedulesLabel->setVisible(false);
  // Open Route moves aside for the code-share button. Mirroring 448 in a width of 1136 gives 688,
  // so the two stand 120 to either side of the middle at 568.
  openButton->setPosition(Vec2(1136 - kCodeShareAt.x, kOpenAt.y));
}

// Fills one end's three rows from the player's holdings at the chosen airport. Every row goes
// through showHolding, so whatever is missing here also closes the route.
void MakeRoute::showEnd(int end) {
  const Global& g = *global;
  const int city = g.routeCities[at(end)];
  const int place = g.routeAirports[at(end)];
  cityLabels[at(end)]->setString(cityNameOf(g, city));
  airportLabels[at(end)]->setString(airportNameOf(g, city, place));
  const AirportPresence& here = g.myAirports[at(city)][at(place)];
  const int first = end * 3;

  // At least one unused slot is needed: 5 held and 3 used leave 2, while 5 held and 5 used show
  // "NO".
  const int free = here.slotsHeld - here.slotsUsed;
  if (free < 1) {
    showHolding(first + 0, "Image/Route/icon_slot_off.png", tr("NO"), false, true);
  } else {
    showHolding(first + 0, "Image/Airport/icon_slot.png", std::to_string(free), true, false);
  }

  // Cargo needs a storage where passengers need a counter, so the middle row changes its meaning
  // and caption.
  if (g.classifyMode == kClassifyCargo) {
    counterCaptions[at(end)]->setString(tr("Cargo Storage"));
    if (here.cargoStorage == 1) {
      showHolding(first + 1, "Image/Airport/icon_cargo.png", tr("Running"), true, false);
    } else {
      showHolding(first + 1, "Image/Route/icon_cargo_off.png", tr("Not yet"), false, true);
    }
  }
  struct Desk {
    int icon;
    float usage;
    int count;
    const char* on;
    const char* off;
  };
  std::vector<Desk> desks;
  // For cargo the middle row has been filled above, so only the office goes through the desk
  // check.
  if (g.classifyMode != kClassifyCargo) {
    desks.push_back({first + 1, here.counterUsage, here.counters, "Image/Airport/icon_counter.png",
                     "Image/Route/icon_counter_off.png"});
  }
  desks.push_back({first + 2, here.officeUsage, here.offices, "Image/Airport/icon_office.png",
                   "Image/Route/icon_office_off.png"});
  for (const Desk& desk : desks) {
    // Usage is tested before the count, because a desk that is full cannot take the route however
    // many there are. A usage of 87.5 with one desk shows "87.5 %" and passes; 100 shows red.
    if (desk.usage >= 100) {
      showHolding(desk.icon, desk.off, "100%", false, true);
    } else if (desk.count > 0) {
      showHolding(desk.icon, desk.on, fmt::sprintf("%.1f %%", desk.usage), true, false);
    } else {
      showHolding(desk.icon, desk.off, tr("Not yet"), false, true);
    }
  }
}

void MakeRoute::showHolding(int icon, const std::string& picture, const std::string& value,
                            bool fine, bool iconEnabled) {
  MenuItemSprite* item = icons[at(icon)];
  auto texture = Director::instance().textureCache().addImage(picture);
  // The on and off pictures may differ in size, so the button is cut to the loaded texture; 72 by
  // 72 stands in when it cannot be loaded.
  const Size size = texture ? texture->contentSize() : Size(kIconSize, kIconSize);
  changeButtonImage(item, picture, Rect(0, 0, size.width, size.height));
  // The icon is a way to the airport, so it works only where something is missing. During the
  // tutorial it stays as init left it.
  if (!tutorialHolds_) item->setEnabled(iconEnabled);
  valueLabels[at(icon)]->setString(value);
  valueLabels[at(icon)]->setColor(fine ? kFine : kMissing);
  if (!fine) canOpen = false;
}

void MakeRoute::SelectIcon(Node* sender) {
  Global& g = *global;
  const int end = endOf(sender->tag());
  // City and airport are stored before the hub is called, which gets no arguments. All three icons
  // of an end choose the same airport.
  g.selectedCity = g.routeCities[at(end)];
  g.selectedAirport = g.routeAirports[at(end)];
  if (Hub* hub = runningHub()) hub->AirportFromMakeRoute();
}

void MakeRoute::ViewCompetitorAction() {
  // Set before the list is loaded, so that it holds from the list's first moment until
  // CloseViewCompetitor clears it.
  global->competitorFromMakeRoute = true;
  loadViewCompetitorVC();
  showViewCompetitorVC(1);
}

void MakeRoute::loadViewCompetitorVC() {
  // The list is kept in viewCompetitor_, and showing or hiding it is a separate call.
  loadChildScreen(viewCompetitor_, 1, TAG_SCREEN_2);
}

void MakeRoute::showViewCompetitorVC(int show) {
  showChildScreen(viewCompetitor_, show, kPopupSeconds);
}

void MakeRoute::CloseViewCompetitor() {
  PlaySound_back_button();
  // The flag marks a list opened from this step, so it ends with the list and must not carry over
  // to one opened elsewhere.
  global->competitorFromMakeRoute = false;
  showViewCompetitorVC(0);
}

}  // namespace vantorra
