/*
 * Downloads the channel's alliances into Global and shows them in a list that reuses a fixed set
 * of row nodes. init builds everything, hides the founding button and sends the request; the reply
 * fills Global, sets the row count and redraws. updateScrollList is the common redraw: it decides
 * on the founding button and refills the rows through updateScrollListUnit. A tap selects a row
 * and, after a short pause, opens the member screen over the list, while the button opens the
 * founding screen. rowCount must follow the table in Global, because rows are read from it by
 * index.
 */
#include "company/AllianceListVC.h"

#include <fmt/printf.h>

#include "company/AllianceMemberVC.h"
#include "company/AllianceStartVC.h"
#include "company/AllianceWidgets.h"
#include "company/CompanyWidgets.h"
#include "core/protocol/AllianceReplies.h"
#include "core/protocol/FormBody.h"
#include "core/rules/AllianceRules.h"
#include "core/rules/Money.h"
#include "core/state/Capacities.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/MessageCloseRoutes.h"
#include "core/ui/RecycledList.h"
#include "core/ui/Sound.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

constexpr char kListPath[] = "RU_Dodove/alliance/get_alliance_list.php";

constexpr Vec2 kCentre{568, 320};
constexpr Vec2 kTitleAt{40, 604};
constexpr Vec2 kListAt{358, 40};
constexpr Size kListSize{690, 486};
constexpr float kHeadingY = 550;
constexpr Vec2 kFoundAt{930, 598};
constexpr Vec2 kHelpAt{1084, 598};
constexpr float kRowTextSize = 24;
constexpr int kSubScreenZ = 1;

constexpr Color3B kYellow{255, 255, 0};
constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kGreen{0, 255, 0};
constexpr Color3B kHighlight{25, 153, 204};

// Where each column starts in a row, as the headings stand over them.
constexpr std::array<float, AllianceListVC::kColumns> kColumnX{0, 60, 120, 306, 416, 530};
// These widths limit the texts and place the centred and right-aligned columns. The name, for
// example, starts at 120 and may take 180, ending at 300, just before the member column at 306.
constexpr std::array<float, AllianceListVC::kColumns> kColumnWidth{60, 48, 180, 120, 110, 110};

// The text is kept untranslated and passed through tr when the layout is made, so it follows the
// language in use then.
struct Heading {
  const char* text;
  int column;
  float anchorX;  // 0 left, 0.5 centre, 1 right of the column
  float width;    // the most it may take before it runs into its neighbours
};
// The second heading starts at the logo column and may take 230, as it stands over both the logo
// and the name; the name column therefore has no heading of its own.
constexpr Heading kHeadings[] = {
    {trNoop("Rank"), AllianceListVC::kRank, 0, 56},
    {trNoop("Alliance"), AllianceListVC::kLogo, 0, 230},
    {trNoop("Company"), AllianceListVC::kMembers, 0.5f, 100},
    {trNoop("Passenger#"), AllianceListVC::kPassengers, 1, 104},
    {trNoop("Cargo"), AllianceListVC::kCargo, 1, 104},
};

// The notice of a founded alliance closes on the founding screen over the list.
void routeClosedNotices() {
  // Added once, on the first opening. The tags name this list and the founding screen above it, so
  // they must agree with init and loadAllianceStartVC.
  static const bool routed = [] {
    MessageCloseRoutes::instance().add(MSG_ALLIANCE_ESTABLISHED,
                                       screenAt<AllianceStartVC>({TAG_SCREEN_1, TAG_SCREEN_2}));
    return true;
  }();
  (void)routed;
}

}  // namespace

AllianceListVC* runningAllianceList() {
  Scene* scene = Director::instance().runningScene();
  // The cast also gives null when another kind of screen holds the first-level tag.
  return scene ? dynamic_cast<AllianceListVC*>(screenUnderMain(*scene, {TAG_SCREEN_1})) : nullptr;
}

bool AllianceListVC::init() {
  if (!CVTLayer::init()) return false;
  routeClosedNotices();
  loadAllianceLogos();
  setTag(TAG_SCREEN_1);
  setModal(kTouchPriority);
  // HelpAction takes no argument, so the topic is left in Global for it.
  global->helpTopic = kHelpTopic;
  createLayout();
  // Whether the player may found an alliance depends on the row count, which is unknown until the
  // reply, so the button and its caption start hidden.
  foundButton->setVisible(false);
  foundCaption->setVisible(false);
  // The list must exist before the request, which hides it at once.
  initScrollList();
  requestAllianceData();
  return true;
}

