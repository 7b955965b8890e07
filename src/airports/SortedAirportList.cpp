/*
 * Gives the airport lists their sorting, recycled rows, highlight and remembered state, while
 * derived screens choose which places are listed, how they rank and what a row shows. initList
 * must come first, since it makes the menu for the sort buttons and the scroll list that getOrder
 * resizes. getOrder then rebuilds the table from display row to airport place, and both filling
 * and tapping read it. The sort and scroll position live in Global under the list's kind, so they
 * outlast the screen.
 */
#include "airports/SortedAirportList.h"

#include <algorithm>

#include "core/rules/ListOrder.h"
#include "core/state/Global.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/RecycledList.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

// The shared list picture stands under the status bar, 576 points high.
constexpr Vec2 kBackgroundAt{568, 288};
constexpr Vec2 kTitleAt{568, 544};
constexpr float kTitleSize = 36;
constexpr Size kListSize{884, 436};
constexpr float kButtonHeight = 50;
constexpr float kIconDrop = 10;
// Icons in a row start this far apart.
constexpr float kIconStep = 28;
constexpr Color3B kHighlight{25, 153, 204};
constexpr std::uint8_t kEvenRowOpacity = 76;
constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kBlack{0, 0, 0};

// Puts the suffix before a four-character extension, so "sort.png" becomes "sort_dn.png". The name
// must have at least four characters, or the position wraps round and insert throws.
std::string pressedPicture(const std::string& picture) {
  std::string pressed = picture;
  pressed.insert(pressed.size() - 4, "_dn");
  return pressed;
}

}  // namespace

// The same band serves many rows in turn, so each branch sets all that it needs and relies on
// nothing left by the row before.
void setRowBand(Sprite* band, int row, bool highlighted) {
  if (highlighted) {
    band->setVisible(true);
    band->setColor(kHighlight);
    band->setOpacity(255);
  } else if (row % 2 == 0) {
    band->setVisible(true);
    band->setColor(kBlack);
    band->setOpacity(kEvenRowOpacity);
  } else {
    band->setVisible(false);
  }
}

bool SortedAirportList::initList(const std::string& title, Vec2 listAt, std::vector<Column> columns,
                                 int iconCount) {
  setTag(TAG_SCREEN_1);
  setModal(kTouchPriority);
  font = fontForLanguage(global->language);
  adjust = static_cast<float>(global->fontSizeAdjust);
  // The columns, the icon count and the font must be stored before the list is made, because
  // makeRow builds the rows from them. At least one column is needed, as the icons are placed
  // after the last.
  columns_ = std::move(columns);
  iconCount_ = iconCount;
  addImage("Image/Background/inventory_bg.png", kBackgroundAt, this);
  titleLabel = addGlowLabel(title, font, kTitleSize - 2 * adjust, kTitleAt, Vec2(0.5f, 0.5f), this);
  menu = addMenu(this, kListPriority, 1);

  RecycledList::Layout layout;
  layout.viewSize = kListSize;
  layout.rowHeight = kRowHeight;
  layout.pool = kRowSlots;
  layout.priority = kListPriority;
  layout.trailingRows = 1;
  // The slots get their full size before the list is built, since makeRow writes into them by
  // index.
  slots_.resize(kRowSlots);
  scrollList_ = addRecycledList(
      *this, layout, listAt, [this](int slot) { return makeRow(slot); },
      [this](Node&, int row) { fill(row); }, [this](int row, Vec2 point) { tapped(row, point); });
  return true;
}

// Builds one reusable row and notes its parts in the slot of the same number. The slot holds plain
// pointers; the returned node is what keeps the parts alive.
std::shared_ptr<Node> SortedAirportList::makeRow(int slot) {
  auto row = Node::create();
  row->setContentSize(Size(kListSize.width, kRowHeight));
  RowSlot& s = slots_[static_cast<std::size_t>(slot)];
  s.node = row.get();
  s.band = addImageScale("Image/Empty/1by1.png", Vec2(kListSize.width / 2, kRowHeight / 2),
                         kListSize.width, kRowHeight, row.get());
  for (const Column& column : columns_) {
    // Each label stands in its column, in the middle of the row's height; the fill keeps it to
    // the column's width.
    const float share = column.align == Align::kLeft     ? 0
                        : column.align == Align::kCentre ? 0.5f
                                                         : 1;
    // The share serves as both position and anchor: in a column at x 100 and 80 wide, a centred
    // label stands at 140 by its middle and a right-aligned one at 180 by its right edge.
    s.labels.push_back(addLabel("", font, kRowTextSize,
                                Vec2(column.x + share * column.width, kRowHeight / 2),
                                Vec2(share, 0.5f), row.get()));
  }
  const float iconsX = columns_.back().x + columns_.back().width + 8;
  for (int k = 0; k < iconCount_; ++k) {
    Sprite* icon = addImage("Image/Empty/1by1tp.png", Vec2(), row.get());
    // The top left anchor keeps icons of different sizes level along their upper edge.
    icon->setAnchorPoint(Vec2(0, 1));
    icon->setPosition(Vec2(iconsX + kIconStep * static_cast<float>(k), kRowHeight - kIconDrop));
    s.icons.push_back(icon);
  }
  return row;
}

