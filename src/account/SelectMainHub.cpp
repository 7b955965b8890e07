/*
 * Lets the player narrow the choice of a main hub from area to country to city. The screen first
 * asks for the city figures; the reply updates Global, from which the ranked lists are built, with
 * the current hub chosen if it can be. Touches change the three chosen indices, a change higher up
 * resetting those below it, and then the lists, row marks, captions and city marker are redrawn
 * from them. A valid choice is written to global->hubCities[0] at once, and that value is what the
 * final request sends. If the figures cannot be had, closing the alert may ask for them again.
 */
#include "account/SelectMainHub.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>

#include "core/protocol/FormBody.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/MainScreen.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageCloseRoutes.h"
#include "core/ui/Root.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace vantorra {
namespace {

// The three lists: where each one's view lies (bottom left corner and size, design points).
constexpr Rect kListRects[SelectMainHub::kListCount] = {
    Rect(198, 88, 220, 156),
    Rect(450, 88, 228, 234),
    Rect(710, 88, 220, 234),
};
// Light blue under black rows. Over the dark map the black names need a backing this opaque to
// keep 4.5:1.
constexpr Color4B kBacking{102, 204, 255, 170};
constexpr Color4B kRowMark{255, 255, 255, 255};
constexpr float kRowFontSize = 30;
constexpr float kRowMargin = 6;

// The captions at the bottom, each under a button that shows or hides its list.
constexpr float kCaptionX[SelectMainHub::kListCount] = {308, 564, 820};
constexpr float kCaptionY = 44;
constexpr Size kCaptionButton{224, 64};
constexpr float kCaptionMaxWidth = 212;
constexpr float kCaptionFontSize = 30;
// How much of the white picture shows on a caption button.
constexpr std::uint8_t kCaptionButtonOpacity = 40;
constexpr const char* kCaptions[SelectMainHub::kListCount] = {trNoop("Area"), trNoop("Country"),
                                                              trNoop("City")};

constexpr Vec2 kHeadingAt{28, 608};
constexpr Vec2 kAdviceAt{690, 608};
constexpr Size kAdviceBox{800, 64};
constexpr Vec2 kNextAt{1064, 44};
constexpr Vec2 kBackAt{60, 44};

// The city marker: a card whose pointer's tip (at this point of the picture) marks the city.
// The card stands above the city; for a city so far north that it would reach into the heading
// band, the picture is turned upside down and the card hangs below it.
constexpr Vec2 kMarkerTip{0.7f, 0.104f};
constexpr float kMarkerUsersY = 76;
constexpr float kMarkerLevelsY = 50;
constexpr float kMarkerTextX = 112;
constexpr float kMarkerCardMiddle = 64;  // from the picture's bottom, pointer up
constexpr float kHeadingBandBottom = 576;
constexpr Color3B kUsersColor{255, 230, 0};

// Drawing order.
constexpr int kHeadingZ = 1;
constexpr int kMarkerZ = 2;
constexpr int kBackingZ = 3;
constexpr int kListZ = 4;
constexpr int kMenuZ = 5;
// Above the menu, so that the caption's text lies over its button's picture.
constexpr int kCaptionZ = 6;

constexpr char kFiguresPath[] = "RU_Dodove/initial_set/get_city_info.php";
constexpr char kChoicePath[] = "RU_Dodove/initial_set/set_main_city.php";
constexpr std::string_view kChoiceOk = "set_hub_ok";

// No choice is held as -1, which is out of range for every table, so callers need no separate test
// for it.
template <class T>
bool isIndex(int value, const T& table) {
  return value >= 0 && static_cast<std::size_t>(value) < table.size();
}

}  // namespace

bool SelectMainHub::init() {
  if (!CVTLayer::init()) return false;
  routeAlertCloses();
  setTag(TAG_MAIN_SCREEN);
  setModal(kTouchPriority);
  createLayout();
  // Asked last, because the reply fills the lists, captions and marker that createLayout makes.
  getCityInfo();
  return true;
}

