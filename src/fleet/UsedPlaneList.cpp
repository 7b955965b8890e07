/*
 * Shows the used-aircraft market as a scrolling table and opens the detail of a tapped row. init
 * builds an empty list and asks the server; responseFromServer stores the offers and sets the row
 * count, and fillRow writes them into the recycled row nodes. selectRow copies the chosen offer to
 * global->usedPlaneOffer before it loads the detail, which reads it from there. When the purchase
 * notice or the cash alert closes, the message routes lead back here: the detail is closed and the
 * list requested again.
 */
#include "fleet/UsedPlaneList.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/protocol/FormBody.h"
#include "core/protocol/UsedPlaneOffers.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageCloseRoutes.h"
#include "core/ui/RecycledList.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "fleet/UsedPlaneDetail.h"
#include "fleet/UsedPlaneListHost.h"

namespace vantorra {
namespace {

// Where things stand, in design points.
constexpr Vec2 kBackgroundAt{568, 288};
constexpr Vec2 kTitleAt{154, 540};
constexpr Vec2 kListAt{138, 26};
constexpr Size kListSize{856, 442};
constexpr float kHeaderY = 488;
// At the left edge, clear of the list.
constexpr Vec2 kBackAt{64, 40};

// The left edge, counted from the list's own left edge, and the width. Headers and row labels both
// use it, which keeps them in line.
struct Column {
  float x, width;
};
// Each x is the x before plus its width, as in 200 + 180 = 380, so a changed width moves all the
// columns after it.
constexpr std::array<Column, UsedPlaneList::kColumnCount> kColumns{
    {{0, 200}, {200, 180}, {380, 136}, {516, 120}, {636, 120}, {756, 120}}};
constexpr float kRowFontSize = 24;
constexpr float kModelHeaderSize = 32;
constexpr float kHeaderSize = 28;

constexpr Color3B kYellow{255, 255, 0};
constexpr Color3B kSelectedStrip{25, 153, 204};
constexpr std::uint8_t kEvenStripOpacity = 76;

// Children of a row node: its strip, then its labels.
constexpr int kStripTag = 1;
// Column c has tag 10 + c, so the labels take 10 to 15 and stay clear of the strip's 1.
constexpr int kFirstLabelTag = 10;

constexpr char kListPath[] = "RU_Dodove/plane/get_used_plane_list.php";
constexpr std::string_view kListOk = "used_plane_list_ok";

// The market under the order hub, if it is shown.
MessageCloseRoutes::Finder marketFinder() {
  // The routes outlast a single market screen, so they are given a finder rather than a pointer.
  return screenAt<UsedPlaneList>({TAG_SCREEN_1, TAG_SCREEN_2});
}

void routeClosedBoxes() {
  // A local static is initialised once, so the routes are added the first time a market opens and
  // not again with each later one.
  static const bool routed = [] {
    for (int id : {MSG_USED_PLANE_ORDERED, MSG_NOT_ENOUGH_CASH}) {
      MessageCloseRoutes::instance().add(id, marketFinder());
    }
    return true;
  }();
  (void)routed;
}

}  // namespace

bool UsedPlaneList::init() {
  if (!CVTLayer::init()) return false;
  setTag(TAG_SCREEN_2);
  setModal(kTouchPriority);
  routeClosedBoxes();
  createLayout();
  initScrollList();
  // Comes last, because the reply sets the row count of list_, which initScrollList creates.
  requestUsedPlaneData();
  return true;
}

void UsedPlaneList::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/list_bg.png", kBackgroundAt, this);
  titleLabel =
      addGlowLabel(tr("Used Plane List"), font, 2 * (18 - adjust), kTitleAt, Vec2(0, 0.5f), this);
  const std::array<std::string, kColumnCount> headers{
      trc("used list", "Model"),    trc("used list", "Owned Company"), trc("used list", "Class"),
      trc("used list", "Lifespan"), trc("used list", "Value"),         trc("used list", "Price")};
  for (int c = 0; c < kColumnCount; ++c) {
    const Column& column = kColumns[static_cast<std::size_t>(c)];
    // The last column runs past the list's edge; its header stays within it.
    const float width = std::min(column.width, kListSize.width - column.x);
    // The headers belong to the screen and not to the list, so they stay put while rows scroll and
    // need kListAt.x added. The last one is centred in 856 - 756 = 100 points instead of its
    // column's 120.
    Label* header = addLabel(
        headers[static_cast<std::size_t>(c)], font, c == 0 ? kModelHeaderSize : kHeaderSize,
        Vec2(kListAt.x + column.x + width / 2, kHeaderY), Vec2(0.5f, 0.5f), this);
    fitLabelWidth(header, width - 8);
    headerLabels[static_cast<std::size_t>(c)] = header;
  }
  Menu* menu = addMenu(this, kMenuPriority);
  backButton = addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png",
      [this](Node*) {
        // The host fades the market out and lets go of it; under a parent that is no host the
        // button does nothing.
        if (auto* host = dynamic_cast<UsedPlaneListHost*>(parent())) host->CloseUsedPlane();
      },
      kBackAt, menu);
}