void SortedAirportList::addSortButton(int key, const std::string& picture,
                                      const std::string& caption, float width, Vec2 at,
                                      float fontSize) {
  MenuItemSprite* button = addMenuItemImageLabel(
      picture, pressedPicture(picture), "", [this](Node* sender) { SortItem(sender); }, at, menu, 1,
      1, caption, font, fontSize);
  // The key travels as the button's tag, which SortItem and changeButtonColor read back.
  button->setTag(key);
  fitButtonLabel(button, 6);
  // These three lists run in parallel: entry k of each belongs to the same button, so they must
  // grow together.
  sortButtons.push_back(button);
  buttonWidths_.push_back(width);
  buttonPictures_.push_back(picture);
}

void SortedAirportList::changeButtonColor(int key) {
  for (std::size_t k = 0; k < sortButtons.size(); ++k) {
    MenuItemSprite* button = sortButtons[k];
    const bool active = button->tag() == key;
    const std::string file = active ? pressedPicture(buttonPictures_[k]) : buttonPictures_[k];
    changeButtonImage(button, file, Rect(Vec2(), Size(buttonWidths_[k], kButtonHeight)));
    // A button without a caption label is simply left with its new picture.
    if (auto* caption = dynamic_cast<Label*>(button->childByTag(TAG_BUTTON_LABEL)))
      caption->setColor(active ? kBlack : kWhite);
  }
}

void SortedAirportList::getOrder(int key) {
  Global& g = *global;
  // -1 marks a place that is not listed and 0 one that is; rankBy then gives the listed ones their
  // display rows.
  std::fill(g.listOrder.begin(), g.listOrder.end(), -1);
  listed_.clear();
  for (int airport = 0; airport < static_cast<int>(kAirportCount); ++airport) {
    if (isListed(airport)) {
      listed_.push_back(airport);
      g.listOrder[static_cast<std::size_t>(airport)] = 0;
    }
  }
  const std::span<std::int32_t> order(g.listOrder.data(), kAirportCount);
  // The direction comes from the stored sort, not from the key passed in, so SortItem updates that
  // sort before it calls here.
  ListSortState& sort = g.listSorts[kind_];
  rankBy(key, order, sort.descending);
  // Turns the ranking round: if place 40 has display row 0, entry 0 of the table becomes 40.
  entryOfRow_ = entriesByRow(order, listed_);
  changeButtonColor(key);
  g.savedListSorts[kind_] = sort;
  // The row count is set last, when the table that rows are filled from is ready.
  scrollList_->setRowCount(count());
}

int SortedAirportList::airportAtRow(int row) const {
  // 0 is also the index of a real place, so a caller must compare the row with count() to tell the
  // two apart; fill and tapped both do.
  if (row < 0 || row >= static_cast<int>(entryOfRow_.size())) return 0;
  return std::max(entryOfRow_[static_cast<std::size_t>(row)], 0);
}

// Rows 3 and 17 share slot 3, so the slot holds the given row's parts only while that row is the
// one filled there. The row must not be negative.
const SortedAirportList::RowSlot& SortedAirportList::slotOfRow(int row) const {
  return slots_[static_cast<std::size_t>(row % kRowSlots)];
}

void SortedAirportList::fill(int row) {
  RowSlot& s = slots_[static_cast<std::size_t>(row % kRowSlots)];
  // The trailing row lies past the last airport, and its slot may still hold an earlier row's
  // contents, so all of it is cleared.
  if (row >= count()) {
    for (Label* label : s.labels) label->setString("");
    for (Sprite* icon : s.icons) icon->setVisible(false);
    s.band->setVisible(false);
    return;
  }
  setRowBand(s.band, row, row == highlightedRow_);
  fillRow(s, airportAtRow(row));
  // The widths are fitted after fillRow because they depend on the text it has just set; 6 points
  // stay free between columns.
  for (std::size_t k = 0; k < s.labels.size(); ++k)
    fitLabelWidth(s.labels[k], columns_[k].width - 6);
}

void SortedAirportList::updateScrollList() {
  scrollList_->refill();
}

void SortedAirportList::restoreScroll(bool useSaved) {
  const ListScrollState& saved = global->listScrolls[kind_];
  if (useSaved) {
    scrollList_->restore(saved);
  } else {
    scrollList_->scrollToTop();
  }
}

// choose works on the sort stored in Global, so getOrder sees the new direction. The rows are
// refilled at the end because they still show the former order.
void SortedAirportList::SortItem(Node* sender) {
  PlaySound_main_menu();
  ListSortState& sort = global->listSorts[kind_];
  sort.choose(sender->tag());
  getOrder(sort.key);
  updateScrollList();
}

void SortedAirportList::SaveScrollOffset() {
  global->listScrolls[kind_] = scrollList_->scrollState();
}

// A tap counts only where it ends inside the list, though it may have begun at its very edge.
void SortedAirportList::tapped(int row, Vec2 point) {
  const CustomScrollView* view = scrollList_->scrollView();
  // The point is in the container's coordinates, which move with scrolling, so it is converted to
  // world space before the test against the view.
  if (!view->isWorldPointInView(view->container()->convertToWorldSpace(point))) return;
  // The highlight moves before the row is checked, so a tap on the blank trailing row takes it off
  // the airports.
  highlightedRow_ = row;
  updateScrollList();
  if (row < 0 || row >= count()) return;
  PlaySound_next_button();
  const int airport = airportAtRow(row);
  // Splits the flat index back into city and place, the reverse of city * kPlacesPerCity + place.
  global->selectedCity = airport / static_cast<int>(kPlacesPerCity);
  global->selectedAirport = airport % static_cast<int>(kPlacesPerCity);
  // The selection and the scroll position are stored before rowTapped, so the derived screen's
  // handler finds them in place.
  if (keepsScroll()) SaveScrollOffset();
  rowTapped(airport);
}

}  // namespace vantorra
