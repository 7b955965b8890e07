/*
 * Runs the screen on which a player looks after the alliance they belong to or have applied to.
 * init builds the layout, fills it from the record in Global and asks for the members; the reply
 * fills the list and settles which controls show. Actions that need a Yes set a shared handler,
 * and CloseMessageYes picks the request by the message id. responseFromServer then applies the
 * result by request tag, so leaving, closing and changing the option touch Global only after the
 * server has accepted. These steps share ownAllianceRow, an index that must be looked up again
 * whenever the alliance table changes.
 */
#include "company/AllianceManageVC.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cstdlib>

#include "account/SendMail.h"
#include "company/AllianceMailVC.h"
#include "company/AllianceWidgets.h"
#include "company/CompanyWidgets.h"
#include "core/protocol/AllianceReplies.h"
#include "core/protocol/FormBody.h"
#include "core/rules/AllianceRules.h"
#include "core/rules/Money.h"
#include "core/rules/TableLookups.h"
#include "core/state/Capacities.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageCloseRoutes.h"
#include "core/ui/RecycledList.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

constexpr char kMembersPath[] = "RU_Dodove/alliance/get_alliance_member.php";
constexpr char kJoinPath[] = "RU_Dodove/alliance/join_alliance_2.php";
constexpr char kClosePath[] = "RU_Dodove/alliance/close_alliance.php";
constexpr char kOptionPath[] = "RU_Dodove/alliance/set_alliance_option_2.php";
constexpr char kWithdrawnOk[] = "join_alliance_ok";
constexpr char kClosedOk[] = "close_alliance_ok";
constexpr char kOptionOk[] = "set_alliance_option_ok";
constexpr char kBoxOff[] = "Image/Alliance/checkbox_btn.png";
constexpr char kBoxOn[] = "Image/Alliance/checkbox_btn_dn.png";

constexpr Vec2 kCentre{568, 320};
constexpr Vec2 kTitleAt{40, 604};
constexpr Vec2 kLogoAt{140, 518};
constexpr Vec2 kNameAt{312, 538};
constexpr Size kNameBox{278, 42};
constexpr Vec2 kLevelAt{174, 496};
constexpr Vec2 kOptionBoxAt{520, 518};
constexpr Vec2 kOptionTextAt{692, 518};
constexpr Size kOptionText{262, 92};
constexpr Vec2 kMailboxAt{900, 518};
constexpr Vec2 kLeaveAt{996, 518};
constexpr Vec2 kBackAt{48, 44};
constexpr Vec2 kListAt{98, 40};
constexpr Size kListSize{940, 382};
constexpr float kHeadingY = 442;
constexpr float kButtonScale = 0.857142866f;
constexpr std::uint8_t kButtonOffOpacity = 90;
constexpr Size kCheckFrame{60, 60};
constexpr Color3B kGreen{0, 255, 0};
constexpr Color3B kYellow{255, 255, 0};
constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kLevelBlue{0, 0, 255};
constexpr Color3B kOptionGrey{51, 51, 51};

// The order follows the Column enum, because the row labels are indexed by it. The columns touch
// without overlapping: Company runs from 60 to 240, where Nickname starts, and Cargo ends at 820,
// ten short of the View button at 830.
constexpr MemberColumns kColumnSpecs{{
    {trNoop("Company"), 60, 180, 0},
    {trNoop("Nickname"), 240, 120, 0},
    {trNoop("Rank"), 360, 40, 0.5f},
    {trNoop("Value"), 400, 160, 1},
    {trNoop("Passenger#"), 560, 140, 1},
    {trNoop("Cargo"), 700, 120, 1},
}};
constexpr float kViewX = 830;
constexpr float kMailX = 882;

// Leaving and closing the alliance end the screen when their notices close.
void routeClosedNotices() {
  // The initializer of a static local runs once in the program, so opening the screen again adds
  // no second pair of routes.
  static const bool routed = [] {
    for (int id : {MSG_ALLIANCE_LEFT, MSG_ALLIANCE_CLOSED}) {
      MessageCloseRoutes::instance().add(id, screenAt<AllianceManageVC>({TAG_SCREEN_1}));
    }
    return true;
  }();
  (void)routed;
}

}  // namespace