// --- the list -------------------------------------------------------------------------------

void UsedPlaneList::initScrollList() {
  RecycledList::Layout layout;
  layout.viewSize = kListSize;
  layout.rowHeight = kRowHeight;
  // 442 points of view hold 8.5 rows of 52, so at most 10 rows are partly in sight at once and 11
  // nodes cover them.
  layout.pool = kPool;
  layout.priority = kMenuPriority;
  // With a row beyond the offers, fillRow has to accept row numbers that have no offer.
  layout.trailingRows = 1;
  list_ = RecycledList::create(
      layout,
      [](int) {
        // Builds a node without data, as it will serve many rows; fillRow finds the parts again by
        // their tags.
        auto node = std::make_shared<Node>();
        node->setContentSize(Size(kListSize.width, kRowHeight));
        Sprite* strip =
            addImageScale("Image/Empty/1by1.png", Vec2(kListSize.width / 2, kRowHeight / 2),
                          kListSize.width, kRowHeight, node.get());
        strip->setTag(kStripTag);
        for (int c = 0; c < kColumnCount; ++c) {
          const Column& column = kColumns[static_cast<std::size_t>(c)];
          Label* label = addSizeLabel("", kLabelFont, kRowFontSize,
                                      Vec2(column.x + column.width / 2, kRowHeight / 2),
                                      Size(column.width, kRowHeight), TextAlignment::kLeft,
                                      VerticalAlignment::kCenter, node.get());
          label->setColor(c == 0 ? kYellow : colors::kWhite);
          label->setTag(kFirstLabelTag + c);
        }
        return node;
      },
      [this](Node& node, int row) { fillRow(node, row); });
  list_->setPosition(kListAt);
  list_->setOnTap([this](int row, Vec2) { selectRow(row); });
  addChild(list_);
  list_->setRowCount(0);
  list_->scrollToTop();
}

