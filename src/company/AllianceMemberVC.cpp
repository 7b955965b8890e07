/*
 * Shows the members of the alliance selected in Global and lets a player who has none go on to the
 * join screen. init builds the layout and sends the member request; the reply fills the shared
 * member table, the list and the Join button. allianceRow links the selected id to its record and
 * is looked up again after a download. Joining copies the alliance into the join fields of Global
 * and loads the join screen as a child, while closing this screen is left to the parent list.
 */
#include "company/AllianceMemberVC.h"

#include <fmt/printf.h>

#include "company/AllianceJoinVC.h"
#include "company/AllianceListVC.h"
#include "company/AllianceWidgets.h"
#include "core/protocol/AllianceReplies.h"
#include "core/protocol/FormBody.h"
#include "core/rules/AllianceRules.h"
#include "core/rules/Money.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/MessageBox.h"
#include "core/ui/RecycledList.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

constexpr char kMembersPath[] = "RU_Dodove/alliance/get_alliance_member.php";

constexpr Vec2 kCentre{568, 320};
constexpr Vec2 kTitleAt{64, 574};
constexpr Vec2 kLogoAt{96, 512};
constexpr Vec2 kNameAt{130, 512};
constexpr Vec2 kListAt{150, 88};
constexpr Size kListSize{846, 352};
constexpr float kHeadingY = 464;
constexpr Vec2 kJoinAt{960, 513};
constexpr Vec2 kBackAt{92, 80};
constexpr std::uint8_t kStripeOpacity = 76;
constexpr Color3B kGreen{0, 255, 0};
constexpr Color3B kWhite{255, 255, 255};
constexpr int kJoinZ = 1;

// The order matches the label indexes such as kCompany and kCargo. The columns touch, from Company
// at 50 to the end of Cargo at 840, just inside the list's width of 846.
constexpr MemberColumns kColumnSpecs{{
    {trNoop("Company"), 50, 160, 0},
    {trNoop("Nickname"), 210, 160, 0},
    {trNoop("Rank"), 370, 40, 0.5f},
    {trNoop("Value"), 410, 160, 1},
    {trNoop("Passenger#"), 570, 150, 1},
    {trNoop("Cargo"), 720, 120, 1},
}};

}  // namespace

bool AllianceMemberVC::init() {
  if (!CVTLayer::init()) return false;
  setTag(TAG_SCREEN_2);
  setModal(kTouchPriority);
  createLayout();
  // Join stays hidden until the member reply has been read.
  joinButton->setVisible(false);
  initScrollList();
  requestCompanyData();
  // The row must be known before showAlliance, and the reply handler needs it too, to pass on the
  // master's company.
  allianceRow = getAllianceArrayIndex(*global, global->selectedAllianceId);
  showAlliance();
  return true;
}

void AllianceMemberVC::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImageScale("Image/Alliance/alliance_member_bg.png", kCentre, 0.9417671f, 0.8967742f, this);
  addGlowLabel(tr("Alliance Member"), font, 36 - 2 * adjust, kTitleAt, Vec2(0, 0.5f), this);
  logo = addAllianceLogo(this, kLogoAt, 0, true, 0.8f);
  nameLabel = addLabel("", font, 36, kNameAt, Vec2(0, 0.5f), this);
  addMemberHeadings(this, kColumnSpecs, kListAt.x, kHeadingY, font, 26 - adjust);
  Menu* menu = addMenu(this, kMenuPriority);
  joinButton = addMenuItemImageLabel(
      "Image/Alliance/join_btn.png", "Image/Alliance/join_btn.png", "",
      [this](Node*) { JoinAlliance(); }, kJoinAt, menu, 1, 1, tr("Join"), font, 28 - adjust);
  fitButtonLabel(joinButton, 56);
  addMenuItemImage(
      "Image/Button/back0_btn.png", "Image/Button/back0_btn_dn.png",
      [this](Node*) {
        // The parent list owns the closing of this screen. Under a parent of another type the cast
        // gives null and the button does nothing.
        if (auto* list = dynamic_cast<AllianceListVC*>(parent())) list->CloseAllianceMember();
      },
      kBackAt, menu);
}

void AllianceMemberVC::showAlliance() {
  if (allianceRow < 0) {
    nameLabel->setString("");
    logo->setVisible(false);
    return;
  }
  const auto row = static_cast<std::size_t>(allianceRow);
  nameLabel->setString(global->allianceNames[row]);
  // The name may take 960 - 90 - 130 = 740 units, which keeps a long one clear of the Join button.
  fitLabelWidth(nameLabel, kJoinAt.x - 90 - kNameAt.x);
  showAllianceLogo(logo, global->alliances[row].logoIndex, true, 0.8f);
}

std::shared_ptr<Node> AllianceMemberVC::makeRow(int slot) {
  auto row = Node::create();
  row->setContentSize(Size(kListSize.width, kRowHeight));
  RowSlot& s = slots[static_cast<std::size_t>(slot)];
  const float middle = kRowHeight / 2;
  // The stripe is a tiny picture scaled by the row's width and height. Each row gets one, and
  // updateScrollListUnit shows it on even rows only.
  s.stripe = addImageScale("Image/Empty/1by1.png", Vec2(kListSize.width / 2, middle),
                           kListSize.width, kRowHeight, row.get());
  s.stripe->setColor(Color3B{0, 0, 0});
  s.stripe->setOpacity(kStripeOpacity);
  s.masterIcon =
      addImageScale("Image/Alliance/master_icon.png", Vec2(4, middle), 0.9f, 0.9f, row.get());
  s.masterIcon->setAnchorPoint(Vec2(0, 0.5f));
  s.labels = addMemberLabels(row.get(), kColumnSpecs, middle, fontForLanguage(global->language));
  return row;
}