void SelectMainHub::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/select_city_bg.jpg", Vec2(568, 320), this);
  Label* heading =
      addGlowLabel(tr("Main Hub"), font, 2 * (18 - adjust), kHeadingAt, Vec2(0, 0.5f), this);
  reorderChild(heading, kHeadingZ);
  Label* advice = addGlowSizeLabel(
      tr("Choose a city which has higher business and tour level as your main hub for your "
         "success."),
      font, 26 - adjust, kAdviceAt, kAdviceBox, TextAlignment::kCenter, VerticalAlignment::kCenter,
      this);
  reorderChild(advice, kHeadingZ);

  auto pin = Sprite::create("Image/Misc/select city_cityinfo.png");
  marker = pin.get();
  marker->setAnchorPoint(kMarkerTip);
  marker->setVisible(false);
  addChild(pin, kMarkerZ);
  // Both texts are children of the marker: their positions are in the picture's own points, and
  // they move and hide with it.
  markerUsers = addColorLabel("", font, 26, Vec2(kMarkerTextX, kMarkerUsersY), Vec2(0.5f, 0.5f),
                              kUsersColor, marker);
  markerLevels = addColorLabel("", font, 18, Vec2(kMarkerTextX, kMarkerLevelsY), Vec2(0.5f, 0.5f),
                               colors::kWhite, marker);

  for (int list = 0; list < kListCount; ++list) createList(static_cast<ListKind>(list));

  menu_ = addMenu(this, kMenuTouchPriority, kMenuZ);
  const char* tap = "Image/Empty/1010.png";
  const ButtonHandler toggle[kListCount] = {[this](Node*) { Area(); }, [this](Node*) { Country(); },
                                            [this](Node*) { City(); }};
  for (int list = 0; list < kListCount; ++list) {
    Vec2 at(kCaptionX[list], kCaptionY);
    // A sprite is made here only to measure the picture, which is then stretched to the size of
    // the caption button.
    Size picture = Sprite::create(tap)->contentSize();
    toggles[list] =
        addMenuItemImageScale(tap, tap, tap, toggle[list], at, kCaptionButton.width / picture.width,
                              kCaptionButton.height / picture.height, menu_);
    // Without this the opacity would stay on the menu item and the picture inside it would show at
    // full strength.
    toggles[list]->setCascadesOpacity(true);
    toggles[list]->setOpacity(kCaptionButtonOpacity);
    captions[list] = addLabel(tr(kCaptions[list]), font, kCaptionFontSize, at, this);
    reorderChild(captions[list], kCaptionZ);
  }

  const char* back = "Image/Button/back_btn.png";
  const char* backDown = "Image/Button/back_btn_dn.png";
  // Next is the back picture turned to face forward.
  nextButton = addMenuItemImage(
      back, backDown, back, [this](Node*) { Next(); }, kNextAt, menu_);
  // All three states are flipped, so that Next does not turn round when it is pressed or disabled.
  // Only a Sprite can be flipped, hence the cast.
  for (Node* image :
       {nextButton->normalImage(), nextButton->selectedImage(), nextButton->disabledImage()}) {
    if (auto* sprite = dynamic_cast<Sprite*>(image)) sprite->setFlippedX(true);
  }
  setNextLive(false);
  backButton = addMenuItemImage(
      back, backDown,
      [](Node*) {
        if (Root* root = runningRoot()) root->BackSelectMainHub();
      },
      kBackAt, menu_);
  backButton->setVisible(false);
}

void SelectMainHub::createList(ListKind list) {
  const Rect& rect = kListRects[list];
  auto backing = LayerColor::create(kBacking, rect.size.width, rect.size.height);
  backing->setPosition(rect.origin);
  // The backing is a sibling of the scroll view, not its child, so it stays still while the rows
  // scroll. For the same reason showScrollView has to hide and show both.
  backings[list] = backing.get();
  addChild(backing, kBackingZ);

  auto view = CustomScrollView::create(kListPriority);
  view->setViewSize(rect.size);
  view->setPosition(rect.origin);
  view->setDirection(ScrollDirection::kVertical);
  lists[list] = view.get();
  addChild(view, kListZ);
  // Gives the view a container without rows and sets rowMarks_, so that neither is missing before
  // the names arrive.
  fillList(list, {});
}

// --- the lists ---------------------------------------------------------------------------

