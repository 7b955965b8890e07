// The world map's city popup, its airport tabs, and the mark, panels and class chooser of a route
// being marked between two cities.
#include <fmt/printf.h>

#include <algorithm>

#include "core/rules/Money.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/Sound.h"
#include "engine/CallFunc.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "main/GameMainV.h"

namespace vantorra {

namespace {

// The popup, in points from its anchor: the city's screen point, one point lower.
constexpr char kPopupFrame[] = "Image/Frame/city_pop.png";
constexpr Vec2 kFrameAt{80, 72};
constexpr float kFrameScaleX = 0.937f, kFrameScaleY = 0.9f;
constexpr std::array<Vec2, kPlacesPerCity> kTabAt{Vec2(-8, 164), Vec2(82, 164), Vec2(172, 164)};
constexpr Vec2 kCloseAt{36, 84};
constexpr Size kCloseSize{208, 108};
constexpr Vec2 kMarkingAt{188, 56};
constexpr Vec2 kGoAirportAt{188, 112};
// The labels' boxes: the code left-aligned in 128 points about x 64, the slots right-aligned in
// 98 about x 100, the city and the levels left-aligned in 228 and 242 about x 58 and 64.
constexpr Vec2 kCodeAt{0, 110};
constexpr float kCodeFontSize = 34;
constexpr float kCodeWidth = 128;
constexpr Vec2 kSlotsAt{149, 104};
constexpr Vec2 kCityAt{-56, 74};
constexpr Vec2 kBusinessAt{-57, 46};
constexpr float kPopupFontSize = 24;
// Where the buttons' column begins: the city and the levels shrink to stay clear of it.
constexpr float kTextRight = 156;
constexpr float kTabFontSize = 30;
constexpr Color3B kCodeColor{255, 194, 61};
// Limits on the city's screen x for showing the popup. Both pairs centre on x 568: a city with an
// airport keeps its popup from -100 to 1236, one without only from -50 to 1186.
constexpr float kPopupLeft = -100, kPopupRight = 1236;
constexpr float kNoAirportLeft = -50, kNoAirportRight = 1186;

constexpr char kTabSelected[] = "Image/Button/airport_tab0.png";
constexpr char kTabEmpty[] = "Image/Button/airport_tab1.png";
// The two airport pictures have no pressed twin, so showCityInfo passes the same path twice and
// the pressed look is a tint. Only an empty tab has its own pressed picture.
constexpr char kTabAirport[] = "Image/Button/airport_tab2.png";
constexpr char kTabEmptyPressed[] = "Image/Button/airport_tab3.png";
constexpr char kGoAirportPicture[] = "Image/Button/go_airportview_btn.png";
constexpr char kMarkingPicture[] = "Image/Button/marking_btn.png";
constexpr char kClearPixel[] = "Image/Empty/1by1tp.png";

// Inside the popup's menu.
constexpr int kFrameZ = 0;
constexpr int kItemZ = 1;
constexpr int kTextZ = 2;
constexpr int kChooserZ = 3;
constexpr int kChooserIconZ = 4;

// The route panels on the right: A the first city of the route, B the city tapped.
constexpr char kPanelPicture[] = "Image/Frame/pop_route.png";
constexpr std::array<Vec2, 2> kPanelAt{Vec2(1060, 372), Vec2(1060, 272)};
constexpr Size kPanelButton{146, 78};
constexpr Vec2 kPanelCodeAt{-62, 20};
constexpr Vec2 kPanelCityAt{-62, -14};
constexpr Vec2 kPanelDistanceAt{64, 18};
constexpr float kPanelCodeFontSize = 30;
constexpr float kPanelCityFontSize = 24;
constexpr float kPanelDistanceFontSize = 22;
// The text runs from x -62 to 64, which is 126 points. On panel B the code may fill the left 64
// and the distance the other 62, so the two never meet.
constexpr float kPanelTextWidth = 126;
constexpr float kPanelCodeWidth = 64;

// The chooser, centred on the marking button with its two icons either side.
constexpr char kChooserPicture[] = "Image/Background/ps_select_bg.png";
constexpr float kChooserScaleX = 0.753f, kChooserScaleY = 0.728f;
constexpr Vec2 kPassengerOffset{-48, -2};
constexpr Vec2 kCargoOffset{48, -2};
constexpr float kIconScale = 1.125f;
constexpr float kChooserFade = 0.2f;
// Marks the chooser's fades, so that showSelectRouteType can stop a running one before it starts
// the next.
constexpr int kChooserFadeTag = 0x5e1;

// The mark stands on the first copy of its city within this far of the screen's sides.
constexpr float kMarkReach = 60;

// Index into the flat per-place arrays, such as airports and airportCodes. With three places a
// city, place 2 of city 5 is 5 * 3 + 2 = 17. Nothing is checked here, so callers test the city and
// clamp the place first.
int placeIndex(int city, int place) {
  return city * static_cast<int>(kPlacesPerCity) + place;
}

// Levels -2 and -1 are airports under construction and count as present; 0 and up are finished
// ones. Anything lower is an empty place, which is why selectAirportTab uses -3 for it.
bool hasPlace(const Global& g, int city, int place) {
  return g.airports[placeIndex(city, place)].level >= -2;
}

}  // namespace

// --- layout ------------------------------------------------------------------------------

void GameMainV::createPopup() {
  // The menu's own position is the anchor. All the popup's parts are its children at fixed
  // offsets, so showCityInfo moves one node and everything follows.
  cityPopup = addMenu(this, kMenuTouchPriority, kPopupZ);
  cityPopup->setPosition(kPopupHiddenAt);
  cityPopup->setVisible(false);

  Sprite* frame = addImageScale(kPopupFrame, kFrameAt, kFrameScaleX, kFrameScaleY, cityPopup);
  cityPopup->reorderChild(frame, kFrameZ);

  const ButtonHandler tabHandlers[kPlacesPerCity] = {[this](Node*) { SelectAirport0(); },
                                                     [this](Node*) { SelectAirport1(); },
                                                     [this](Node*) { SelectAirport2(); }};
  for (std::size_t i = 0; i < kPlacesPerCity; ++i) {
    MenuItemSprite* tab = addMenuItemImage(kTabAirport, kTabAirport, kTabAirport, tabHandlers[i],
                                           kTabAt[i], cityPopup);
    // Must name the picture the tab was just made with. showCityInfo compares against it and would
    // skip a needed swap if the two differed.
    tabPictures_[i] = kTabAirport;
    Size s = tab->contentSize();
    // The code is a child of the tab, centred in the tab's own coordinates, and is found again by
    // its tag in showCityInfo.
    Label* code = addColorLabel("", kLabelFont, kTabFontSize, Vec2(s.width / 2, s.height / 2),
                                Vec2(0.5f, 0.5f), colors::kBlack, tab);
    code->setTag(TAG_BUTTON_LABEL);
    airportTabs[i] = tab;
  }
  // A clear pixel stretched to kCloseSize makes an unseen button over the text, so a tap on the
  // popup's body closes it.
  closeButton = addMenuItemImageScale(
      kClearPixel, kClearPixel, "", [this](Node*) { CloseCityInfo(); }, kCloseAt, kCloseSize.width,
      kCloseSize.height, cityPopup);
  goAirportButton = addMenuItemImage(
      kGoAirportPicture, kGoAirportPicture, kGoAirportPicture,
      [this](Node*) {
        if (Hub* h = hub()) h->ViewAirport();
      },
      kGoAirportAt, cityPopup);
  markingButton = addMenuItemImage(
      kMarkingPicture, kMarkingPicture, kMarkingPicture,
      [this](Node*) {
        if (Hub* h = hub()) h->SetCityToRoute();
      },
      kMarkingAt, cityPopup);
  for (MenuItemSprite* item : {closeButton, goAirportButton, markingButton})
    cityPopup->reorderChild(item, kItemZ);

  const std::string font = fontForLanguage(global->language);
  airportCodeLabel =
      addColorLabel("", kLabelFont, kCodeFontSize, kCodeAt, Vec2(0, 0.5f), kCodeColor, cityPopup);
  slotsLabel = addLabel("", kLabelFont, kPopupFontSize, kSlotsAt, Vec2(1, 0.5f), cityPopup);
  cityLabel = addLabel("", font, kPopupFontSize, kCityAt, Vec2(0, 0.5f), cityPopup);
  businessLabel = addLabel(tr("Business :   Tour : "), font, kPopupFontSize, kBusinessAt,
                           Vec2(0, 0.5f), cityPopup);
  for (Label* label : {airportCodeLabel, slotsLabel, cityLabel, businessLabel})
    cityPopup->reorderChild(label, kTextZ);

  chooserBackground =
      addImageScale(kChooserPicture, kMarkingAt, kChooserScaleX, kChooserScaleY, cityPopup);
  cityPopup->reorderChild(chooserBackground, kChooserZ);
  // Both icons share this handler and differ only in their tags, which is why the tags set below
  // must match the class numbers the hub expects.
  auto choose = [this](Node* icon) {
    if (Hub* h = hub()) h->SelectRouteType(icon->tag());
  };
  passengerIcon = addMenuItemImage(
      "Image/Route/icon_passenger.png", "Image/Route/icon_passenger.png",
      "Image/Route/icon_passenger.png", choose, kMarkingAt + kPassengerOffset, cityPopup);
  cargoIcon =
      addMenuItemImage("Image/Route/icon_cargo2.png", "Image/Route/icon_cargo2.png",
                       "Image/Route/icon_cargo2.png", choose, kMarkingAt + kCargoOffset, cityPopup);
  passengerIcon->setTag(kPassengerIconTag);
  cargoIcon->setTag(kCargoIconTag);
  for (MenuItemSprite* icon : {passengerIcon, cargoIcon}) {
    icon->setScale(kIconScale);
    cityPopup->reorderChild(icon, kChooserIconZ);
  }
  // The casts give the list one element type; without them the braces mix Sprite and
  // MenuItemSprite pointers and the loop does not compile.
  for (Node* node : {static_cast<Node*>(chooserBackground), static_cast<Node*>(passengerIcon),
                     static_cast<Node*>(cargoIcon)})
    node->setVisible(false);
}

// Each panel is a plain node with picture and texts, while its button is a separate child of the
// menu at the same place. Hiding the panel does not hide the button, so showRouteCityPannel has to
// switch both.
void GameMainV::createRoutePanels() {
  routePanelMenu = addMenu(this, kMenuTouchPriority, kPopupZ);
  const std::string font = fontForLanguage(global->language);
  const ButtonHandler handlers[2] = {[this](Node*) { AirportPannel0(); },
                                     [this](Node*) { CloseCityInfo(); }};
  for (int i = 0; i < 2; ++i) {
    auto panel = Node::create();
    panel->setPosition(kPanelAt[i]);
    panel->setVisible(false);
    // Only a plain pointer is kept; the menu, which takes the panel on the next line, keeps it
    // alive.
    routePanels[i] = panel.get();
    routePanelMenu->addChild(panel);
    addImage(kPanelPicture, Vec2(), routePanels[i]);
    routePanelCodes[i] = addColorLabel("", kLabelFont, kPanelCodeFontSize, kPanelCodeAt,
                                       Vec2(0, 0.5f), kCodeColor, routePanels[i]);
    routePanelCities[i] =
        addLabel("", kLabelFont, kPanelCityFontSize, kPanelCityAt, Vec2(0, 0.5f), routePanels[i]);
    routePanelButtons[i] =
        addMenuItemImageScale(kClearPixel, kClearPixel, "", handlers[i], kPanelAt[i],
                              kPanelButton.width, kPanelButton.height, routePanelMenu);
    routePanelButtons[i]->setVisible(false);
  }
  routeDistanceLabel =
      addLabel("", font, kPanelDistanceFontSize, kPanelDistanceAt, Vec2(1, 0.5f), routePanels[1]);
}

// --- updateView --------------------------------------------------------------------------

void GameMainV::changeMenuItemImage(MenuItemSprite* item, const std::string& normal,
                                    const std::string& pressed, bool pressedGiven) {
  // Without a pressed picture of its own the item shows the normal one tinted while held. The
  // disabled look is the normal picture faded in either case.
  auto selected = Sprite::create(pressedGiven ? pressed : normal);
  if (!pressedGiven) selected->setColor(kPressedTint);
  auto disabled = Sprite::create(normal);
  disabled->setOpacity(kDisabledOpacity);
  item->setNormalImage(Sprite::create(normal));
  item->setSelectedImage(selected);
  item->setDisabledImage(disabled);
}

// Rebuilds the whole popup from the shared state, so it can be called after any change to the
// selection, the turn or the tutorial step. Callers set the state first; nothing is remembered
// here except the tab pictures.
void GameMainV::showCityInfo() {
  Global& g = *global;
  const int c = g.mapSelectedCity;
  if (!g.cityInfoShown || !isCityIndex(c)) {
    cityPopup->setPosition(kPopupHiddenAt);
    cityPopup->setVisible(false);
    return;
  }
  const CityRecord& city = g.cities[c];
  const bool hasAirport = city.hasAirport == 1;
  const float left = hasAirport ? kPopupLeft : kNoAirportLeft;
  const float right = hasAirport ? kPopupRight : kNoAirportRight;
  Vec2 anchor = kPopupHiddenAt;
  // The map wraps, so a city can have several screen positions. The first one inside the limits
  // wins: for a city with an airport and copies at x -400 and 900, the popup goes to 900.
  for (Vec2 p : screenCopies(cityMapPoint(city), view())) {
    if (p.x > left && p.x < right) {
      anchor = Vec2(p.x, p.y - 1);
      break;
    }
  }
  // The hidden position doubles as "no copy found". It cannot be mistaken for a real one, since
  // accepted points have x above -100. cityInfoShown stays set, so the popup returns on a later
  // refresh once the city is back in range.
  cityPopup->setPosition(anchor);
  cityPopup->setVisible(anchor != kPopupHiddenAt);

  const int a = std::clamp(g.mapSelectedAirport, 0, static_cast<int>(kPlacesPerCity) - 1);
  const AirportRecord& shown = g.airports[placeIndex(c, a)];
  const bool countryKnown =
      city.countryIndex >= 0 && city.countryIndex < static_cast<int>(kCountryCount);
  cityLabel->setString(fmt::sprintf("%s, %s", g.cityNames[c],
                                    countryKnown ? g.countryNames[city.countryIndex] : ""));
  // The room is counted from the label's left edge: 156 - (-56) = 212 points for the city, and 213
  // for the levels below.
  fitLabelWidth(cityLabel, kTextRight - kCityAt.x);
  businessLabel->setString(
      fmt::sprintf(tr("Business : %d Tour : %d"), city.businessLevel, city.tourLevel));
  fitLabelWidth(businessLabel, kTextRight - kBusinessAt.x);
  if (hasAirport) {
    // The same label shows either a code or a translated phrase, so the font is set with the text
    // each time. The phrase has no slots beside it and may use 156 points instead of 128.
    airportCodeLabel->setString(g.airportCodes[placeIndex(c, a)]);
    airportCodeLabel->setFontName(kLabelFont);
    slotsLabel->setString(fmt::format("{}/{}", shown.slotsTaken, shown.slotCapacity));
  } else {
    airportCodeLabel->setString(tr("No Airport"));
    airportCodeLabel->setFontName(fontForLanguage(g.language));
    slotsLabel->setString("");
  }
  fitLabelWidth(airportCodeLabel, hasAirport ? kCodeWidth : kTextRight - kCodeAt.x);

  const bool lastTurn = g.currentTurn == g.endTurn;
  for (int i = 0; i < static_cast<int>(kPlacesPerCity); ++i) {
    MenuItemSprite* tab = airportTabs[i];
    auto* code = tab->childByTag<Label>(TAG_BUTTON_LABEL);
    // Tabs open up one after another: a place is offered only when the one before it is taken. A
    // city with just place 0 shows its airport and an empty tab 1, and tab 2 stays hidden; a city
    // without an airport shows only an empty tab 0.
    bool visible = i == 0 || (hasAirport && hasPlace(g, c, i - 1));
    tab->setVisible(visible);
    if (!visible) continue;
    const bool airportHere = hasAirport && hasPlace(g, c, i);
    std::string normal, pressed;
    bool enabled;
    if (airportHere) {
      normal = pressed = i == a ? kTabSelected : kTabAirport;
      code->setString(g.airportCodes[placeIndex(c, i)]);
      enabled = true;
    } else {
      normal = kTabEmpty;
      pressed = kTabEmptyPressed;
      code->setString("");
      // An empty tab leads to building, which is closed on the last turn. In the tutorial it stays
      // open only for a city without an airport, and the check below closes tabs 1 and 2
      // regardless.
      enabled = !lastTurn && (!hasAirport || !g.tutorialMode);
    }
    // This runs on every refresh, so the three sprites are made again only when the picture
    // changes. Comparing the normal picture is enough, because each one goes with a single pressed
    // picture.
    if (tabPictures_[i] != normal) {
      changeMenuItemImage(tab, normal, pressed, normal != pressed);
      tabPictures_[i] = normal;
    }
    if (g.tutorialMode && i > 0) enabled = false;
    tab->setEnabled(enabled);
  }

  // An airport under construction has a level below 0 and can be neither entered nor marked. The
  // last turn closes marking but still lets the player visit.
  const bool finished = hasAirport && shown.level >= 0;
  goAirportButton->setEnabled(finished);
  markingButton->setEnabled(finished && !lastTurn);
  // The tutorial only takes buttons away; one already disabled above stays so. The pointer is
  // placed after the popup has moved, as it is worked out from the button's position on screen.
  if (g.tutorialMode) {
    const int step = g.tutorialStep;
    if (step >= 34 && step <= 36) goAirportButton->setEnabled(false);
    // Marking waits for its two steps, or the popup would offer it again on every refresh.
    if (step < 34 || step > 36) markingButton->setEnabled(false);
    if (step == 17 || step == 18 || step == 22 || step == 23) placeTutorialPointer(goAirportButton);
    if (step >= 33 && step <= 36) placeTutorialPointer(markingButton);
  }
}

// Takes the target's anchor to world coordinates, shifts it sideways by the shared offset, then
// converts it into the space of the pointer's parent, since setPosition works in that space.
// Without a hub or pointer it does nothing.
void GameMainV::placeTutorialPointer(Node* target) {
  Hub* h = hub();
  Node* pointer = h ? h->tutorialPointer() : nullptr;
  if (!pointer) return;
  Vec2 world = target->convertToWorldSpace(target->anchorPointInPoints());
  world.x += static_cast<float>(global->tutorialPointerOffsetX);
  pointer->setPosition(pointer->parent() ? pointer->parent()->convertToNodeSpace(world) : world);
}

// Shown while a route is being marked, that is with routeMarkState at 0 or above. With a reach of
// 60, a copy at x -50 still carries the mark and one at -70 does not; if no copy qualifies the
// mark is hidden.
void GameMainV::showRouteCityMark() {
  const Global& g = *global;
  const int first = g.routeCities[0];
  Vec2 at;
  bool placed = false;
  if (g.routeMarkState >= 0 && isCityIndex(first)) {
    for (Vec2 p : screenCopies(cityMapPoint(g.cities[first]), view())) {
      if (p.x > -kMarkReach && p.x < kScreenWidth + kMarkReach) {
        at = p;
        placed = true;
        break;
      }
    }
  }
  routeCityMark->setVisible(placed);
  if (placed) routeCityMark->setPosition(at);
}

// The city must be a valid index, which showRouteCityPannel checks before calling; only the place
// is clamped here.
void GameMainV::setPanel(int panel, int city, int place) {
  const Global& g = *global;
  const int p = std::clamp(place, 0, static_cast<int>(kPlacesPerCity) - 1);
  routePanelCodes[panel]->setString(g.airportCodes[placeIndex(city, p)]);
  fitLabelWidth(routePanelCodes[panel], panel == 1 ? kPanelCodeWidth : kPanelTextWidth);
  routePanelCities[panel]->setString(g.cityNames[city]);
  fitLabelWidth(routePanelCities[panel], kPanelTextWidth);
}

// Panel A stands for as long as a route is being marked. Panel B also needs state 0, an open popup
// and a second city other than the first, so it never appears without A.
void GameMainV::showRouteCityPannel() {
  const Global& g = *global;
  const int first = g.routeCities[0];
  const bool showA = g.routeMarkState >= 0 && isCityIndex(first);
  const bool showB = showA && g.routeMarkState == 0 && g.cityInfoShown &&
                     isCityIndex(g.mapSelectedCity) && g.mapSelectedCity != first;
  if (showA) setPanel(0, first, g.routeAirports[0]);
  if (showB) {
    setPanel(1, g.mapSelectedCity, g.mapSelectedAirport);
    routeDistanceLabel->setString(
        fmt::sprintf(tr("%s km"), Currency(getDistance(g, first, g.mapSelectedCity))));
    fitLabelWidth(routeDistanceLabel, kPanelTextWidth - kPanelCodeWidth);
  }
  const bool shown[2] = {showA, showB};
  for (int i = 0; i < 2; ++i) {
    routePanels[i]->setVisible(shown[i]);
    routePanelButtons[i]->setVisible(shown[i]);
  }
}

void GameMainV::showSelectRouteType(int show) {
  Node* nodes[] = {chooserBackground, passengerIcon, cargoIcon};
  // Stopping the old fade comes first: a fade-out ends by hiding its node, and one left running
  // would hide a chooser that had just been opened again.
  for (Node* node : nodes) node->stopActionByTag(kChooserFadeTag);
  if (show == 1) {
    const Vec2 at = markingButton->position();
    chooserBackground->setPosition(at);
    passengerIcon->setPosition(at + kPassengerOffset);
    cargoIcon->setPosition(at + kCargoOffset);
    for (Node* node : nodes) {
      // Made visible at opacity 0, so that the fade starts from nothing instead of flashing the
      // full picture.
      node->setVisible(true);
      node->setOpacity(0);
      auto fade = FadeIn::create(kChooserFade);
      fade->setTag(kChooserFadeTag);
      node->runAction(fade);
    }
    return;
  }
  for (Node* node : nodes) {
    if (!node->isVisible()) continue;
    auto fade = Sequence::create(FadeOut::create(kChooserFade),
                                 CallFunc::create([node] { node->setVisible(false); }));
    fade->setTag(kChooserFadeTag);
    node->runAction(fade);
  }
}

// --- handlers ----------------------------------------------------------------------------

void GameMainV::GetSelectedCity() {
  // Handles a tap on the map. A tap that hits no city changes nothing, so an open popup stays as
  // it is. Otherwise the city is checked against the viewed company and the tutorial step, stored
  // as the selection, and the popup and panels are drawn from it.
  Global& g = *global;
  Vec2 hit;
  const int c = nearestCity(g, lastTapPoint, view(), &hit);
  if (c < 0) return;
  g.cityHitPoint = hit;
  Hub* h = hub();
  if (g.cities[c].hasAirport != 1) {
    if (g.tutorialMode || g.viewedCompany != 0) return;
    g.mapSelectedCity = c;
    g.mapSelectedAirport = 0;
    g.cityInfoShown = true;
    PlaySound_city_choose();
    drawRoute();
    g.selectedCity = c;
    g.selectedAirport = 0;
    showCityInfo();
    showRouteCityPannel();
    return;
  }
  if (g.viewedCompany != 0) return;
  const int step = g.tutorialStep;
  const bool choosingDestination = g.tutorialMode && (step == 22 || step == 23);
  if (choosingDestination) {
    const int hubCity = g.hubCities[0];
    const AirportRecord& place0 = g.airports[placeIndex(c, 0)];
    const int distance = getDistance(g, hubCity, c);
    // This starting value is never shown: each branch that refuses sets its own view, and the last
    // branch clears refused.
    ViewId refusal = VIEW_PLANE_LIST_DETAIL;
    bool refused = true;
    // The limits are 150 up to just below the first plane's range: with a range of 800, 799 passes
    // and 800 is refused. At least 10 free slots are needed, so 20 with 11 taken is too few.
    if (distance < 150) {
      refusal = VIEW_ALERT_ROUTE_TOO_SHORT;
    } else if (distance >= g.planes[0][0].range) {
      refusal = VIEW_ALERT_ROUTE_TOO_LONG;
    } else if (place0.slotCapacity - place0.slotsTaken <= 9) {
      refusal = VIEW_ALERT_FEW_SLOTS;
    } else {
      refused = false;
    }
    if (refused) {
      g.viewId = refusal;
      if (h) h->changeView();
      return;
    }
  } else if (g.tutorialMode) {
    // The early and marking steps accept only the hub city, the later ones only the destination
    // that the player chose in step 22 or 23. In any other step a tap on a city is ignored.
    if (step == 17 || step == 33 || step == 34) {
      if (c != g.hubCities[0]) return;
    } else if (step == 35 || step == 36) {
      if (c != g.tutorialCity) return;
    } else {
      return;
    }
  }
  g.mapSelectedCity = c;
  // Remembered because steps 35 and 36 accept a tap on this city alone.
  if (choosingDestination) g.tutorialCity = c;
  g.cityInfoShown = true;
  PlaySound_city_choose();
  if (g.routeMarkState == 0) drawRoute();
  g.mapSelectedAirport = firstShownPlace(g, c);
  g.selectedCity = c;
  g.selectedAirport = g.mapSelectedAirport;
  showCityInfo();
  showRouteCityPannel();
  if (!g.tutorialMode) return;
  // The steps that wait for this tap go on, the pointer on the button of the next one.
  Node* next = nullptr;
  // Steps 23, 34 and 36 take the tap too but have no next button, so they only refresh the popup
  // and leave the tutorial where it is.
  if (step == 22 || step == 17) next = goAirportButton;
  if (step == 35 || step == 33) next = markingButton;
  if (!next) return;
  // Correct only after showCityInfo, which has just moved the popup and its buttons to the tapped
  // city.
  Vec2 world = next->convertToWorldSpace(next->anchorPointInPoints());
  world.x += static_cast<float>(g.tutorialPointerOffsetX);
  g.tutorialPointerPos = world;
  if (h) h->tutorialRun();
}

void GameMainV::SelectAirport0() {
  selectAirportTab(0);
}

void GameMainV::SelectAirport1() {
  selectAirportTab(1);
}

void GameMainV::SelectAirport2() {
  selectAirportTab(2);
}

// selectedAirport follows every tapped tab, even an empty one, so the views opened from here know
// the place. mapSelectedAirport, which the popup displays, moves only to a finished airport or to
// place 0.
void GameMainV::selectAirportTab(int place) {
  Global& g = *global;
  const int c = g.mapSelectedCity;
  if (!isCityIndex(c)) return;
  g.selectedAirport = place;
  if (place == 0) g.mapSelectedAirport = 0;
  const bool hasAirport = g.cities[c].hasAirport == 1;
  // Tab 0 of a city without an airport is an empty place.
  const int level = hasAirport ? g.airports[placeIndex(c, place)].level : -3;
  if (level >= 0) {
    g.mapSelectedAirport = place;
    showCityInfo();
    return;
  }
  // Tapping tab 0 has reset the displayed place even though no finished airport stands there, so
  // the popup is drawn again before the hub opens a view.
  if (place == 0) showCityInfo();
  // The first reason that applies picks the view: the place is being built, other airport work is
  // still running, or the viewed company already owns place 1 and taps place 2. Only then is a new
  // airport offered.
  if (level == -2 || level == -1) {
    g.viewId = VIEW_ALERT_AIRPORT_UNDER_CONSTRUCTION;
  } else if (g.airportWorkSecondsLeft >= 1) {
    g.viewId = VIEW_ALERT_AIRPORT_WORK_RUNNING;
  } else if (place == 2 && hasAirport && g.companyIds[g.viewedCompany] > 0 &&
             g.airports[placeIndex(c, 1)].ownerCompanyId == g.companyIds[g.viewedCompany]) {
    g.viewId = VIEW_ALERT_AIRPORT_IN_CITY;
  } else {
    g.viewId = VIEW_CHECK_NEW_AIRPORT;
  }
  if (Hub* h = hub()) h->changeView();
}

// Closes the popup but does not end the marking: routeMarkState is kept, so panel A and the mark
// stay while panel B goes.
void GameMainV::CloseCityInfo() {
  Global& g = *global;
  if (g.tutorialMode) return;
  g.cityInfoShown = false;
  // The pending line of a route being marked goes with the popup.
  if (g.routeMarkState != -1) drawRoute();
  showCityInfo();
  showRouteCityPannel();
}

void GameMainV::AirportPannel0() {
  Global& g = *global;
  if (g.tutorialMode) return;
  // Set before the redraws, because the mark and the panels read it; with -1 both disappear.
  g.routeMarkState = -1;
  g.cityInfoShown = false;
  showCityInfo();
  showRouteCityMark();
  showRouteCityPannel();
  drawRoute();
  drawOtherRoute();
}

}  // namespace vantorra