// The order matters: createLayout makes the labels and sprites that showAlliance writes to, and
// the list has to exist before requestCompanyData hides it.
bool AllianceManageVC::init() {
  if (!CVTLayer::init()) return false;
  routeClosedNotices();
  loadAllianceLogos();
  setTag(TAG_SCREEN_1);
  setModal(kTouchPriority);
  createLayout();
  showAlliance();
  // These stay hidden until updateView decides on them, normally once the member list has arrived
  // with the current option.
  newMailMark->setVisible(false);
  optionOn->setVisible(false);
  optionOff->setVisible(false);
  optionBox->setVisible(false);
  initScrollList();
  requestCompanyData();
  return true;
}

// Turns the stored row into a pointer into the alliance table, or null when the alliance was not
// found. The pointer marks a place in the table, not an alliance, so it should be taken afresh
// after a download or a removal and not kept.
const AllianceRecord* AllianceManageVC::ownAlliance() const {
  if (ownAllianceRow < 0) return nullptr;
  return &global->alliances[static_cast<std::size_t>(ownAllianceRow)];
}

void AllianceManageVC::createLayout() {
  const std::string font = fontForLanguage(global->language);
  // The title loses this adjustment twice and the headings once: with 2, the title is 32 and the
  // member headings are 24.
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Alliance/alliance_manage_bg.png", kCentre, this);
  addGlowLabel(tr("Alliance Management"), font, 36 - 2 * adjust, kTitleAt, Vec2(0, 0.5f), this);
  logo = addAllianceLogo(this, kLogoAt, 0, true, 1);
  nameLabel = addSizeLabel("", font, 30, kNameAt, kNameBox, TextAlignment::kLeft,
                           VerticalAlignment::kCenter, this);
  nameLabel->setColor(Color3B{0, 0, 0});
  levelLabel = addColorLabel("", font, 26, kLevelAt, Vec2(0, 0.5f), kLevelBlue, this);
  Label* option = addSizeLabel("", font, 26 - adjust, kOptionTextAt, kOptionText,
                               TextAlignment::kLeft, VerticalAlignment::kCenter, this);
  option->setColor(kOptionGrey);
  setTextFittingBox(option, tr("Allow to open the same routes between members"), 26 - adjust, 16);
  // Both pictures stand where the master's box is added below; updateView shows exactly one of the
  // three.
  optionOff = addImage("Image/Alliance/check_0.png", kOptionBoxAt, this);
  optionOn = addImage("Image/Alliance/check_1.png", kOptionBoxAt, this);
  addMemberHeadings(this, kColumnSpecs, kListAt.x, kHeadingY, font, 26 - adjust);
  // The headings are centred at 98 + 830 + 22 = 950 and 98 + 882 + 22 = 1002. That is 52 apart, so
  // fitting each to 50 keeps long translations from running together.
  for (auto [caption, x] : {std::pair{trNoop("View"), kViewX}, std::pair{trNoop("Mail"), kMailX}}) {
    Label* heading = addLabel(tr(caption), font, 22 - adjust, Vec2(kListAt.x + x + 22, kHeadingY),
                              Vec2(0.5f, 0.5f), this);
    fitLabelWidth(heading, 50);
  }

  Menu* menu = addMenu(this, kMenuPriority);
  optionBox = addMenuItemImage(
      kBoxOff, kBoxOff, [this](Node*) { Option0(); }, kOptionBoxAt, menu);
  mailboxButton = addMenuItemImage(
      "Image/Alliance/mail_btn.png", "Image/Alliance/mail_btn.png",
      [this](Node*) { AllianceMail(); }, kMailboxAt, menu);
  leaveButton = addMenuItemImage(
      "Image/Alliance/establish_cancel_btn.png", "Image/Alliance/establish_cancel_btn.png",
      [this](Node*) { CancelAlliance(); }, kLeaveAt, menu);
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png", [this](Node*) { BackAction(); },
      kBackAt, menu);
  // The mark is a child of the mailbox button, so its place is counted from the button's own
  // corner and needs the button's size first.
  const Size box = mailboxButton->contentSize();
  newMailMark = addImageScale("Image/Misc/icon_new.png", Vec2(box.width - 6, box.height - 6),
                              1.4285715f, 1.4285715f, mailboxButton);
}