void AllianceListVC::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Alliance/alliance_list_bg.png", kCentre, this);
  addGlowLabel(tr("Alliance list"), font, 36 - 2 * adjust, kTitleAt, Vec2(0, 0.5f), this);
  for (const Heading& h : kHeadings) {
    // anchorX picks the point inside the column and is also the label's own anchor, so the text
    // lines up with that edge. For the passenger heading, x = 358 + 416 + 110 * 1 = 884, and the
    // label ends there.
    const float x = kListAt.x + kColumnX[h.column] + kColumnWidth[h.column] * h.anchorX;
    Label* label =
        addLabel(tr(h.text), font, 26 - adjust, Vec2(x, kHeadingY), Vec2(h.anchorX, 0.5f), this);
    fitLabelWidth(label, h.width);
  }
  menu_ = addMenu(this, kMenuPriority);
  foundButton = addMenuItemImage(
      "Image/Alliance/establish_btn.png", "Image/Alliance/establish_btn.png",
      [this](Node*) { AllianceStart(); }, kFoundAt, menu_);
  addMenuItemImage(
      "Image/Button/help1_btn.png", "Image/Button/help1_btn_dn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->HelpAction();
      },
      kHelpAt, menu_);
  addBackButton(menu_, &Hub::CloseAllianceList);
  foundCaption = addLabel(tr("New Alliance"), font, 30 - 2 * adjust, kFoundAt + Vec2(20, 0),
                          Vec2(0.5f, 0.5f), this);
  fitLabelWidth(foundCaption, foundButton->contentSize().width - 64);
}

std::shared_ptr<Node> AllianceListVC::makeRow(int slot) {
  auto row = Node::create();
  row->setContentSize(Size(kListSize.width, kRowHeight));
  // The slot keeps plain pointers to children that the row node owns, so they hold only as long as
  // the list keeps the row.
  RowSlot& s = slots[static_cast<std::size_t>(slot)];
  const float middle = kRowHeight / 2;
  s.highlight = addImageScale("Image/Empty/1by1.png", Vec2(kListSize.width / 2, middle),
                              kListSize.width, kRowHeight, row.get());
  s.highlight->setColor(kHighlight);
  s.logoCard = addImageScale("Image/Empty/1by1.png", Vec2(kColumnX[kLogo] + kLogoSize / 2, middle),
                             kLogoSize, kLogoSize, row.get());
  // The scale is 48 / 50 = 0.96 and is given again in updateScrollListUnit; the two must change
  // together.
  s.logo = addAllianceLogo(row.get(), Vec2(kColumnX[kLogo] + kLogoSize / 2, middle), 0, true,
                           kLogoSize / 50);
  const std::string font = fontForLanguage(global->language);
  s.labels[kRank] = addColorLabel("", kLabelFont, kRowTextSize, Vec2(kColumnX[kRank], middle),
                                  Vec2(0, 0.5f), kYellow, row.get());
  s.labels[kName] =
      addLabel("", font, kRowTextSize, Vec2(kColumnX[kName], middle), Vec2(0, 0.5f), row.get());
  s.labels[kMembers] = addLabel("", kLabelFont, kRowTextSize,
                                Vec2(kColumnX[kMembers] + kColumnWidth[kMembers] / 2, middle),
                                Vec2(0.5f, 0.5f), row.get());
  // Numbers are right-aligned, passengers ending at 416 + 110 = 526 and cargo at 530 + 110 = 640,
  // so their digits line up from row to row.
  for (int column : {kPassengers, kCargo}) {
    s.labels[column] =
        addLabel("", kLabelFont, kRowTextSize,
                 Vec2(kColumnX[column] + kColumnWidth[column], middle), Vec2(1, 0.5f), row.get());
  }
  return row;
}

void AllianceListVC::initScrollList() {
  // Row 14 is drawn with slot 14 % 12 = 2. A view 486 high touches at most 11 rows of 52, so with
  // 12 slots no two rows in view share one.
  scrollList = addAllianceList(
      this, {kListAt, kListSize, kRowHeight, kRowSlots, kListPriority},
      [this](int slot) { return makeRow(slot); },
      [this](Node&, int row) { updateScrollListUnit(row % kRowSlots, row); },
      [this](int row, Vec2) { tapRow(row); });
}

void AllianceListVC::requestAllianceData() {
  // The list stays hidden until a good reply arrives, and findRecordsAgain reads this as a sign
  // that no rows are ready.
  scrollList->setVisible(false);
  requestToServer(kListTag, kListPath, FormBody::login(*global));
}

void AllianceListVC::responseFromServer(const std::string& reply) {
  if (requestTag != kListTag) return;
  if (!checkReply(reply, kAllianceListOk, true)) return;
  // The reply is parsed in full before Global is changed, so an unreadable list leaves the old
  // table as it was.
  const auto rows = readAllianceList(reply);
  if (!rows) {
    replyFailed(reply, true);
    return;
  }
  applyAllianceList(*global, *rows);
  // The count comes from Global after the update, not from the reply, so it matches the table the
  // rows are read from.
  rowCount = global->allianceCount;
  scrollList->setRowCount(rowCount);
  updateScrollList();
  scrollList->setVisible(true);
  scrollList->scrollToTop();
}

void AllianceListVC::updateScrollList() {
  // Checked at every redraw, so the button follows changes in rank, membership and the number of
  // alliances against the table's capacity.
  const bool eligible = mayFoundAlliance(global->myRanks[0], global->myAllianceId, rowCount,
                                         static_cast<std::int32_t>(kMaxAlliances));
  foundButton->setVisible(eligible);
  foundCaption->setVisible(eligible);
  scrollList->refill();
}

