/*
 * Shows the news screen: a recycled list of news items beside a panel with two figures and their
 * changes. Opening it builds the nodes, sets the translated captions, clears the new-news flag and
 * then gives the list its row count. The list asks for a few blank rows and has them refilled as
 * items scroll into view, so a row carries nothing over from one item to the next. The free
 * functions turn an item's kind, subject and detail into title, sentence and picture without
 * touching the screen.
 */
#include "main/News.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/rules/Calendar.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/RecycledList.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace vantorra {
namespace {

constexpr Vec2 kBackgroundAt{576, 302};
constexpr Vec2 kExitAt{936, 554};
constexpr Vec2 kDateAt{972, 510};
constexpr float kTextSize = 24;
constexpr Vec2 kListAt{174, 2};
constexpr Size kListSize{616, 452};
constexpr float kTopMargin = 4;
constexpr Vec2 kNoNewsAt{478, 226};
constexpr float kNoNewsSize = 34;
constexpr Vec2 kIndexCaptionAt{808, 432};
constexpr Vec2 kIndexValueAt{818, 400};
constexpr Vec2 kIndexChangeAt{890, 400};
constexpr Vec2 kFuelCaptionAt{808, 358};
constexpr Vec2 kFuelValueAt{814, 326};
constexpr Vec2 kFuelChangeAt{890, 326};
// The side panel is a light card: its figures are written in dark ink.
constexpr Color3B kPanelInk{23, 40, 56};

constexpr Color3B kGain{0, 128, 0};
constexpr Color3B kLoss{153, 0, 0};
constexpr Color3B kTitleInk{17, 17, 17};
constexpr Color3B kBodyInk{61, 58, 58};

// The two sizes of a row: an item of the current turn, and an older one.
struct RowStyle {
  float titleSize;
  float bodySize;
  Size picture;
  float textWidth;
  float bodyHeight;
  float textX;
};
// Text stays within the list's 616 points: 164 + 452 = 616 for a large row, 148 + 460 = 608 for a
// small one. Picture and sentence also end level: with the picture's top at 126 and the sentence's
// at 98, 126 − 116 and 98 − 88 both give 10; in a small row both give 22.
constexpr RowStyle kLarge{28, 24, {152, 116}, 452, 88, 164};
constexpr RowStyle kSmall{26, 22, {130, 104}, 460, 76, 148};
constexpr float kTitleHeight = 28;
constexpr float kSmallestBodySize = 16;
constexpr float kBodyDrop = 28;
// The region taken from each picture. A large row stretches it by 152 / 130 ≈ 1.17 across and 116
// / 104 ≈ 1.12 down; a small row shows it at scale 1.
constexpr Size kPictureFrame{130, 104};

// makeRow gives the children these tags and updateScrollListUnit finds them by the same tags, so
// the two must agree.
enum RowTag { kPictureTag = 1, kTitleTag, kBodyTag };

}  // namespace

// The smaller value is taken from the larger, so the arrow alone carries the direction and no
// minus sign appears. The dash is for exactly equal values.
NewsChange travelerIndexChange(float now, float before) {
  if (now > before) return {fmt::sprintf("▲%.1f", now - before), kGain};
  if (now < before) return {fmt::sprintf("▼%.1f", before - now), kLoss};
  return {"  -", kPanelInk};
}

// The same tests with the colours exchanged: 80 after 75 gives "▲5.0" in kLoss.
NewsChange fuelPriceChange(float now, float before) {
  if (now > before) return {fmt::sprintf("▲%.1f", now - before), kLoss};
  if (now < before) return {fmt::sprintf("▼%.1f", before - now), kGain};
  return {"   -", kPanelInk};
}

// An unknown kind gives an empty title, since the kind indexes the title table.
std::string newsTitle(const Global& global, const NewsItem& item) {
  if (item.kind < 0 || item.kind >= static_cast<int>(kNewsKinds)) return {};
  const std::string& title = global.newsTitles[static_cast<std::size_t>(item.kind)];
  if (item.turn == global.currentTurn) return title;
  return fmt::sprintf("%s (%s)", title, turnDateText(item.turn));
}