void AllianceManageVC::showAlliance() {
  Global& g = *global;
  // An applicant's id is negative, so the sign is dropped for the lookup: -7 finds alliance 7.
  ownAllianceRow = getAllianceArrayIndex(g, std::abs(g.myAllianceId));
  const AllianceRecord* a = ownAlliance();
  // Without a record the texts, options and isMaster keep their former values.
  if (!a) return;
  nameLabel->setString(g.allianceNames[static_cast<std::size_t>(ownAllianceRow)]);
  showAllianceLogo(logo, a->logoIndex, true, 1);
  // The options are kept as 0 or 1 for the option request. option1 in the record is a turn number,
  // so a value such as 240 becomes 1 here.
  options = {a->option0 != 0 ? 1 : 0, a->option1 != 0 ? 1 : 0, a->option2 != 0 ? 1 : 0};
  levelLabel->setString(allianceLevelText(a->memberCount));
  isMaster = g.companyIds[0] == a->masterCompanyId;
}

// Builds one reusable row and keeps plain pointers to its parts in slots, so that
// updateScrollListUnit can refill them without a search. The parts are children of the returned
// node, and the pointers hold only as long as that node lives.
std::shared_ptr<Node> AllianceManageVC::makeRow(int slot) {
  auto row = Node::create();
  row->setContentSize(Size(kListSize.width, kRowHeight));
  RowSlot& s = slots[static_cast<std::size_t>(slot)];
  const float middle = kRowHeight / 2;
  s.masterIcon =
      addImageScale("Image/Alliance/master_icon.png", Vec2(16, middle), 0.9f, 0.9f, row.get());
  s.masterIcon->setAnchorPoint(Vec2(0, 0.5f));
  s.labels = addMemberLabels(row.get(), kColumnSpecs, middle, fontForLanguage(global->language));
  // View and Mail are bare sprites and not menu items, so touches on them are worked out in
  // tapRow.
  s.viewButton = addImageScale("Image/Rank/rank_route_btn.png", Vec2(kViewX, middle), kButtonScale,
                               kButtonScale, row.get());
  s.mailButton = addImageScale("Image/Rank/rank_mail_btn.png", Vec2(kMailX, middle), kButtonScale,
                               kButtonScale, row.get());
  for (Sprite* button : {s.viewButton, s.mailButton}) button->setAnchorPoint(Vec2(0, 0.5f));
  return row;
}

void AllianceManageVC::initScrollList() {
  // Rows 48 high in a window 382 high put at most nine on screen, partly visible ones included, so
  // twelve slots are enough. The remainder ties a row to its slot: row 14 takes over slot 2 from
  // row 2.
  scrollList = addAllianceList(
      this, {kListAt, kListSize, kRowHeight, kRowSlots, kMenuPriority},
      [this](int slot) { return makeRow(slot); },
      [this](Node&, int row) { updateScrollListUnit(row % kRowSlots, row); },
      [this](int row, Vec2 point) { tapRow(row, point); });
}

// The slot follows from the remainder alone, so the row must not be negative and should be on
// screen; the slot of a row scrolled away may already show another.
const AllianceManageVC::RowSlot& AllianceManageVC::slotOfRow(int row) const {
  return slots[static_cast<std::size_t>(row % kRowSlots)];
}

// The member request goes for the alliance as the player stands to it: an applicant's negative id
// asks for the alliance applied to.
void AllianceManageVC::requestCompanyData() {
  // The list stays hidden during the wait, and only a readable member reply shows it again.
  scrollList->setVisible(false);
  requestToServer(kMembersTag, kMembersPath,
                  FormBody::login(*global).add("id", global->myAllianceId));
}

void AllianceManageVC::updateView() {
  updateScrollList();
  const AllianceRecord* a = ownAlliance();
  const bool on = a && a->option0 == 1;
  // The master gets the box that can be tapped, others a plain picture: a member whose alliance
  // has option0 at 1 sees only optionOn. A missing record counts as off.
  optionBox->setVisible(isMaster);
  changeButtonImage(optionBox, on ? kBoxOn : kBoxOff, Rect(Vec2(), kCheckFrame));
  optionOn->setVisible(!isMaster && on);
  optionOff->setVisible(!isMaster && !on);
  // The id is positive for a member and negative for an applicant, so an applicant cannot open the
  // mailbox.
  mailboxButton->setEnabled(global->myAllianceId > 0);
  updateNewMailMark();
}

void AllianceManageVC::updateNewMailMark() {
  newMailMark->setVisible(global->hasNewAllianceMail && global->myAllianceId > 0);
}

void AllianceManageVC::updateScrollList() {
  scrollList->refill();
}