void AllianceListVC::updateScrollListUnit(int slot, int row) {
  RowSlot& s = slots[static_cast<std::size_t>(slot)];
  // Slots past the last alliance are blanked, because a reused node may still show an earlier row.
  // The null test is for the logo column, which has no label.
  if (row >= rowCount) {
    for (Label* label : s.labels) {
      if (label) label->setString("");
    }
    s.logo->setVisible(false);
    s.logoCard->setVisible(false);
    s.highlight->setVisible(false);
    return;
  }
  const Global& g = *global;
  const AllianceRecord& a = g.alliances[static_cast<std::size_t>(row)];
  // A selectedRow of -1 matches no row, which is how the highlight is cleared.
  s.highlight->setVisible(row == selectedRow);
  const bool launched = allianceLaunched(a.memberCount);
  // The place is the table index plus one, so row 0 shows 1. This relies on the launched alliances
  // coming first in the table.
  s.labels[kRank]->setString(launched ? fmt::sprintf("     %d", row + 1) : "    " + tr("New"));
  fitLabelWidth(s.labels[kRank], kColumnWidth[kRank]);
  s.labels[kRank]->setColor(launched ? kYellow : kGreen);
  s.labels[kName]->setColor(launched ? kWhite : kGreen);
  s.logoCard->setVisible(true);
  showAllianceLogo(s.logo, a.logoIndex, true, kLogoSize / 50);
  // Names live in an array beside the records, and both must be read with the same index.
  s.labels[kName]->setString(g.allianceNames[static_cast<std::size_t>(row)]);
  fitLabelWidth(s.labels[kName], kColumnWidth[kName]);
  s.labels[kMembers]->setString(fmt::sprintf("   %d", a.memberCount));
  s.labels[kPassengers]->setString("   " + CurrencyL2(a.passengers));
  s.labels[kCargo]->setString("   " + CurrencyL2(a.cargo));
}

// After a download the table holds the server's alliances in its own order; the rows show them.
void AllianceListVC::findRecordsAgain() {
  // A hidden list has had no accepted reply since its last request; that reply will set the count
  // and the rows itself.
  if (!scrollList->isVisible()) return;
  rowCount = global->allianceCount;
  // The old index may now belong to a different alliance, so the selection is dropped rather than
  // carried over.
  selectedRow = -1;
  scrollList->setRowCount(rowCount);
  updateScrollList();
}

void AllianceListVC::tapRow(int row) {
  if (memberScreen_ || startScreen_) return;
  // The redraw comes before the range check, so a tap outside the alliances still takes the
  // highlight off the earlier row, then opens nothing.
  selectedRow = row;
  updateScrollList();
  if (row < 0 || row >= rowCount) return;
  PlaySound_next_button();
  // The id is kept instead of the row, since a later download may reorder the table.
  global->selectedAllianceId = global->alliances[static_cast<std::size_t>(row)].id;
  // The pause leaves the highlighted row in view for 0.15 seconds before the member screen comes
  // over it.
  runAction(Sequence::create(DelayTime::create(kOpenMembersDelay),
                             CallFunc::create([this] { delayLoadAllianceMemberVC(); })));
}

void AllianceListVC::AllianceStart() {
  PlaySound_ok_button();
  loadAllianceStartVC();
  showAllianceStartVC(1);
}

void AllianceListVC::loadAllianceStartVC() {
  loadChildScreen(startScreen_, kSubScreenZ, TAG_SCREEN_2);
}

void AllianceListVC::showAllianceStartVC(int show) {
  if (!startScreen_) return;
  if (show != 0) {
    startScreen_->setOpacity(150);
    return;
  }
  // The screen leaves the node tree before the pointer is dropped, and the null pointer lets
  // tapRow accept taps again.
  startScreen_->removeFromParent(true);
  startScreen_.reset();
}

void AllianceListVC::loadAllianceMemberVC() {
  loadChildScreen(memberScreen_, kSubScreenZ, TAG_SCREEN_2);
}

void AllianceListVC::showAllianceMemberVC(int show) {
  if (!memberScreen_) return;
  if (show != 0) {
    memberScreen_->setOpacity(150);
    return;
  }
  memberScreen_->removeFromParent(true);
  memberScreen_.reset();
}

void AllianceListVC::delayLoadAllianceMemberVC() {
  loadAllianceMemberVC();
  showAllianceMemberVC(1);
}

void AllianceListVC::CloseAllianceMember() {
  PlaySound_back_button();
  showAllianceMemberVC(0);
  // Only the highlight needs clearing here; the rows are redrawn from the table already in Global,
  // without a new request.
  selectedRow = -1;
  updateScrollList();
}

void AllianceListVC::CloseAllianceStart() {
  PlaySound_back_button();
  showAllianceStartVC(0);
}

void AllianceListVC::CloseAllianceStartVC() {
  PlaySound_back_button();
  showAllianceStartVC(0);
  // The selection is cleared before the request because the new table may place the alliances
  // differently. The reply then redraws the rows and decides anew on the founding button.
  selectedRow = -1;
  requestAllianceData();
}

}  // namespace vantorra
