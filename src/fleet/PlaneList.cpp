/*
 * Shows the fleet as a scrolling table with one row per aircraft model. The groups behind the rows
 * are made from the global state, and the list calls back to have a row painted whenever it needs
 * one. The toggle flips the global mode, regroups and starts again at the top. Tapping a row
 * stores its model globally and, after a short delay, asks the hub to change the view. The groups
 * must be made before the list is told its row count, since the count is read from them.
 */
#include "fleet/PlaneList.h"

#include <fmt/printf.h>

#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/RecycledList.h"
#include "core/ui/Sound.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "fleet/FleetListRow.h"

namespace vantorra {
namespace {

// Where things stand, in design points.
constexpr Vec2 kBackgroundAt{568, 288};
constexpr Vec2 kTitleAt{156, 540};
constexpr Vec2 kListAt{180, 24};
constexpr Size kListSize{778, 444};
constexpr float kHeaderY = 486;
constexpr Vec2 kClassifyAt{794, 538};
constexpr Vec2 kDetailAllAt{936, 538};
constexpr Vec2 kBackAt{136, 40};
constexpr float kRowTextSize = 24;
// The captions stand right of the buttons' icons.
constexpr float kClassifyCaptionShift = 16;
constexpr float kDetailCaptionShift = 16;

constexpr Color3B kYellow{255, 230, 0};
constexpr Color3B kCyan{0, 255, 252};

enum Column : int { kModel, kCargoMark, kTotal, kUsed, kUnused, kOrder, kColumnCount };
// Entries stand in the order of Column, because widths, headers and row texts are all looked up by
// that index.
constexpr std::array<FleetColumn, kColumnCount> kColumns{{
    {180, TextAlignment::kLeft, kYellow},
    {60, TextAlignment::kCenter, kCyan},
    {120, TextAlignment::kRight, colors::kWhite},
    {120, TextAlignment::kRight, colors::kWhite},
    {120, TextAlignment::kRight, colors::kWhite},
    {120, TextAlignment::kRight, colors::kWhite},
}};

// The headers over the columns that have one.
struct Header {
  Column column;
  const char* text;
};
constexpr std::array<Header, 5> kHeaders{{
    {kModel, trNoop("Model")},
    {kTotal, trNoop("Total")},
    {kUsed, trNoop("Used")},
    {kUnused, trNoop("Unused")},
    {kOrder, trNoop("Order")},
}};

constexpr std::array<const char*, 2> kClassifyPictures{"Image/Route/index_passen_btn.png",
                                                       "Image/Route/index_cargo_btn.png"};

// Adds the widths of the columns to the left, then half of its own: kTotal gives 180 + 180 + 60 +
// 120 / 2 = 480.
float columnCentre(int column) {
  float x = kListAt.x;
  for (int c = 0; c < column; ++c) x += kColumns[c].width;
  return x + kColumns[column].width / 2;
}

// The shift is relative to where the caption stands, so a second call on the same button would
// move it again.
void shiftCaption(MenuItemSprite* button, float by) {
  if (Node* caption = button->childByTag(TAG_BUTTON_LABEL)) {
    caption->setPosition(caption->position() + Vec2(by, 0));
  }
}

}  // namespace

// The layout comes first because the later steps use the button and the list it creates.
bool PlaneList::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SCREEN_1);
  setModal(kTouchPriority);
  createLayout();
  totalPlaneByType();
  updateClassifyButton();
  list->setRowCount(rowCount());
  list->scrollToTop();
  return true;
}

void PlaneList::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/inventory_bg1.png", kBackgroundAt, this);
  addGlowLabel(tr("Airplane Inventory"), font, 2 * (18 - adjust), kTitleAt, Vec2(0, 0.5f), this);
  for (const Header& header : kHeaders) {
    Label* label = addLabel(tr(header.text), font, 28 - adjust,
                            Vec2(columnCentre(header.column), kHeaderY), this);
    // Leaves 8 points of the column free, so that long translations don't touch the next header.
    fitLabelWidth(label, kColumns[header.column].width - 8);
  }

  RecycledList::Layout layout{kListSize, kRowHeight, kPool, kListPriority, 1};
  auto rows = RecycledList::create(
      layout, [](int) { return makeFleetListRow(kColumns, kRowHeight, kLabelFont, kRowTextSize); },
      [this](Node& node, int row) { fillRow(node, row); });
  rows->setPosition(kListAt);
  rows->setOnTap([this](int row, Vec2) { tapRow(row); });
  // The plain pointer is taken before the move, which leaves rows empty.
  list = rows.get();
  addChild(std::move(rows), 1);

  menu_ = addMenu(this, kListPriority, 2);
  classifyButton = addStrokeMenuItemImage(
      kClassifyPictures[0], kClassifyPictures[0], [this](Node* s) { Passenger(s); }, kClassifyAt,
      menu_, 1, 1, trc("fleet mode", "Passenger"), font, 22);
  detailAllButton = addStrokeMenuItemImage(
      "Image/Button/detail_btn.png", "Image/Button/detail_btn_dn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->PlaneListDetailAction();
      },
      kDetailAllAt, menu_, 1, 1, tr("Detail All"), font, 28);
  shiftCaption(detailAllButton, kDetailCaptionShift);
  fitButtonLabel(detailAllButton, 26);
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->ClosePlaneList();
      },
      kBackAt, menu_);
}