void SelectMainHub::fillList(ListKind list, const std::vector<std::string>& names) {
  const float width = kListRects[list].size.width;
  const float height = kRowHeight * static_cast<float>(names.size());
  auto content = Node::create();
  content->setContentSize(Size(width, height));
  auto mark = LayerColor::create(kRowMark, width, kRowHeight);
  mark->setVisible(false);
  rowMarks_[list] = mark.get();
  // Order -1 puts the mark behind the row texts.
  content->addChild(mark, -1);
  const std::string font = fontForLanguage(global->language);
  for (std::size_t rank = 0; rank < names.size(); ++rank) {
    // Rank 0 is the top row while y grows upwards: of three rows, rank 0 has its centre 2.5 row
    // heights above the bottom and rank 2 half a row height.
    Vec2 at(width / 2, height - kRowHeight * (static_cast<float>(rank) + 0.5f));
    // One line to a row: a long name shrinks to the list's width instead of wrapping into the
    // rows beside it.
    Label* row = addColorLabel(names[rank], font, kRowFontSize, at, Vec2(0.5f, 0.5f),
                               colors::kBlack, content.get());
    fitLabelWidth(row, width - 2 * kRowMargin);
    row->setTag(static_cast<int>(rank) + 1);
  }
  lists[list]->setContainer(std::move(content));
}

// Moves the mark to a row, or hides it for a rank outside the list; callers pass -1 for no row.
void SelectMainHub::markRow(ListKind list, int rank) {
  LayerColor* mark = rowMarks_[list];
  const float height = lists[list]->container()->contentSize().height;
  // The row count is recovered from the content's height. It is rounded because a float quotient
  // just under a whole number would otherwise lose the last row.
  const int rows = static_cast<int>(std::lround(height / kRowHeight));
  mark->setVisible(rank >= 0 && rank < rows);
  mark->setPosition(Vec2(0, height - kRowHeight * static_cast<float>(rank + 1)));
}

void SelectMainHub::scrollToTop(ListKind list) {
  CustomScrollView* view = lists[list];
  // Lines up the top edges of content and view. For a view 156 high, content of 400 gets the
  // offset -244, and content of only 100 gets 56, which keeps it at the top instead of the bottom.
  view->setContentOffset(
      Vec2(0, view->viewSize().height - view->container()->contentSize().height));
}

// Areas are listed in index order, unranked, so a row's rank is the area's index; touchArea and
// drawScrollAreaLabels rely on this.
void SelectMainHub::setScrollAreaLabels() {
  fillList(kAreaList, std::vector<std::string>(global->areaNames.begin(), global->areaNames.end()));
}

// Rows follow the ranked order, so a row's rank is a position in order.countries[chosenArea] and
// not a country index. Without a valid area the list is empty.
void SelectMainHub::setScrollCountryLabels() {
  std::vector<std::string> names;
  if (isIndex(chosenArea, order.countries)) {
    for (std::int32_t country : order.countries[chosenArea])
      names.push_back(global->countryNames[country]);
  }
  fillList(kCountryList, names);
}

void SelectMainHub::setScrollCityLabels() {
  std::vector<std::string> names;
  if (isIndex(chosenCountry, order.cities)) {
    for (std::int32_t city : order.cities[chosenCountry]) names.push_back(global->cityNames[city]);
  }
  fillList(kCityList, names);
}

void SelectMainHub::drawScrollAreaLabels() {
  markRow(kAreaList, chosenArea);
}

void SelectMainHub::drawScrollCountryLabels() {
  // order.cities is indexed by country, so it serves as the range test before the rank is looked
  // up.
  markRow(kCountryList,
          isIndex(chosenCountry, order.cities) ? order.countryRank(chosenCountry) : -1);
}

void SelectMainHub::drawScrollCityLabels() {
  markRow(kCityList, hasChoice() ? order.cityRank(chosenCity) : -1);
}

// The index is tested before the city is read. The country is compared as well, because getOrder
// can fall back to another country than the city's own.
bool SelectMainHub::hasChoice() const {
  return isIndex(chosenCity, global->cities) && isHubEligible(global->cities[chosenCity]) &&
         global->cities[chosenCity].countryIndex == chosenCountry;
}