void AllianceManageVC::updateScrollListUnit(int slot, int row) {
  RowSlot& s = slots[static_cast<std::size_t>(slot)];
  const Global& g = *global;
  showMember(s.labels, kColumnSpecs, row);
  if (row >= g.allianceMemberCount) {
    // Slots are reused, so a row past the end has to clear what the last occupant left, including
    // the flag that lets tapRow act.
    for (Sprite* sprite : {s.masterIcon, s.viewButton, s.mailButton}) sprite->setVisible(false);
    s.buttonsEnabled = false;
    return;
  }
  const AllianceMember& m = g.allianceMembers[static_cast<std::size_t>(row)];
  const AllianceRecord* a = ownAlliance();
  const bool applicant = m.status < 0;
  const bool own = m.companyId == g.companyIds[0];
  s.masterIcon->setVisible(row == 0 && !applicant && a && m.companyId == a->masterCompanyId);
  // The applicant test comes first, so a player who has only applied finds their own row in green,
  // not yellow.
  s.labels[kCompany]->setColor(applicant ? kGreen : own ? kYellow : kWhite);
  // The player's own row keeps its two buttons, dimmed and without effect. Other rows set full
  // opacity explicitly, because the slot may have shown the own row before.
  s.buttonsEnabled = !own;
  for (Sprite* button : {s.viewButton, s.mailButton}) {
    button->setVisible(true);
    button->setOpacity(own ? kButtonOffOpacity : 255);
  }
}

// A download may have replaced the alliance table, or ended the membership.
void AllianceManageVC::findRecordsAgain() {
  if (global->myAllianceId == 0 ||
      getAllianceArrayIndex(*global, std::abs(global->myAllianceId)) < 0) {
    if (Hub* hub = runningHub()) hub->CloseAllianceManage();
    return;
  }
  // The row and isMaster must be current before the reply comes, since membersAnswered uses them
  // to pass on the master and to set the leave button.
  showAlliance();
  requestCompanyData();
}

// --- the buttons ------------------------------------------------------------------------------

void AllianceManageVC::tapRow(int row, Vec2 point) {
  // Taps do nothing while a mail is being written. The range check has to come before slotOfRow,
  // whose remainder would give a slot even for a row past the end.
  if (composePanel_ || row < 0 || row >= global->allianceMemberCount) return;
  const RowSlot& s = slotOfRow(row);
  if (!s.buttonsEnabled) return;
  // The buttons are placed relative to their row, so the touch is converted to the row's origin
  // before it is compared with them.
  const Vec2 local = point - scrollList->rowOrigin(row);
  if (buttonHit(s.viewButton, local)) viewRoute(row);
  if (buttonHit(s.mailButton, local)) sendMail(row);
}

void AllianceManageVC::Option0() {
  const AllianceRecord* a = ownAlliance();
  if (!a) return;
  // option1 is the first turn on which a change is allowed again: with 240, turn 239 gets the
  // alert and turn 240 the question.
  if (global->currentTurn < a->option1) {
    showMessageBox(BOX_ALERT, MSG_ALLIANCE_OPTION_LOCKED);
    return;
  }
  // The same handler serves all three questions of this screen. It is set before the box is shown,
  // so that a Yes finds it in place.
  global->messageYesHandler = [this] { CloseMessageYes(); };
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_ALLIANCE_OPTION);
}

void AllianceManageVC::CancelAlliance() {
  PlaySound_next_button();
  global->messageYesHandler = [this] { CloseMessageYes(); };
  // One button closes the alliance for its master and withdraws anyone else. The message chosen
  // here also decides which request follows the Yes.
  showMessageBox(BOX_CONFIRM, isMaster ? MSG_CONFIRM_CLOSE_ALLIANCE : MSG_CONFIRM_LEAVE_ALLIANCE);
}

void AllianceManageVC::viewRoute(int row) {
  // The company is handed over through Global: its name goes into entry 1 and viewId names the
  // view, so both are set before changeView is called.
  global->companyNames[1] = global->allianceMemberNames[static_cast<std::size_t>(row)];
  global->viewId = VIEW_COMPETITOR;
  if (Hub* hub = runningHub()) hub->changeView();
}

void AllianceManageVC::sendMail(int row) {
  PlaySound_next_button();
  // An open panel is left alone, so a second call cannot replace a letter being written.
  if (composePanel_) return;
  // The recipient is set only if a panel was opened, and it is the member's nickname, not the
  // company name shown first in the row.
  if (SendMail* panel = SendMail::open(*this, composePanel_, kSubScreenZ))
    panel->setRecipient(global->allianceMemberNicknames[static_cast<std::size_t>(row)], true);
}