// A node still carries the look of the row it held before, so strip, colour, opacity and all six
// texts are set on every call.
void UsedPlaneList::fillRow(Node& node, int row) {
  auto* strip = static_cast<Sprite*>(node.childByTag(kStripTag));
  const bool shown = row >= 0 && row < offerCount();
  // Rows past the offers are blank, strip and all.
  strip->setVisible(shown && (row == selectedRow || row % 2 == 0));
  strip->setColor(row == selectedRow ? kSelectedStrip : Color3B{0, 0, 0});
  strip->setOpacity(row == selectedRow ? 255 : kEvenStripOpacity);
  // Texts stay empty for a row without an offer, which clears what the node showed before.
  std::array<std::string, kColumnCount> texts{};
  if (shown) {
    const UsedPlaneOffer& o = offers[static_cast<std::size_t>(row)];
    const auto model = static_cast<std::size_t>(o.model);
    // The labels are left-aligned, so the leading spaces keep the model name off the list's edge.
    texts = {fmt::sprintf("   %s", global->aircraftModelNames[model]),
             o.sellerName,
             global->aircraftModels[model].classCount > 0 ? "Passenger" : "Cargo",
             fmt::sprintf("%dm", o.lifespan),
             fmt::sprintf("$ %s", Currency(o.value)),
             fmt::sprintf("$ %s", Currency(o.price))};
  }
  for (int c = 0; c < kColumnCount; ++c) {
    auto* label = static_cast<Label*>(node.childByTag(kFirstLabelTag + c));
    // The text goes in first, since the fitting depends on it.
    label->setString(texts[static_cast<std::size_t>(c)]);
    fitLabelWidth(label, kColumns[static_cast<std::size_t>(c)].width);
  }
}

void UsedPlaneList::updateScrollList() {
  list_->refill();
}

Label* UsedPlaneList::rowLabel(int row, int column) const {
  Node* node = list_->nodeOfRow(row);
  return node ? static_cast<Label*>(node->childByTag(kFirstLabelTag + column)) : nullptr;
}

// The selection is stored and redrawn before the range check, so a tap below the last offer takes
// the old highlight away and opens nothing: with 7 offers, row 7 lights no strip.
void UsedPlaneList::selectRow(int row) {
  selectedRow = row;
  updateScrollList();
  if (selectedRow < 0 || selectedRow >= offerCount()) return;
  global->listPosition = selectedRow;
  global->listCount = offerCount();
  // A copy, so the detail and its purchase keep their offer when a later reply replaces offers.
  global->usedPlaneOffer = offers[static_cast<std::size_t>(selectedRow)];
  loadUsedPlaneDetailVC();
  showUsedPlaneDetailVC(1);
}

// --- the detail -----------------------------------------------------------------------------

void UsedPlaneList::loadUsedPlaneDetailVC() {
  // A detail still loaded is refreshed and a new one reads the global offer in its init, so both
  // show the row just chosen.
  if (detail_) {
    detail_->updateView();
    return;
  }
  loadChildScreen(detail_, 2, TAG_SCREEN_3);
}

void UsedPlaneList::showUsedPlaneDetailVC(int flag) {
  if (flag) {
    if (detail_) detail_->fadeIn(kFadeSeconds);
  } else {
    closeChildScreen(detail_, kFadeSeconds);
  }
}

void UsedPlaneList::CloseUsedPlaneDetail() {
  showUsedPlaneDetailVC(0);
}

// Both routed messages end the same way, so the id is not looked at.
void UsedPlaneList::ChangeViewByMessageClose(int messageId) {
  (void)messageId;
  showUsedPlaneDetailVC(0);
  // The new list may have another offer at the old row number.
  selectedRow = -1;
  requestUsedPlaneData();
}

// --- request and reply ----------------------------------------------------------------------

void UsedPlaneList::requestUsedPlaneData() {
  requestToServer(0, kListPath, FormBody::login(*global));
}

void UsedPlaneList::responseFromServer(const std::string& reply) {
  // No value means the offers could not be read. If checkReply also refuses the reply, nothing
  // more is done here; if it accepts the status, replyFailed takes over. In both cases the old
  // offers stay.
  std::optional<std::vector<UsedPlaneOffer>> read = readUsedPlaneList(reply);
  if (!read) {
    if (!checkReply(reply, kListOk, true)) return;
    replyFailed(reply, true);
    return;
  }
  // Stored before the row count is set, because fillRow reads offers. An empty list is a valid
  // reply and gives no offer rows.
  offers = std::move(*read);
  list_->setRowCount(offerCount());
  list_->scrollToTop();
}

}  // namespace vantorra