// Starts from the hub held in Global and works upwards, city to country to area, with 0 in place
// of any index out of range. The result need not be a valid choice; hasChoice decides that.
void SelectMainHub::getOrder() {
  order = rankHubChoices(*global);
  chosenCity = global->hubCities[0];
  if (!isIndex(chosenCity, global->cities)) chosenCity = 0;
  chosenCountry = global->cities[chosenCity].countryIndex;
  if (!isIndex(chosenCountry, global->countryAreas)) chosenCountry = 0;
  chosenArea = global->countryAreas[chosenCountry];
  if (!isIndex(chosenArea, global->areaNames)) chosenArea = 0;
  listShown.fill(true);
  showScrollView();
  setScrollAreaLabels();
  // The lists are filled before the marks are drawn, since each fill brings a new hidden mark, and
  // scrolled last, since the offset depends on the new height.
  setScrollCountryLabels();
  setScrollCityLabels();
  drawScrollAreaLabels();
  drawScrollCountryLabels();
  drawScrollCityLabels();
  for (int list = 0; list < kListCount; ++list) scrollToTop(static_cast<ListKind>(list));
  // Set before updateView, which keeps Next inert while the lists are unbuilt.
  listsBuilt = true;
  updateView();
}

// Shows the current choice in marker, captions and Next. Without a valid choice
// global->hubCities[0] keeps its earlier value, but Next is inert, so that value cannot be sent
// from here.
void SelectMainHub::updateView() {
  const bool chosen = hasChoice();
  if (chosen) {
    global->hubCities[0] = chosenCity;
    const CityRecord& city = global->cities[chosenCity];
    placeMarker(hubMapPosition(city));
    markerUsers->setString(fmt::sprintf(tr("%d Users"), city.userCount));
    markerLevels->setString(
        fmt::sprintf(tr("Business:%d  Tour:%d"), city.businessLevel, city.tourLevel));
  }
  marker->setVisible(chosen);
  // A country outside the ranked list gets an empty caption, in line with its missing row mark.
  const bool countryListed =
      isIndex(chosenCountry, order.cities) && order.countryRank(chosenCountry) >= 0;
  const std::string texts[kListCount] = {
      isIndex(chosenArea, global->areaNames) ? global->areaNames[chosenArea] : std::string(),
      countryListed ? global->countryNames[chosenCountry] : std::string(),
      chosen ? global->cityNames[chosenCity] : std::string(),
  };
  for (int list = 0; list < kListCount; ++list) {
    captions[list]->setString(texts[list]);
    fitLabelWidth(captions[list], kCaptionMaxWidth);
  }
  // The area toggle is disabled once the hub is registered, so a later call cannot bring Next back
  // to life.
  setNextLive(listsBuilt && chosen && toggles[kAreaList]->isEnabled());
}

void SelectMainHub::placeMarker(Vec2 city) {
  const float height = marker->contentSize().height;
  // The part above the tip is 0.896 of the height. A picture 200 high reaches 179.2 above the
  // city, so a city at y 400 (579.2) gets the card below and one at 396 (575.2) keeps it above.
  const bool below = city.y + height * (1 - kMarkerTip.y) > kHeadingBandBottom;
  marker->setFlippedY(below);
  // Flipping turns the picture but not the anchor, so the tip's height is mirrored too, from 0.104
  // to 0.896.
  marker->setAnchorPoint(below ? Vec2(kMarkerTip.x, 1 - kMarkerTip.y) : kMarkerTip);
  marker->setPosition(city);
  // The texts stay upright on the card, which the turn moves from the top of the picture to its
  // bottom.
  const float shift = below ? height - 2 * kMarkerCardMiddle : 0;
  // For a picture 200 high the shift is 200 - 128 = 72, which moves the line of users from 76 to
  // 148.
  markerUsers->setPosition(Vec2(kMarkerTextX, kMarkerUsersY + shift));
  markerLevels->setPosition(Vec2(kMarkerTextX, kMarkerLevelsY + shift));
}

// --- touches ------------------------------------------------------------------------------

bool SelectMainHub::touchBegan(Touch& touch) {
  // Every touch is claimed, so that touchEnded can compare its end with this point and tell a tap
  // from a scroll.
  touchStart = touch.location;
  return true;
}