int AllianceManageVC::composeTouchPriority() const {
  return SendMail::kOverScreen;
}

// Only asks for confirmation. The letter is read from the panel in CloseMessageYes, after the Yes.
void AllianceManageVC::Send() {
  if (!composePanel_) return;
  global->messageYesHandler = [this] { CloseMessageYes(); };
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_SEND_MAIL);
}

void AllianceManageVC::CloseSendMail() {
  SendMail::close(composePanel_);
}

// The mailbox opens over this screen; its Back closes it here.
void AllianceManageVC::AllianceMail() {
  PlaySound_main_menu();
  if (AllianceMailVC* mailbox = loadChildScreen(mailbox_, kSubScreenZ, TAG_SCREEN_2)) {
    mailbox->setOpacity(150);
  }
}

void AllianceManageVC::CloseAllianceMail() {
  PlaySound_back_button();
  if (mailbox_) {
    mailbox_->removeFromParent();
    mailbox_.reset();
  }
  // Sets the new-mail mark again from the current flag; the hub is then asked to refresh its news
  // mark through viewId.
  updateView();
  global->viewId = VIEW_REFRESH_NEWS_MARK;
  if (Hub* hub = runningHub()) hub->changeView();
}

void AllianceManageVC::BackAction() {
  if (Hub* hub = runningHub()) hub->CloseAllianceManage();
}

void AllianceManageVC::CloseMessageYes() {
  // The id is read before the box is put away, so the choice below does not depend on what closing
  // does to it.
  const int shown = global->messageId;
  showMessageVC(false, false);
  Global& g = *global;
  switch (shown) {
    case MSG_CONFIRM_SEND_MAIL:
      if (!composePanel_) return;
      // The letter is kept in a member because the reply comes later: responseFromServer archives
      // what was sent, whatever has happened to the panel by then.
      sending_ = composePanel_->outgoing();
      sending_.alliance = true;
      requestToServer(sending_.request(g, kMailTag));
      break;
    case MSG_CONFIRM_LEAVE_ALLIANCE:
      // Withdrawing uses the join request with join at 0. An applicant's negative id goes out with
      // its sign.
      requestToServer(kWithdrawTag, kJoinPath,
                      FormBody::login(g).add("alliance_id", g.myAllianceId).add("join", 0));
      break;
    case MSG_CONFIRM_CLOSE_ALLIANCE:
      requestToServer(kCloseTag, kClosePath, FormBody::login(g).add("alliance_id", g.myAllianceId));
      break;
    case MSG_CONFIRM_ALLIANCE_OPTION: {
      const AllianceRecord* a = ownAlliance();
      if (!a) return;
      // The opposite of what the alliance holds now, so that a retry after a failure asks for
      // the same change.
      options[0] = a->option0 != 0 ? 0 : 1;
      // All three options are sent, though only the first is changed; the other two are as
      // showAlliance last set them.
      requestToServer(kOptionTag, kOptionPath,
                      FormBody::login(g)
                          .add("option0", options[0])
                          .add("option1", options[1])
                          .add("option2", options[2]));
      break;
    }
    default:
      break;
  }
}

void AllianceManageVC::ChangeViewByMessageClose(int messageId) {
  // Other notices, such as the one for a sent mail, leave the screen open.
  if (messageId != MSG_ALLIANCE_LEFT && messageId != MSG_ALLIANCE_CLOSED) return;
  if (Hub* hub = runningHub()) hub->CloseAllianceManage();
}

// --- the answers ------------------------------------------------------------------------------