void AllianceMemberVC::initScrollList() {
  scrollList = addAllianceList(
      this, {kListAt, kListSize, kRowHeight, kRowSlots, kMenuPriority},
      [this](int slot) { return makeRow(slot); },
      [this](Node&, int row) { updateScrollListUnit(row % kRowSlots, row); });
}

void AllianceMemberVC::requestCompanyData() {
  scrollList->setVisible(false);
  requestToServer(kMembersTag, kMembersPath,
                  FormBody::login(*global).add("id", global->selectedAllianceId));
}

void AllianceMemberVC::responseFromServer(const std::string& reply) {
  // Only the member request is answered here; a reply under another tag is ignored.
  if (requestTag != kMembersTag) return;
  if (!checkReply(reply, kAllianceMembersOk, true)) return;
  const auto list = readAllianceMembers(reply);
  if (!list) {
    replyFailed(reply, true);
    return;
  }
  const std::int32_t master =
      allianceRow >= 0 ? global->alliances[static_cast<std::size_t>(allianceRow)].masterCompanyId
                       : 0;
  applyAllianceMembers(*global, *list, master);
  // This has to come before updateScrollList, which may hide the button again on account of rank;
  // the other way round, a barred player would see it.
  joinButton->setVisible(global->myAllianceId == 0);
  scrollList->setRowCount(global->allianceMemberCount);
  updateScrollList();
  scrollList->setVisible(true);
  scrollList->scrollToTop();
}

void AllianceMemberVC::updateScrollList() {
  scrollList->refill();
  // This step only ever hides the button, so a refill never brings back one that was hidden for
  // another reason.
  if (joinBarredByRank(global->myRanks[0], global->serverValue72)) joinButton->setVisible(false);
}

void AllianceMemberVC::updateScrollListUnit(int slot, int row) {
  RowSlot& s = slots[static_cast<std::size_t>(slot)];
  const Global& g = *global;
  showMember(s.labels, kColumnSpecs, row);
  // A reused slot may still show an earlier row, so the stripe and the icon are switched off past
  // the end of the list.
  if (row >= g.allianceMemberCount) {
    s.stripe->setVisible(false);
    s.masterIcon->setVisible(false);
    return;
  }
  const AllianceMember& m = g.allianceMembers[static_cast<std::size_t>(row)];
  const bool applicant = m.status < 0;
  s.stripe->setVisible(row % 2 == 0);
  // The master's icon needs a known alliance record as well as a first row that is no applicant;
  // the test of allianceRow also keeps -1 from being used as an index.
  s.masterIcon->setVisible(row == 0 && !applicant && allianceRow >= 0 &&
                           m.companyId ==
                               g.alliances[static_cast<std::size_t>(allianceRow)].masterCompanyId);
  s.labels[kCompany]->setColor(applicant ? kGreen : kWhite);
  // An applicant has flown nothing for the alliance yet.
  if (applicant) {
    // This follows showMember, which would otherwise write its own values over the replacement
    // text. The text is fitted to 150 - 12 = 138 units.
    s.labels[kPassengers]->setString(tr("Requested"));
    fitLabelWidth(s.labels[kPassengers], kColumnSpecs[kPassengers].width - 12);
    s.labels[kCargo]->setString("");
  }
}

void AllianceMemberVC::findRecordsAgain() {
  allianceRow = getAllianceArrayIndex(*global, global->selectedAllianceId);
  // The alliance may have gone from the new table, in which case the screen closes.
  if (allianceRow < 0) {
    if (auto* list = dynamic_cast<AllianceListVC*>(parent())) list->CloseAllianceMember();
    return;
  }
  showAlliance();
}

void AllianceMemberVC::JoinAlliance() {
  PlaySound_next_button();
  Global& g = *global;
  // The count is that of the table's rows, so applicants still waiting take up places too.
  if (g.allianceMemberCount >= kMaxAllianceSize) {
    showDelayMessageBox(BOX_ALERT, MSG_ALLIANCE_FULL);
    return;
  }
  if (allianceRow < 0) return;
  const auto row = static_cast<std::size_t>(allianceRow);
  const AllianceRecord& a = g.alliances[row];
  // The chosen alliance is handed on through these fields, so they are filled before the join
  // screen is loaded.
  g.joinAllianceId = a.id;
  g.joinAllianceLogo = a.logoIndex;
  g.joinAllianceMasterId = a.masterCompanyId;
  g.joinAllianceName = g.allianceNames[row];
  g.joinAllianceMasterName = g.allianceMasterNames[row];
  g.joinAllianceOption0 = a.option0;
  loadAllianceJoinVC();
  showAllianceJoinVC(1);
}

void AllianceMemberVC::loadAllianceJoinVC() {
  loadChildScreen(joinScreen_, kJoinZ, TAG_SCREEN_3);
}

// Any value but 0 sets the opacity of a join screen already loaded; 0 detaches and releases it.
// With no join screen, neither does anything, so closing twice is harmless.
void AllianceMemberVC::showAllianceJoinVC(int show) {
  if (!joinScreen_) return;
  if (show != 0) {
    joinScreen_->setOpacity(150);
    return;
  }
  joinScreen_->removeFromParent(true);
  joinScreen_.reset();
}

// Backing out plays the sound and leaves the Join button as it was.
void AllianceMemberVC::CloseAllianceJoin() {
  PlaySound_back_button();
  showAllianceJoinVC(0);
}

// Closes without a sound and hides Join if the player now has an alliance id; a negative one, for
// an application, counts as well.
void AllianceMemberVC::CloseAllianceJoinVC() {
  showAllianceJoinVC(0);
  if (global->myAllianceId != 0) joinButton->setVisible(false);
}

}  // namespace vantorra