void SelectMainHub::touchEnded(Touch& touch) {
  Vec2 moved = touch.location - touchStart;
  if (std::fabs(moved.x) > kTapSlop || std::fabs(moved.y) > kTapSlop) return;
  if (!listsBuilt) return;
  for (int list = 0; list < kListCount; ++list) {
    // A hidden list takes no touches.
    if (!listShown[list] || !kListRects[list].contains(touch.location)) continue;
    if (list == kAreaList) touchArea(touch.location);
    if (list == kCountryList) touchCountry(touch.location);
    if (list == kCityList) touchCity(touch.location);
    // The three rectangles do not overlap, so no other list can contain the point.
    return;
  }
}

// Gives the row under a point on the screen, counted from the top. The result is not limited to
// the rows there are: it can be negative or past the last one, so callers clamp it.
int SelectMainHub::rowAt(ListKind list, Vec2 point) const {
  const CustomScrollView* view = lists[list];
  const float height = view->container()->contentSize().height;
  // Into the content, and 10 points up.
  const float y = point.y - view->position().y - view->contentOffset().y + 10;
  return static_cast<int>(std::floor((height - y) / kRowHeight));
}

void SelectMainHub::touchArea(Vec2 point) {
  const int area = std::clamp(rowAt(kAreaList, point), 0, static_cast<int>(kAreaCount) - 1);
  // A tap on the current area must not reset the country and city already chosen.
  if (area == chosenArea) return;
  chosenArea = area;
  const std::vector<std::int32_t>& countries = order.countries[area];
  // An area without a city to choose shows empty lists and chooses nothing.
  chosenCountry = countries.empty() ? -1 : countries.front();
  // Relies on each listed country having at least one city in order.cities, since front() of an
  // empty vector is undefined. touchCountry relies on the same.
  chosenCity = countries.empty() ? -1 : order.cities[chosenCountry].front();
  drawScrollAreaLabels();
  updateView();
  // Both lower lists now hold other names. They are filled first, then marked, then scrolled,
  // because mark and offset are worked out from the new content.
  setScrollCountryLabels();
  setScrollCityLabels();
  drawScrollCountryLabels();
  drawScrollCityLabels();
  scrollToTop(kCountryList);
  scrollToTop(kCityList);
}

void SelectMainHub::touchCountry(Vec2 point) {
  if (!isIndex(chosenArea, order.countries)) return;
  const std::vector<std::int32_t>& countries = order.countries[chosenArea];
  // Has to return before the clamp: with no rows the upper bound would be -1, below the lower
  // bound 0, which std::clamp does not allow.
  if (countries.empty()) return;
  const int rank =
      std::clamp(rowAt(kCountryList, point), 0, static_cast<int>(countries.size()) - 1);
  const std::int32_t country = countries[rank];
  if (country == chosenCountry) return;
  chosenCountry = country;
  chosenCity = order.cities[country].front();
  drawScrollCountryLabels();
  updateView();
  // Only the city list is rebuilt; the country list keeps its rows and its scroll position.
  setScrollCityLabels();
  drawScrollCityLabels();
  scrollToTop(kCityList);
}

void SelectMainHub::touchCity(Vec2 point) {
  if (!isIndex(chosenCountry, order.cities)) return;
  const std::vector<std::int32_t>& cities = order.cities[chosenCountry];
  if (cities.empty()) return;
  // A tap in the space below the last row of a short list chooses the last city.
  const int rank = std::clamp(rowAt(kCityList, point), 0, static_cast<int>(cities.size()) - 1);
  chosenCity = cities[rank];
  drawScrollCityLabels();
  updateView();
}

void SelectMainHub::Area() {
  listShown[kAreaList] = !listShown[kAreaList];
  showScrollView();
}

void SelectMainHub::Country() {
  listShown[kCountryList] = !listShown[kCountryList];
  showScrollView();
}

void SelectMainHub::City() {
  listShown[kCityList] = !listShown[kCityList];
  showScrollView();
}

void SelectMainHub::showScrollView() {
  for (int list = 0; list < kListCount; ++list) {
    // touchEnded reads listShown too, so a list that is not drawn is not touched either.
    lists[list]->setVisible(listShown[list]);
    backings[list]->setVisible(listShown[list]);
  }
}

