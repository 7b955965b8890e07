/*
 * Runs the route step in which the player picks aircraft, either for a new route or for one being
 * changed. findCandidates() turns the fleet into a list of fleet indices, a tap on a row selects
 * or ticks an aircraft, and updatePlaneInfo() fills the detail panel for the selected row. The
 * ticked set lives in Global as routePlanes and routePlaneCount, so it is shared with other
 * screens, and currentPlaneIndex tells the renovation code which aircraft is meant. init() must
 * settle the route data before the layout, and build the layout and candidates before the list and
 * panel. Leaving the step goes through the hub, or through the route edit host when it is a
 * pop-up.
 */
#include "routes/SelectPlanes.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/protocol/LogoCache.h"
#include "core/rules/Formulas.h"
#include "core/rules/Money.h"
#include "core/rules/RouteRules.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Language.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageCloseRoutes.h"
#include "core/ui/RecycledList.h"
#include "core/ui/Sound.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "fleet/CabinWorkspace.h"
#include "routes/RouteEditHost.h"

namespace vantorra {
namespace {

constexpr Vec2 kBackgroundAt{568, 298};
constexpr Vec2 kClassIconAt{170, 548};
constexpr float kClassIconScale = 0.875f;
constexpr Vec2 kTitleAt{228, 556};
constexpr Vec2 kRouteLineAt{936, 554};
constexpr Vec2 kInformationAt{198, 502};
constexpr float kCaptionX = 282;
constexpr float kValueX = 290;
constexpr float kLifespanY = 252;
constexpr float kSpeedY = 224;
constexpr float kRangeY = 196;
constexpr float kSatisfactionY = 166;
constexpr float kEfficiencyY = 136;
constexpr float kSeatsY = 106;
constexpr float kUpgradeY = 68;
constexpr std::array<float, 3> kSeatX{452, 520, 588};
constexpr float kSeatPictureY = 170;
constexpr float kSeatValueY = 120;
constexpr Vec2 kCancelAt{988, 554};
constexpr Vec2 kHelpAt{714, 480};
constexpr Vec2 kRenovationAt{668, 242};
constexpr Vec2 kUpgradeAt{668, 68};
// A leased aircraft can be neither renovated nor upgraded: its mark takes the Renovation
// button's place, clear of the livery picture.
constexpr Vec2 kLeasedAt = kRenovationAt;
constexpr float kLeasedWidth = 176;
constexpr Vec2 kListAt{760, 34};
constexpr Size kListSize{240, 478};
constexpr float kListFontSize = 30;
constexpr float kLabelWidth = 140;
constexpr float kCheckWidth = 72;
constexpr Color3B kHighlight{25, 153, 204};

constexpr Vec2 kLiveryAt{438, 380};
constexpr float kLiveryScaleX = 0.568f;
constexpr float kLiveryScaleY = 0.56565654f;
constexpr Vec2 kBandsTop{438, 464};
constexpr float kBandWidth = 568;
constexpr float kFirstBandHeight = 168;
constexpr float kCustomLogoSide = 100;
constexpr float kBuiltInLogoSide = 50;
constexpr Vec2 kEnginePictureAt{420, 68};
constexpr float kEnginePictureScale = 0.75f;
constexpr Vec2 kCoatingAt{470, 68};

constexpr float kTitleSize = 32;
constexpr float kLineSize = 26;
constexpr float kRowSize = 22;
constexpr float kButtonSize = 28;
// Russian's word for Upgrade is long: its label shrinks more with the language's adjustment.
constexpr float kRussianUpgradeAdjust = 2.5f;
constexpr int kTutorialStep = 38;

constexpr Color3B kYellow{255, 255, 0};
constexpr Color3B kCaption{200, 222, 236};

// Tags by which fillRow() finds the children that the row factory in initScrollList() made.
enum RowTag : int { kCheckTag = 1, kTextTag = 2, kHighlightTag = 3 };

// A negative index would wrap to a huge value here, so its sign has to be settled before the call.
std::size_t at(int index) {
  return static_cast<std::size_t>(index);
}

// Finds the step wherever it is open now, first directly under TAG_SCREEN_1 and then one level
// deeper under TAG_SCREEN_2. Gives null when neither place holds it.
SelectPlanes* shownSelectPlanes() {
  Scene* scene = Director::instance().runningScene();
  if (!scene) return nullptr;
  if (auto* step = dynamic_cast<SelectPlanes*>(screenUnderMain(*scene, {TAG_SCREEN_1}))) {
    return step;
  }
  return dynamic_cast<SelectPlanes*>(screenUnderMain(*scene, {TAG_SCREEN_1, TAG_SCREEN_2}));
}

// Closing notice 40 reaches the step, under the hub or under the route's own screen.
void routeCloses() {
  // The static initialiser runs once in the life of the program, so opening the step again does
  // not register the routes a second time.
  static const bool routed = [] {
    MessageCloseRoutes& routes = MessageCloseRoutes::instance();
    routes.add(MSG_RENOVATION_DONE, screenAt<SelectPlanes>({TAG_SCREEN_1}));
    routes.add(MSG_RENOVATION_DONE, screenAt<SelectPlanes>({TAG_SCREEN_1, TAG_SCREEN_2}));
    return true;
  }();
  (void)routed;
}

// Shares its engine codes with enginePictureFile(), so a new code needs a case in both; code 0
// falls to the default in each.
std::string engineWord(int engine) {
  switch (engine) {
    case 1:
      return tr("Fuel-efficient");
    case 2:
      return tr("Power-up");
    case 3:
      return tr("Super");
    default:
      return tr("None");
  }
}

const char* enginePictureFile(int engine) {
  switch (engine) {
    case 1:
      return "Image/Route/upgrade_engine1_fuel.png";
    case 2:
      return "Image/Route/upgrade_engine2_power.png";
    case 3:
      return "Image/Route/upgrade_engine3_super.png";
    default:
      return "Image/Empty/1by1tp.png";
  }
}

void setPicture(Sprite* sprite, const std::string& file) {
  auto texture = Director::instance().textureCache().addImage(file);
  // When the file gives no texture the sprite keeps its former picture.
  if (!texture) return;
  sprite->setTexture(texture);
  const Size size = texture->contentSize();
  // The pictures differ in size, so the visible part is set anew to cover the whole of the new
  // texture.
  sprite->setTextureRect(Rect(0, 0, size.width, size.height));
}

}  // namespace

bool SelectPlanes::init() {
  if (!CVTLayer::init()) return false;
  routeCloses();
  Global& g = *global;
  // The mode supplies the tag, the touch and menu priorities and the pop-up flag, so it is read
  // before anything that uses them.
  mode_ = routeStepMode();
  setTag(mode_.tag);
  setModal(mode_.touchPriority);

  g.helpTopic = kHelpTopic;
  g.routePlaneCount = 0;
  concordeChosen = false;
  if (!mode_.popUp && g.makingNewRoute) {
    // The record the route will take gets its id now; nothing of a route that had the row before
    // is kept.
    const auto n =
        std::clamp<std::int32_t>(g.routeCount[0], 0, static_cast<std::int32_t>(kMaxRoutes) - 1);
    RouteRecord fresh{};
    // The id follows that of the row before: if row 2 has id 7, row 3 gets id 8, and the very
    // first route gets 1. routeCount is not raised here.
    fresh.id = n == 0 ? 1 : g.routes[0][at(n - 1)].id + 1;
    g.routes[0][at(n)] = fresh;
    g.currentRoute = n;
    // -1 marks an empty slot in routePlanes.
    g.routePlanes.fill(-1);
  } else {
    const RouteRecord& route = g.routes[0][at(g.currentRoute)];
    loadRoutePlanes(g, route);
    // Looking at the first aircraft is enough, because checkPlane() never lets the supersonic
    // model share the set with others.
    if (g.routePlanes[0] >= 0) {
      concordeChosen = g.planes[0][at(g.routePlanes[0])].model == kSupersonicModel;
    }
    // The class and cities come from the stored route and must be in Global before createLayout()
    // and findCandidates(), which both read them. For a new route they are left as Global already
    // holds them.
    g.classifyMode = route.classify;
    g.routeCities = {route.city0, route.city1};
  }
  createLayout();
  findCandidates();
  planeColor();
  initScrollList();
  updateScrollList();
  list_->scrollToTop();
  // Fills the panel for row 0; with no candidates that row is out of range and the panel is
  // cleared.
  updatePlaneInfo(selectedRow);

  if (g.tutorialMode && g.tutorialStep == kTutorialStep) {
    routeStepTutorial(g, *nextButton, {cancelButton, backButton, renovationButton, upgradeButton});
  }
  return true;
}

void SelectPlanes::createLayout() {
  Global& g = *global;
  const char* font = fontForLanguage(g.language);
  const auto adjust = static_cast<float>(g.fontSizeAdjust);
  addImage("Image/Route/step2_bg.png", kBackgroundAt, this);
  addImageScale(routeClassIcon(g.classifyMode), kClassIconAt, kClassIconScale, kClassIconScale,
                this);
  addGlowLabel(tr("Airplane Selection"), font, kTitleSize - adjust, kTitleAt, Vec2(0, 0.5f), this);
  Label* line = addLabel(routeLine(g, g.routeCities[0], g.routeCities[1]), font, kLineSize,
                         kRouteLineAt, Vec2(1, 0.5f), this);
  fitLabelWidth(line, 420);
  addGlowLabel(tr("Information"), font, kLineSize - adjust, kInformationAt, Vec2(0.5f, 0.5f), this);

  // The cargo of a freighter in place of its seats.
  const bool cargo = g.classifyMode == kClassifyCargo;
  // Adds a caption that ends at x 282 and an empty yellow value label that starts at x 290, and
  // returns the value label for updatePlaneInfo() to fill.
  auto row = [&](const std::string& caption, float y) {
    addColorLabel(caption, font, kRowSize - adjust, Vec2(kCaptionX, y), Vec2(1, 0.5f), kCaption,
                  this);
    return addColorLabel("", kLabelFont, kRowSize, Vec2(kValueX, y), Vec2(0, 0.5f), kYellow, this);
  };
  lifespanLabel = row(tr("Lifespan :"), kLifespanY);
  speedLabel = row(tr("Speed :"), kSpeedY);
  rangeLabel = row(tr("Range :"), kRangeY);
  satisfactionLabel = row(tr("Satisfaction :"), kSatisfactionY);
  efficiencyLabel = row(tr("Fuel Efficiency :"), kEfficiencyY);
  seatsLabel = row(cargo ? tr("Total ton :") : tr("Total Seats :"), kSeatsY);
  engineLabel = row(tr("Upgrade :"), kUpgradeY);
  coatingLabel =
      addColorLabel("", font, kRowSize - adjust, kCoatingAt, Vec2(0, 0.5f), kYellow, this);
  enginePicture = addImageScale("Image/Empty/1by1tp.png", kEnginePictureAt, kEnginePictureScale,
                                kEnginePictureScale, this);
  leasedLabel = addColorLabel(tr("Leased"), font, kLineSize - adjust, kLeasedAt, Vec2(0.5f, 0.5f),
                              Color3B{255, 194, 61}, this);
  fitLabelWidth(leasedLabel, kLeasedWidth);
  const std::array<const char*, 3> seats{"Image/Misc/seat_eco.png", "Image/Misc/seat_biz.png",
                                         "Image/Misc/seat_first.png"};
  const std::array<const char*, 3> classes{"E :", "B :", "F :"};
  for (std::size_t c = 0; c < 3; ++c) {
    seatPictures[c] = addImage(seats[c], Vec2(kSeatX[c], kSeatPictureY), this);
    classSeatLabels[c] =
        addColorLabel(classes[c], kLabelFont, kRowSize, Vec2(kSeatX[c], kSeatValueY),
                      Vec2(0.5f, 0.5f), kYellow, this);
    // A freighter has no seat classes, so their pictures and labels stay hidden for the whole life
    // of the screen.
    seatPictures[c]->setVisible(!cargo);
    classSeatLabels[c]->setVisible(!cargo);
  }

  // The livery: its colour bands behind the model's picture, the logo on its tail.
  for (std::size_t band = 0; band < 3; ++band) {
    auto layer = LayerColor::create(Color4B{255, 255, 255, 255}, kBandWidth, kFirstBandHeight);
    // The anchor has to count for the position, so that each band hangs from its top edge. The
    // three bands share that edge, and updatePlaneInfo() changes their heights without moving it.
    layer->setIgnoresAnchorForPosition(false);
    layer->setAnchorPoint(Vec2(0.5f, 1));
    layer->setPosition(kBandsTop);
    liveryBands[band] = layer.get();
    addChild(layer);
  }
  // Added after the bands so that the picture is drawn over them, and the logo over both.
  livery = addImageScale("Image/Empty/1by1tp.png", kLiveryAt, kLiveryScaleX, kLiveryScaleY, this);
  logo = addImage("Image/Empty/1by1tp.png", kLiveryAt, this);

  menu_ = addMenu(this, mode_.menuPriority, 2);
  // The buttons come back in the order back, next, cancel, and the tie must keep to it.
  std::tie(backButton, nextButton, cancelButton) = addRouteStepButtons(
      menu_, kCancelAt, kHelpAt, [this](Node*) { Back(); }, [this](Node*) { Next(); },
      [this](Node*) { Cancel(); });
  renovationButton = addStrokeMenuItemImage(
      "Image/Button/upgrade_btn.png", "Image/Button/upgrade_btn_dn.png",
      [this](Node*) { Renovation(); }, kRenovationAt, menu_, 1, 1, tr("Renovation"), font,
      kButtonSize - adjust);
  fitButtonLabel(renovationButton, 10);
  upgradeButton = addStrokeMenuItemImage(
      "Image/Button/upgrade_btn.png", "Image/Button/upgrade_btn_dn.png",
      [this](Node*) { Upgrade(); }, kUpgradeAt, menu_, 1, 1, tr("Upgrade"), font,
      kButtonSize - (g.language == kRussian ? kRussianUpgradeAdjust * adjust : adjust));
  fitButtonLabel(upgradeButton, 10);

  if (!mode_.popUp && g.makingNewRoute) {
    // A new route starts with nothing ticked, so Next stays disabled until checkPlane() adds an
    // aircraft. When a route is being changed, Back is the one way out and the other two are
    // hidden.
    nextButton->setEnabled(false);
    backButton->setVisible(false);
  } else {
    nextButton->setVisible(false);
    cancelButton->setVisible(false);
  }
}

// Collects fleet indices, not copies of the records, so a row must go through candidates to reach
// its aircraft. The list is built from the class and cities in Global, and the selection returns
// to the first row.
void SelectPlanes::findCandidates() {
  const Global& g = *global;
  const RouteRecord& route = g.routes[0][at(g.currentRoute)];
  const int distance = getDistance(g, g.routeCities[0], g.routeCities[1]);
  const bool cargo = g.classifyMode == kClassifyCargo;
  const int count = std::min<int>(g.planeCount[0], static_cast<int>(kMaxPlanes));
  candidates.clear();
  // A model with no seat classes counts as a freighter. The model number is checked before it is
  // used as an index.
  auto freighter = [&](const PlaneRecord& p) {
    return p.model >= 0 && at(p.model) < kModelCount &&
           g.aircraftModels[at(p.model)].classCount < 1;
  };
  // The route's own aircraft first, when it is being changed.
  if (!g.makingNewRoute || mode_.popUp) {
    int own = 0;
    for (int k = 0; k < count && own < static_cast<int>(kPlanesPerRoute); ++k) {
      const PlaneRecord& p = g.planes[0][at(k)];
      // An aircraft of the route is listed only if its kind matches the route's, so freighters do
      // not show up on a passenger route.
      if (p.routeId == route.id && freighter(p) == cargo) {
        candidates.push_back(k);
        ++own;
      }
    }
  }
  // The limit counts the route's own aircraft already in the list, so they use up places.
  for (int k = 0; k < count && static_cast<int>(candidates.size()) < kMostCandidates; ++k) {
    const PlaneRecord& p = g.planes[0][at(k)];
    // A model number outside the table would index past aircraftModels in the next test.
    if (p.model < 0 || at(p.model) >= kModelCount) continue;
    if (isEligibleForRoute(p, g.aircraftModels[at(p.model)], distance, g.classifyMode)) {
      candidates.push_back(k);
    }
  }
  selectedRow = 0;
}

// --- the list -------------------------------------------------------------------------------

void SelectPlanes::initScrollList() {
  RecycledList::Layout layout;
  layout.viewSize = kListSize;
  layout.rowHeight = kRowHeight;
  layout.pool = kPool;
  layout.priority = mode_.menuPriority;
  layout.trailingRows = 1;
  const char* font = fontForLanguage(global->language);
  list_ = RecycledList::create(
      layout,
      [font](int) {
        auto node = std::make_shared<Node>();
        node->setContentSize(Size(kListSize.width, kRowHeight));
        // The strip is added first so that it lies behind the check mark and the text. Its centre
        // is at x 72 / 2 + 21 + 140 / 2 = 127.
        Sprite* strip = addImageScale("Image/Empty/1by1.png",
                                      Vec2(kCheckWidth / 2 + 21 + kLabelWidth / 2, kRowHeight / 2),
                                      kLabelWidth, kRowHeight, node.get());
        strip->setColor(kHighlight);
        strip->setTag(kHighlightTag);
        Sprite* check = addImage("Image/Route/check_btn.png", Vec2(28, kRowHeight / 2), node.get());
        check->setTag(kCheckTag);
        Label* text =
            addLabel("", font, kListFontSize, Vec2(46, kRowHeight / 2), Vec2(0, 0.5f), node.get());
        text->setTag(kTextTag);
        return node;
      },
      [this](Node& node, int row) { fillRow(node, row); });
  list_->setPosition(kListAt);
  list_->setOnTap([this](int row, Vec2 point) { tapRow(row, point.x); });
  addChild(list_, 1);
  // The row count is taken from candidates, so findCandidates() has to run before this.
  list_->setRowCount(static_cast<int>(candidates.size()));
}

// A node may have shown another row before, so the mark, strip and text are all set again each
// time. Rows outside the candidates, such as a trailing one, are blanked. The casts rely on the
// child types the row factory creates.
void SelectPlanes::fillRow(Node& node, int row) {
  const Global& g = *global;
  auto* check = static_cast<Sprite*>(node.childByTag(kCheckTag));
  auto* text = static_cast<Label*>(node.childByTag(kTextTag));
  auto* strip = static_cast<Sprite*>(node.childByTag(kHighlightTag));
  const bool shown = row >= 0 && row < static_cast<int>(candidates.size());
  check->setVisible(shown);
  strip->setVisible(shown && row == selectedRow);
  if (!shown) {
    text->setString("");
    return;
  }
  const int fleetIndex = candidates[at(row)];
  setPicture(check,
             isChosen(fleetIndex) ? "Image/Route/check_btn_dn.png" : "Image/Route/check_btn.png");
  text->setString(fmt::sprintf("  %s", modelNameOf(g, g.planes[0][at(fleetIndex)].model)));
  // The text starts at x 46, so a width of 240 - 50 = 190 keeps it inside the row.
  fitLabelWidth(text, kListSize.width - 50);
}

void SelectPlanes::updateScrollList() {
  list_->refill();
}

// Fleet indices are never negative, so the -1 of an empty slot matches none of them.
bool SelectPlanes::isChosen(int fleetIndex) const {
  const auto& chosen = global->routePlanes;
  return std::find(chosen.begin(), chosen.end(), fleetIndex) != chosen.end();
}

void SelectPlanes::tapRow(int row, float x) {
  if (row < 0 || row >= static_cast<int>(candidates.size())) return;
  // Set before checkPlane(), which ticks whatever row is selected. A tap at x 72 or beyond selects
  // the row without changing its tick.
  selectedRow = row;
  if (x < kCheckWidth) checkPlane();
  // The whole list is filled again because one tick can clear others, and the highlight has moved.
  updateScrollList();
  updatePlaneInfo(selectedRow);
}

// Toggles the selected aircraft in routePlanes and keeps the used slots packed at the front, so
// that routePlaneCount is also the index of the next free slot.
void SelectPlanes::checkPlane() {
  Global& g = *global;
  const int fleetIndex = candidates[at(selectedRow)];
  auto& chosen = g.routePlanes;
  auto found = std::find(chosen.begin(), chosen.end(), fleetIndex);
  if (found != chosen.end()) {
    // Closes the gap: with three slots holding 4, 9, 2, unticking 9 gives 4, 2, 2, and the last
    // slot is then set to -1.
    std::move(found + 1, chosen.end(), found);
    chosen.back() = -1;
    --g.routePlaneCount;
    if (g.routePlaneCount == 0) nextButton->setEnabled(false);
    return;
  }
  // A full set is left as it is; this also keeps the write below inside the array.
  if (g.routePlaneCount >= static_cast<int>(kPlanesPerRoute)) return;
  const bool supersonic = g.planes[0][at(fleetIndex)].model == kSupersonicModel;
  // The supersonic model cannot be mixed with others, so ticking the other kind empties the set
  // first. The notice appears only if something was really removed; with an empty set the flag
  // just changes over.
  if (concordeChosen != supersonic) {
    if (g.routePlaneCount > 0) {
      showMessageBox(BOX_NOTICE, supersonic ? MSG_CONCORDE_OTHERS_REMOVED : MSG_CONCORDE_REMOVED);
    }
    chosen.fill(-1);
    g.routePlaneCount = 0;
    concordeChosen = supersonic;
  }
  chosen[at(g.routePlaneCount)] = fleetIndex;
  ++g.routePlaneCount;
  nextButton->setEnabled(true);
}

// --- the detail panel -----------------------------------------------------------------------

void SelectPlanes::planeColor() {
  const Global& g = *global;
  for (std::size_t band = 0; band < 3; ++band) {
    const auto& rgb = g.planeColors[band];
    liveryBands[band]->setColor(Color3B{static_cast<std::uint8_t>(rgb[0]),
                                        static_cast<std::uint8_t>(rgb[1]),
                                        static_cast<std::uint8_t>(rgb[2])});
  }
  liveryBands[1]->setVisible(g.planeStyle >= 1);
  liveryBands[2]->setVisible(g.planeStyle >= 2);
}

// Hides everything that depends on the aircraft, then shows what applies to this one. It also
// stores the aircraft in currentPlaneIndex, which CloseMessageYes() uses to load the cabin, so it
// has to run whenever the selection changes. For a row out of range the texts are cleared and the
// index is left alone, with both buttons hidden.
void SelectPlanes::updatePlaneInfo(int candidate) {
  Global& g = *global;
  const bool shown = candidate >= 0 && candidate < static_cast<int>(candidates.size());
  for (LayerColor* band : liveryBands) band->setVisible(false);
  livery->setVisible(shown);
  logo->setVisible(shown);
  leasedLabel->setVisible(false);
  renovationButton->setVisible(false);
  upgradeButton->setVisible(false);
  if (!shown) {
    for (Label* label : {lifespanLabel, speedLabel, rangeLabel, satisfactionLabel, efficiencyLabel,
                         seatsLabel, engineLabel, coatingLabel}) {
      label->setString("");
    }
    for (std::size_t c = 0; c < 3; ++c) classSeatLabels[c]->setString("");
    setPicture(enginePicture, "Image/Empty/1by1tp.png");
    return;
  }
  // Must follow the loop that hides the bands, since it shows the second and third again.
  planeColor();
  liveryBands[0]->setVisible(true);
  const int fleetIndex = candidates[at(candidate)];
  g.currentPlaneIndex = fleetIndex;
  const PlaneRecord& p = g.planes[0][at(fleetIndex)];
  const AircraftModel& model =
      g.aircraftModels[at(std::clamp<int>(p.model, 0, static_cast<int>(kModelCount) - 1))];
  const std::string name = modelNameOf(g, p.model);
  setPicture(livery, fmt::sprintf("Image/Plane/PlaneColor/%s_color.png", name));
  // The first band keeps the full height and the later ones, drawn over it from the same top edge,
  // take theirs from the model, at twice the stored number.
  const float lengthBands[3] = {kFirstBandHeight, 2.0f * static_cast<float>(model.imageLayout[3]),
                                2.0f * static_cast<float>(model.imageLayout[2])};
  for (std::size_t band = 0; band < 3; ++band) {
    liveryBands[band]->setContentSize(Size(kBandWidth, lengthBands[band]));
  }

  // The logo square on the tail, from the model's layout.
  const Rect box = livery->boundingBox();
  const float side = 2.0f * static_cast<float>(model.imageLayout[4]);
  // The layout counts from the picture's top left corner while y grows upwards. With the box at
  // (100, 300), height 160 and layout values 20, 10 and 15 for left, top and side, the side is 30
  // and the centre (100 + 40 + 15, 300 + 160 - 20 - 15) = (155, 425).
  const Vec2 centre{
      box.origin.x + 2.0f * static_cast<float>(model.imageLayout[0]) + side / 2,
      box.origin.y + box.size.height - 2.0f * static_cast<float>(model.imageLayout[1]) - side / 2};
  float base = kBuiltInLogoSide;
  const int logoId = g.logoIds[at(g.viewedCompany)];
  // A negative id means the company uses its own logo, loaded from the cache by channel and
  // company name. If there is no image, the logo is hidden.
  if (logoId < 0) {
    base = kCustomLogoSide;
    Image custom =
        LogoCache::inWritableFolder().load(g.channel, g.companyNames[at(g.viewedCompany)]);
    logo->setVisible(!custom.empty());
    if (!custom.empty()) {
      logo->setTexture(Texture2D::fromImage(custom));
      logo->setTextureRect(Rect(0, 0, kCustomLogoSide, kCustomLogoSide));
    }
  } else if (auto frame =
                 SpriteFrameCache::instance().frame(fmt::sprintf("logo_%d_s.png", logoId))) {
    logo->setSpriteFrame(frame);
  } else {
    logo->setVisible(false);
  }
  logo->setPosition(centre);
  // Brings either kind of logo to the same size on the tail: for a side of 30, a custom logo of
  // 100 is scaled by 0.3 and a built-in one of 50 by 0.6.
  logo->setScale(side / base);

  // The lifespan is kept in months: 125 shows as 10 years and 5 months.
  lifespanLabel->setString(
      fmt::sprintf("%d %s %d %s", p.lifespan / 12, tr("Year"), p.lifespan % 12, tr("Mon")));
  // A value of 0 marks a leased aircraft.
  leasedLabel->setVisible(p.value == 0);
  speedLabel->setString(fmt::sprintf(tr("%4.2f mach"), p.speed));
  rangeLabel->setString(fmt::sprintf("%s km", Currency(p.range)));
  // Satisfaction is stored in tenths of a percent and the rest is cut off, so 876 shows as 87%.
  satisfactionLabel->setString(fmt::sprintf("%d%%", p.satisfaction / 10));
  efficiencyLabel->setString(fmt::sprintf("%3.1f", p.fuelEfficiency));
  const bool cargo = g.classifyMode == kClassifyCargo;
  if (cargo) {
    seatsLabel->setString(fmt::sprintf("%d", model.maxSeats));
  } else {
    seatsLabel->setString(fmt::sprintf("%d", p.seats[0] + p.seats[1] + p.seats[2]));
    const std::array<const char*, 3> classes{"E : %d", "B : %d", "F : %d"};
    for (std::size_t c = 0; c < 3; ++c) {
      classSeatLabels[c]->setString(fmt::sprintf(classes[c], p.seats[c]));
    }
  }
  // The engine's word, its picture after it, then the coating.
  engineLabel->setString(engineWord(p.engine));
  setPicture(enginePicture, enginePictureFile(p.engine));
  enginePicture->setVisible(p.engine != 0);
  // The row is laid out from the measured width of the engine's word, which must therefore be set
  // first. For a word 100 wide, x is 398; a picture 40 wide shrinks to 30 and is centred at 413,
  // and the coating starts at 436.
  float x = kValueX + engineLabel->contentSize().width + 8;
  if (p.engine != 0) {
    const float width = enginePicture->contentSize().width * kEnginePictureScale;
    enginePicture->setPosition(Vec2(x + width / 2, kUpgradeY));
    x += width + 8;
  }
  coatingLabel->setString(p.coating == 1 ? tr("Coating") : "");
  coatingLabel->setPosition(Vec2(x, kUpgradeY));
  // Both buttons need an aircraft that is owned and has lifespan left. A freighter can be upgraded
  // but not renovated, as it has no seats to change.
  const bool owned = p.value != 0 && p.lifespan != 0;
  renovationButton->setVisible(!cargo && owned);
  upgradeButton->setVisible(owned);
}

// --- buttons --------------------------------------------------------------------------------

void SelectPlanes::Next() {
  // A pop-up is not part of the hub's sequence of steps, so it leaves through Back() alone.
  if (mode_.popUp) return;
  if (Hub* hub = runningHub()) hub->NextFromSelectPlanes();
}

void SelectPlanes::Cancel() {
  if (mode_.popUp) return;
  if (Hub* hub = runningHub()) hub->CancelFromSelectPlanes();
}

// Within the hub's sequence the hub closes the step; as a pop-up the route edit host does.
void SelectPlanes::Back() {
  if (!mode_.popUp) {
    if (Hub* hub = runningHub()) hub->BackFromSelectPlanes();
    return;
  }
  if (RouteEditHost* host = routeEditHostOf(*this)) host->CloseSelectPlane();
}

void SelectPlanes::askToConfirm(int messageId) {
  // The handler looks the step up again when the answer comes instead of holding on to this
  // object, which may be gone by then. It is set before the box is shown, so the answer finds it.
  global->messageYesHandler = [] {
    if (SelectPlanes* step = shownSelectPlanes()) step->CloseMessageYes();
  };
  showMessageBox(BOX_CONFIRM, messageId);
}

void SelectPlanes::Renovation() {
  askToConfirm(MSG_CONFIRM_RENOVATE_PLANE);
}

void SelectPlanes::Upgrade() {
  PlaySound_ok_button();
  global->orderIsPurchase = false;
  cabinWizard().openUpgradePlane();
}

void SelectPlanes::CloseMessageYes() {
  // The id is read before the box is closed, so the branches test the question that was answered
  // even if closing changes messageId.
  const int id = global->messageId;
  showMessageVC(false, false);
  if (id == MSG_CONFIRM_RENOVATE_PLANE) {
    // The mode and the cabin of the selected aircraft are put in place before the class screen
    // opens.
    global->renovationMode = true;
    loadPlaneCabin(*global, global->currentPlaneIndex);
    cabinWizard().openSetClass();
  } else if (id == MSG_CONFIRM_CANCEL_RENOVATION) {
    renovationCancelled(kHelpTopic);
  }
}

void SelectPlanes::ChangeViewByMessageClose(int messageId) {
  if (messageId != MSG_RENOVATION_DONE) return;
  // Help goes back to this screen's page, as after a Cancel: the seat screen that set its own is
  // gone.
  global->helpTopic = kHelpTopic;
  // The seat screen is closed first; then the panel is filled again, since the renovation may have
  // changed the seats.
  cabinWizard().closeSelectSeat();
  updatePlaneInfo(selectedRow);
  updateScrollList();
}

void SelectPlanes::CloseUpgradePlane() {
  global->helpTopic = kHelpTopic;
  RenovationHost::CloseUpgradePlane();
  // An upgrade can change the engine and coating shown in the panel, so it is filled again; the
  // list shows neither.
  updatePlaneInfo(selectedRow);
}

// Unlike CloseUpgradePlane(), this leaves the panel as it was and just restores the help page
// before the base class does the closing.
void SelectPlanes::CancelFromUpgradePlane() {
  global->helpTopic = kHelpTopic;
  RenovationHost::CancelFromUpgradePlane();
}

}  // namespace vantorra