// --- the rows -------------------------------------------------------------------------------

void PlaneList::totalPlaneByType() {
  modelGroups = groupPlanesByModel(*global);
}

// Row nodes are reused, so each column is written even when the row lies past the last group;
// blank texts then clear what the node showed before.
void PlaneList::fillRow(Node& node, int row) {
  paintFleetRow(node, row, selectedRow, rowCount());
  const bool shown = row < rowCount();
  const ModelGroup group = shown ? modelGroups[static_cast<std::size_t>(row)] : ModelGroup{};
  // A model without seat classes counts as a freighter. The test on shown comes first, so a blank
  // row never looks up a model.
  const bool freighter = shown && global->aircraftModels[group.model].classCount == 0;
  // Used is derived: 7 in service with 2 idle shows 7, 5 and 2.
  const std::array<std::string, kColumnCount> texts{
      shown ? fmt::sprintf("    %s", global->aircraftModelNames[group.model]) : "",
      freighter ? trc("fleet mode", "Cargo") : "",
      shown ? fmt::sprintf("%d", group.inService) : "",
      shown ? fmt::sprintf("%d", group.inService - group.idle) : "",
      shown ? fmt::sprintf("%d", group.idle) : "",
      shown ? fmt::sprintf("%d", group.onOrder) : "",
  };
  for (int column = 0; column < kColumnCount; ++column) {
    setFleetRowText(node, kColumns, column, texts[column]);
  }
}

void PlaneList::updateScrollList() {
  list->refill();
}

// Once a row has been accepted, opening_ makes further taps do nothing, so only one view change is
// scheduled. A tap outside the groups still repaints the selection but opens nothing.
void PlaneList::tapRow(int row) {
  if (opening_) return;
  selectedRow = row;
  updateScrollList();
  if (row < 0 || row >= rowCount()) return;
  PlaySound_next_button();
  Global& g = *global;
  g.planeListAll = false;
  // Stores the model rather than the row, as row numbers change meaning when the groups are made
  // again.
  g.planeListModel = modelGroups[static_cast<std::size_t>(row)].model;
  g.listScrolls[LIST_PLANES].offset = Vec2(0, kListOpensAtTop);
  opening_ = true;
  runAction(Sequence::create(DelayTime::create(kOpenDelay),
                             CallFunc::create([this] { callChangeView(); })));
}

void PlaneList::callChangeView() {
  // Set before the call, since changeView is given no argument.
  global->viewId = VIEW_PLANE_LIST_DETAIL;
  if (Hub* hub = runningHub()) hub->changeView();
}

// --- the toggle -----------------------------------------------------------------------------

void PlaneList::Passenger(Node*) {
  PlaySound_main_menu();
  global->classifyMode = (global->classifyMode + 1) % 2;
  updateClassifyButton();
  totalPlaneByType();
  // The old index would highlight an unrelated model in the new groups; -1 matches no row.
  selectedRow = -1;
  list->setRowCount(rowCount());
  list->scrollToTop();
}

void PlaneList::updateClassifyButton() {
  // Anything but 1 counts as passenger, which keeps the index within the two pictures.
  const int mode = global->classifyMode == 1 ? 1 : 0;
  classifyButton->setNormalImage(Sprite::create(kClassifyPictures[mode]));
  // A second sprite, so that the tint doesn't colour the normal picture as well.
  auto pressed = Sprite::create(kClassifyPictures[mode]);
  pressed->setColor(kPressedTint);
  classifyButton->setSelectedImage(std::move(pressed));
  changeStrokeButtonLabel(classifyButton,
                          mode == 1 ? trc("fleet mode", "Cargo") : trc("fleet mode", "Passenger"));
  if (Node* caption = classifyButton->childByTag(TAG_BUTTON_LABEL)) {
    // Placed from the button's centre rather than shifted, so repeated toggling doesn't push the
    // caption further right.
    caption->setPosition(Vec2(classifyButton->contentSize().width / 2 + kClassifyCaptionShift,
                              classifyButton->contentSize().height / 2));
  }
  fitButtonLabel(classifyButton, 26);
}

}  // namespace vantorra