// The sentence's pattern comes from a table by kind, so the arguments of each case must match that
// pattern's placeholders in number and order. What `subject` and `detail` mean changes with the
// kind: a model, a city or an alliance, and a month count or an airport place.
std::string newsBody(const Global& global, const NewsItem& item) {
  if (item.kind < 0 || item.kind >= static_cast<int>(kNewsKinds)) return {};
  const std::string& format = global.newsFormats[static_cast<std::size_t>(item.kind)];
  const int s = item.subject;
  const int d = item.detail;
  switch (item.kind) {
    case 0:
    case 1:
    case 2:
      return fmt::sprintf(format, modelNameOf(global, s));
    case 4:
    case 5:
    case 6:
    case 7: {
      // `detail` counts months from the start of 1960: 365 gives month index 5 and year 30 + 1960
      // = 1990. The second remainder keeps the index within 0..11 even for a negative count.
      const int month = ((d % 12) + 12) % 12;
      return fmt::sprintf(format, cityNameOf(global, s), countryNameOfCity(global, s),
                          global.monthNames[static_cast<std::size_t>(month)], d / 12 + 1960);
    }
    case 12:
    case 13:
      return fmt::sprintf(format, cityNameOf(global, s), countryNameOfCity(global, s));
    case 14:
      return fmt::sprintf(format, airportNameOf(global, s, d), cityNameOf(global, s));
    case 15: {
      // An alliance that is gone is named by nobody else's name, and leaves no gap behind.
      const int row = getAllianceArrayIndex(global, s);
      if (row >= 0)
        return fmt::sprintf(format, global.allianceNames[static_cast<std::size_t>(row)]);
      // Works on a copy, so the shared pattern stays whole. Only the space before the placeholder
      // is erased, and the placeholder is then filled with nothing: "The %s alliance" becomes "The
      // alliance".
      std::string nameless = format;
      if (auto at = nameless.find(" %s"); at != std::string::npos) nameless.erase(at, 1);
      return fmt::sprintf(nameless, std::string());
    }
    default:
      // Kinds 8 to 11 are whole sentences; kind 3 has none.
      return format;
  }
}

// Kinds 13 and 14 have one picture for each airport level, the others a single one. Unlike title
// and sentence, the picture never comes back empty: a kind out of range is clamped to the nearest
// known one.
std::string newsPicture(const Global& global, const NewsItem& item) {
  if (item.kind == 13 || item.kind == 14) {
    const int places = static_cast<int>(kPlacesPerCity);
    // A place outside the city's three is no other city's airport.
    int level = 0;
    if (item.subject >= 0 && item.subject < static_cast<int>(kCityCount) && item.detail >= 0 &&
        item.detail < places) {
      // Airports lie city after city in one flat table; with three places a city, city 5 and place
      // 2 give 5 × 3 + 2 = 17.
      const auto airport = static_cast<std::size_t>(item.subject * places + item.detail);
      level = std::clamp(global.airports[airport].level, 0, 7);
    }
    return fmt::sprintf("Image/News/news%d_%d.png", item.kind, level);
  }
  return fmt::sprintf("Image/News/news%d.png",
                      std::clamp(item.kind, 0, static_cast<int>(kNewsKinds) - 1));
}

bool News::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SCREEN_1);
  setModal(kTouchPriority);
  createLayout();
  setTexts();
  global->hasNewNews = false;
  date_->setString(turnDateText(global->currentTurn));
  updateView();
  // The clamp keeps every row's index inside the item table, whatever count the shared state
  // holds.
  const int count = std::clamp(global->newsCount, 0, static_cast<int>(kMaxNews));
  list_->setRowCount(count);
  list_->scrollToTop();
  noNews_->setVisible(count == 0);
  return true;
}

void News::createLayout() {
  addImage("Image/News/news_bg.png", kBackgroundAt, this);
  Menu* menu = addMenu(this, kMenuPriority);
  addMenuItemImage(
      "Image/News/news_exit_btn.png", "Image/News/news_exit_btn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->CloseNews();
      },
      kExitAt, menu);
  date_ = addLabel("", kLabelFont, kTextSize, kDateAt, Vec2(1, 0.5f), this);
  RecycledList::Layout layout{kListSize, kRowHeight, kRowSlots, kListPriority, 1};
  // The fill callback reads list_, so that pointer must be set before the list fills its first
  // row.
  auto list = RecycledList::create(
      layout, [this](int slot) { return makeRow(slot); },
      [this](Node& row, int item) { updateScrollListUnit(row, item); });
  list->setPosition(kListAt);
  // Taken before the move below, which leaves `list` empty.
  list_ = list.get();
  addChild(std::move(list));
  noNews_ = addLabel("", kLabelFont, kNoNewsSize, kNoNewsAt, this);
  noNews_->setColor(kTitleInk);
  const Vec2 left{0, 0.5f};
  indexCaption_ = addColorLabel("", kLabelFont, kTextSize, kIndexCaptionAt, left, kPanelInk, this);
  indexValue_ = addColorLabel("", kLabelFont, kTextSize, kIndexValueAt, left, kPanelInk, this);
  indexChange_ = addLabel("", kLabelFont, kTextSize, kIndexChangeAt, left, this);
  fuelCaption_ = addColorLabel("", kLabelFont, kTextSize, kFuelCaptionAt, left, kPanelInk, this);
  fuelValue_ = addColorLabel("", kLabelFont, kTextSize, kFuelValueAt, left, kPanelInk, this);
  fuelChange_ = addLabel("", kLabelFont, kTextSize, kFuelChangeAt, left, this);
}