void AllianceManageVC::responseFromServer(const std::string& reply) {
  Global& g = *global;
  switch (requestTag) {
    case kMembersTag:
      membersAnswered(reply);
      break;
    case kWithdrawTag:
      if (checkWholeReply(reply, kWithdrawnOk, true)) withdrawn();
      break;
    case kMailTag:
      // A refused mail does not close the compose panel, so the letter can be sent again.
      if (!checkWholeReply(reply, OutgoingMail::kSuccess, true)) return;
      sending_.archive(g);
      SendMail::close(composePanel_);
      showDelayMessageBox(BOX_NOTICE, MSG_MAIL_SENT);
      break;
    case kCloseTag:
      if (!checkWholeReply(reply, kClosedOk, true)) return;
      // The founding credits come back and the alliance's row goes, after which ownAlliance gives
      // null. The money view is refreshed after the credits have changed, and the screen itself
      // closes only when the notice does.
      g.myAllianceId = 0;
      g.credits += kAllianceFoundingCredits;
      g.hasNewAllianceMail = false;
      removeOwnAlliance();
      if (Hub* hub = runningHub()) hub->updateMoneyView();
      showDelayMessageBox(BOX_NOTICE, MSG_ALLIANCE_CLOSED);
      break;
    case kOptionTag:
      if (!checkWholeReply(reply, kOptionOk, true)) return;
      if (ownAllianceRow >= 0) {
        // The record takes the value that was sent, and the lock starts anew from the current
        // turn, which makes Option0 refuse until option1 is reached.
        AllianceRecord& a = g.alliances[static_cast<std::size_t>(ownAllianceRow)];
        a.option0 = options[0];
        a.option1 = g.currentTurn + kAllianceOptionLockTurns;
      }
      // updateView shows the new option at once from the local record; the member reply then
      // overwrites option0 with the server's value.
      requestCompanyData();
      updateView();
      break;
    default:
      break;
  }
}

void AllianceManageVC::membersAnswered(const std::string& reply) {
  // The reply must first report success and then parse. If either fails, the method returns before
  // the member table is replaced, and the list stays hidden.
  if (!checkReply(reply, kAllianceMembersOk, true)) return;
  const auto list = readAllianceMembers(reply);
  if (!list) {
    replyFailed(reply, true);
    return;
  }
  Global& g = *global;
  const std::int32_t master = ownAllianceRow >= 0 ? ownAlliance()->masterCompanyId : 0;
  applyAllianceMembers(g, *list, master);
  if (ownAllianceRow >= 0)
    g.alliances[static_cast<std::size_t>(ownAllianceRow)].option0 = list->option0;
  // The count includes applicants, so a master can close the alliance only when one row is left:
  // with 2 rows the button is disabled. For anyone else it stays enabled.
  leaveButton->setEnabled(!(isMaster && g.allianceMemberCount > 1));
  // The list learns the new row count before updateView refills it.
  scrollList->setRowCount(g.allianceMemberCount);
  updateView();
  scrollList->setVisible(true);
  scrollList->scrollToTop();
}

// A closed alliance leaves the table, as the next download would leave it out.
void AllianceManageVC::removeOwnAlliance() {
  Global& g = *global;
  // The count is kept within the table's size because it forms the end of the ranges below.
  const int count = std::clamp(g.allianceCount, 0, static_cast<int>(kMaxAlliances));
  if (ownAllianceRow < 0 || ownAllianceRow >= count) return;
  const auto row = static_cast<std::ptrdiff_t>(ownAllianceRow);
  // Rotating moves the row to the end, where the lower count leaves it out: with A B C D and row
  // 1, the order becomes A C D B and the count 3. The three arrays share one index, so each must
  // be rotated alike.
  std::rotate(g.alliances.begin() + row, g.alliances.begin() + row + 1,
              g.alliances.begin() + count);
  std::rotate(g.allianceNames.begin() + row, g.allianceNames.begin() + row + 1,
              g.allianceNames.begin() + count);
  std::rotate(g.allianceMasterNames.begin() + row, g.allianceMasterNames.begin() + row + 1,
              g.allianceMasterNames.begin() + count);
  g.allianceCount = count - 1;
  ownAllianceRow = -1;
}

void AllianceManageVC::withdrawn() {
  Global& g = *global;
  AllianceRecord* a =
      ownAllianceRow >= 0 ? &g.alliances[static_cast<std::size_t>(ownAllianceRow)] : nullptr;
  // The refund depends on the member count and on whether the player was only an applicant, so it
  // is worked out before the count is lowered and the id cleared.
  const std::int32_t refund = allianceWithdrawalRefund(a ? a->memberCount : 0, g.myAllianceId < 0);
  if (refund > 0) {
    g.credits += refund;
    if (Hub* hub = runningHub()) hub->updateMoneyView();
  }
  if (a) a->memberCount -= 1;
  g.allianceMemberCount -= 1;
  g.hasNewAllianceMail = false;
  g.myAllianceId = 0;
  showDelayMessageBox(BOX_NOTICE, MSG_ALLIANCE_LEFT);
}

}  // namespace vantorra