// --- registering ----------------------------------------------------------------------

bool SelectMainHub::nextIsLive() const {
  return nextButton->tag() == kNextLive;
}

// Sets the tag and the enabled state together: the tag is what nextIsLive reads, so changing just
// one would let the look and the behaviour of Next drift apart.
void SelectMainHub::setNextLive(bool live) {
  nextButton->setTag(live ? kNextLive : kNextInert);
  nextButton->setEnabled(live);
}

void SelectMainHub::Next() {
  if (!nextIsLive()) return;
  // The screen is looked up when Yes is pressed, so the handler holds no pointer that could
  // outlive it.
  global->messageYesHandler = [] {
    if (SelectMainHub* hub = runningMainScreen<SelectMainHub>()) hub->CloseMessageYes();
  };
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_MAIN_HUB);
}

void SelectMainHub::CloseMessageYes() {
  showMessageVC(false, false);
  // Sends the hub that updateView last wrote to Global, not chosenCity itself.
  requestToServer(kChoiceTag, kChoicePath,
                  FormBody().add("userid", global->userId).add("main_city", global->hubCities[0]));
}

// --- requests and replies -------------------------------------------------------------

void SelectMainHub::getCityInfo() {
  // Cleared with each request, so that one failure leads to one new request; the next answer or
  // failure decides afresh.
  askAgain_ = false;
  requestToServer(kFiguresTag, kFiguresPath, FormBody::login(*global));
}

void SelectMainHub::responseFromServer(const std::string& reply) {
  if (requestTag == kFiguresTag) {
    figuresAnswered(reply);
  } else if (requestTag == kChoiceTag) {
    choiceAnswered(reply);
  }
}

void SelectMainHub::figuresAnswered(const std::string& reply) {
  std::optional<std::vector<CityFigures>> figures = readCityFigures(reply);
  if (figures) {
    // Global has to be updated before getOrder, which ranks the cities from it.
    applyCityFigures(*global, *figures);
  } else {
    replyFailed(reply, true);
  }
  // Refused, the figures already held serve; a new player holds none, and asks again.
  getOrder();
  bool nothingToChoose = std::all_of(order.countries.begin(), order.countries.end(),
                                     [](const auto& countries) { return countries.empty(); });
  // Asking again needs both a refused reply and empty lists. If earlier figures still offer a
  // city, the player can go on with those.
  askAgain_ = !figures && nothingToChoose;
}

void SelectMainHub::choiceAnswered(const std::string& reply) {
  if (reply != kChoiceOk) {
    replyFailed(reply, true);
    return;
  }
  // Disabling the toggles also marks the hub as registered for updateView. With all lists hidden,
  // taps on them are ignored as well, so the choice can no longer change.
  for (MenuItemSprite* toggle : toggles) toggle->setEnabled(false);
  setNextLive(false);
  listShown.fill(false);
  showScrollView();
  showDelayMessageBox(BOX_NOTICE, MSG_MAIN_HUB_REGISTERED);
}

// A failed choice request needs nothing here: the lists and Next stay as they were, and Next can
// be pressed again.
void SelectMainHub::requestFailed(const Completion& completion) {
  // The lists stay unbuilt and Next inert; closing the alert asks again.
  if (completion.tag == kFiguresTag) askAgain_ = true;
}

// Runs after the close of any of the routed alerts, whatever raised it, so the flag decides
// whether the figures are really wanted.
void SelectMainHub::askAgainIfStuck() {
  if (askAgain_) getCityInfo();
}

void SelectMainHub::routeAlertCloses() {
  // A static initialiser runs once in the life of the program, so opening this screen again does
  // not add the routes twice, which would run the handler twice for each close.
  static const bool routed = [] {
    for (int id : {MSG_CONNECTION_FAILED, MSG_COMMUNICATION_ERROR, MSG_TURNOVER_RUNNING}) {
      MessageCloseRoutes::instance().addAfterClose(id, [] {
        if (SelectMainHub* hub = runningMainScreen<SelectMainHub>()) hub->askAgainIfStuck();
      });
    }
    return true;
  }();
  (void)routed;
}

}  // namespace vantorra