void News::setTexts() {
  const int language = global->language;
  noNews_->setString(tr("No News!"));
  indexCaption_->setString(tr("World Traveler Index"));
  fuelCaption_->setString(tr("Fuel Price"));
  // The long captions of some languages are set smaller.
  struct Shrink {
    int language;
    float index;
    float fuel;
  };
  // Columns are language, then the points taken off the index caption and off the fuel caption.
  // Language 2 gets 24 − 6 = 18 and 24 − 2 = 22; a language without an entry keeps 24.
  const Shrink shrinks[] = {
      {1, 4, 0}, {2, 6, 2}, {3, 4, 0}, {7, static_cast<float>(global->fontSizeAdjust), 0}};
  for (const Shrink& shrink : shrinks) {
    if (shrink.language != language) continue;
    indexCaption_->setFontSize(kTextSize - shrink.index);
    fuelCaption_->setFontSize(kTextSize - shrink.fuel);
  }
  if (usesScriptFont(language)) {
    indexCaption_->setFontName(kScriptFont);
    fuelCaption_->setFontName(kScriptFont);
    noNews_->setFontName(kScriptFont);
  }
}

void News::updateView() {
  // The histories run from newest to oldest: entry 0 is the current figure, entry 1 the one it is
  // compared with.
  const float i0 = global->travelerIndexHistory[0];
  const float i1 = global->travelerIndexHistory[1];
  const float f0 = global->fuelPriceHistory[0];
  const float f1 = global->fuelPriceHistory[1];
  indexValue_->setString(fmt::sprintf("%.1f", i0));
  const NewsChange index = travelerIndexChange(i0, i1);
  indexChange_->setString(index.text);
  indexChange_->setColor(index.colour);
  fuelValue_->setString(fmt::sprintf("$%.1fK", f0));
  const NewsChange fuel = fuelPriceChange(f0, f1);
  fuelChange_->setString(fuel.text);
  fuelChange_->setColor(fuel.colour);
}

// All slots get the same blank row, hence the unused slot number. Texts, picture, sizes and
// positions follow in updateScrollListUnit; only fonts, anchors and colours set here last.
std::shared_ptr<Node> News::makeRow(int) const {
  auto row = Node::create();
  const char* font = fontForLanguage(global->language);
  auto picture = Sprite::create("Image/Empty/1by1tp.png");
  // Anchored at the top left, as are title and sentence, so both row styles hang from the same top
  // line whatever their heights.
  picture->setAnchorPoint(Vec2(0, 1));
  row->addChild(picture, 0, kPictureTag);
  auto title = Label::create("", font, kLarge.titleSize, Size(kLarge.textWidth, kTitleHeight),
                             TextAlignment::kLeft, VerticalAlignment::kCenter);
  title->setAnchorPoint(Vec2(0, 1));
  title->setColor(kTitleInk);
  row->addChild(title, 0, kTitleTag);
  auto body = Label::create("", font, kLarge.bodySize, Size(kLarge.textWidth, kLarge.bodyHeight),
                            TextAlignment::kLeft, VerticalAlignment::kTop);
  body->setAnchorPoint(Vec2(0, 1));
  body->setColor(kBodyInk);
  row->addChild(body, 0, kBodyTag);
  return row;
}

// The row may have shown another item before, of the other size or none, so each property that
// differs between items is set on every call.
void News::updateScrollListUnit(Node& row, int item) const {
  auto* picture = row.childByTag<Sprite>(kPictureTag);
  auto* title = row.childByTag<Label>(kTitleTag);
  auto* body = row.childByTag<Label>(kBodyTag);
  // A slot past the last item is blanked rather than removed, because the list uses it again.
  if (item < 0 || item >= list_->rowCount()) {
    picture->setVisible(false);
    title->setString("");
    body->setString("");
    return;
  }
  const NewsItem& news = global->newsItems[static_cast<std::size_t>(item)];
  // The style follows the item's turn, not its place in the list.
  const RowStyle& style = news.turn == global->currentTurn ? kLarge : kSmall;
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  // The row's elements hang from the row's top, less the list's top margin.
  const float top = kRowHeight - kTopMargin;
  picture->setTexture(Director::instance().textureCache().addImage(newsPicture(*global, news)));
  // Follows the texture change, so that the region applies to the new picture.
  picture->setTextureRect(Rect(0, 0, kPictureFrame.width, kPictureFrame.height));
  picture->setScale(style.picture.width / kPictureFrame.width,
                    style.picture.height / kPictureFrame.height);
  picture->setPosition(0, top);
  picture->setVisible(true);
  // A long dated title is narrowed to its line rather than wrapped onto the sentence.
  title->setFontSize(style.titleSize - adjust);
  // A width of 0 sets no wrapping width, so fitLabelWidth can measure the whole title on one line.
  title->setDimensions(Size(0, kTitleHeight));
  title->setString(newsTitle(*global, news));
  fitLabelWidth(title, style.textWidth);
  title->setPosition(style.textX, top + kTopMargin);
  // The box must have this row's size before the text is fitted into it; the font then shrinks no
  // further than kSmallestBodySize.
  body->setDimensions(Size(style.textWidth, style.bodyHeight));
  setTextFittingBox(body, newsBody(*global, news), style.bodySize - adjust, kSmallestBodySize);
  body->setPosition(style.textX, top - kBodyDrop);
}

}  // namespace vantorra
