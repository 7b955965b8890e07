/*
 * Runs the alliance mailbox screen: it downloads the mail, fills the rows and turns taps into
 * requests to the server. An action on a received mail stores its row in selectedRow_, may ask for
 * a Yes that comes back through CloseMessageYes, and then sends a request under a tag.
 * responseFromServer hands the reply to the handler for that tag, which checks it before it
 * changes mails, routes or members. Handlers find their mail again through selectedRow_, so it
 * must keep naming the same mail until the last step, usually removeSelected and removed, is done.
 */
#include "company/AllianceMailVC.h"

#include <fmt/printf.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "account/SendMail.h"
#include "company/AllianceMailHost.h"
#include "company/AllianceMailRow.h"
#include "company/AllianceMemberTable.h"
#include "core/protocol/AllianceReplies.h"
#include "core/protocol/FormBody.h"
#include "core/protocol/Reply.h"
#include "core/protocol/ReplyReader.h"
#include "core/rules/RouteListRules.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"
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

// Where things stand, in design points.
constexpr Vec2 kBackgroundAt{568, 320};
constexpr Vec2 kTitleAt{40, 584};
constexpr float kTitleSize = 36;
constexpr float kToolbarY = 584;
constexpr float kWriteAllX = 638;
constexpr float kDeleteAllX = 722;
constexpr Vec2 kBackAt{1078, kToolbarY};
constexpr Vec2 kEmptyAt{568, 270};
constexpr float kEmptySize = 30;

constexpr char kRemoved[] = "remove_message_ok";
constexpr char kRemovedAll[] = "remove_message_all_ok";
// The success word of both answers, approval and rejection; only the request tag tells which one
// was asked.
constexpr char kAnswered[] = "approve_alliance_new_member_ok";
// The server's word for an answer to an alliance the player is not the master of.
constexpr char kNotTheMaster[] = "aliance_id_mismatch";
constexpr char kAcceptSharePath[] = "RU_Dodove/alliance/accept_code_share.php";
constexpr char kDenySharePath[] = "RU_Dodove/alliance/deny_code_share.php";
constexpr char kTakeUpSharePath[] = "RU_Dodove/alliance/accept_code_share_receive.php";
constexpr char kShareAccepted[] = "accept_code_share_ok";
constexpr char kShareDenied[] = "deny_code_share_ok";
constexpr char kShareTakenUp[] = "accept_code_share_receive_ok";
// Besides being a word of the server, this is shown by GoRouteDetail when the player's own table
// lacks the route.
constexpr char kNoRoute[] = "cannot_find_route";
constexpr std::array<std::string_view, 3> kShareErrors{"wrong_slave_route_info", kNoRoute,
                                                       "cannot_deny_codeshare"};

// The notices of an answered code-share request take the request out of the mailbox.
void routeClosedNotices() {
  // The static makes the registration run once per program run, however often the mailbox is
  // opened; otherwise each opening would add the same two routes again.
  static const bool routed = [] {
    for (int id : {MSG_CODESHARE_APPROVED, MSG_CODESHARE_REJECTED}) {
      MessageCloseRoutes::instance().add(id,
                                         screenAt<AllianceMailVC>({TAG_SCREEN_1, TAG_SCREEN_2}));
    }
    return true;
  }();
  (void)routed;
}

}  // namespace

bool AllianceMailVC::init() {
  if (!CVTLayer::init()) return false;
  routeClosedNotices();
  // Has to agree with the tag path in routeClosedNotices, which is how a closed notice finds this
  // screen.
  setTag(TAG_SCREEN_2);
  setModal(kTouchPriority);
  global->hasNewAllianceMail = false;
  archive_ = SentMailArchive::allianceMail(*global);
  createLayout();
  requestMessageData();
  return true;
}

void AllianceMailVC::createLayout() {
  addImage("Image/Alliance/alliance_message_bg.png", kBackgroundAt, this);
  // The title loses two points for each step of fontSizeAdjust: an adjustment of 3 gives 36 - 6 =
  // 30.
  addGlowLabel(tr("Alliance Mail"), fontForLanguage(global->language),
               kTitleSize - 2 * global->fontSizeAdjust, kTitleAt, Vec2(0, 0.5f), this);
  createToolbar();
  // fillRow and tapRow cast the list's rows to AllianceMailRow without a check, which holds
  // because this factory makes no other type.
  createList(kControlPriority, [] { return AllianceMailRow::create(); });
  emptyLabel_ = addGlowLabel(tr("No Messages!"), fontForLanguage(global->language), kEmptySize,
                             kEmptyAt, Vec2(0.5f, 0.5f), this);
  emptyLabel_->setVisible(false);
}

void AllianceMailVC::createToolbar() {
  menu_ = addMenu(this, kControlPriority);
  addMenuItemImage(
      "Image/Mail/writeall_btn.png", "Image/Mail/writeall_btn.png",
      [this](Node*) { SendMailToMembers(); }, Vec2(kWriteAllX, kToolbarY), menu_);
  deleteAllButton_ = addMenuItemImage(
      "Image/Mail/deleteall_btn.png", "Image/Mail/deleteall_btn.png",
      [this](Node*) { DeleteAllMail(); }, Vec2(kDeleteAllX, kToolbarY), menu_);
  addTabs(menu_, kToolbarY);
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png",
      [this](Node*) {
        // The screen does not close itself: the parent does it, and under a parent that is no
        // AllianceMailHost the button does nothing.
        if (auto* host = dynamic_cast<AllianceMailHost*>(parent())) host->CloseAllianceMail();
      },
      kBackAt, menu_);
}

// --- the rows ---------------------------------------------------------------------------------

std::string AllianceMailVC::operatorNoteOf(const AllianceMail& mail) const {
  if (!operatorView_) return "";
  // The leading spaces set the note off from the company name it follows: the note "vip" on
  // channel 4 becomes "   vip - Ch4".
  return fmt::sprintf("   %s - Ch%d", mail.adminNote, mail.senderChannel);
}

void AllianceMailVC::fillRow(Node& node, int row) {
  auto& unit = static_cast<AllianceMailRow&>(node);
  // A row number outside the current tab's mails gets an emptied row, so nothing of the mail it
  // showed before remains.
  if (row < 0 || row >= rowCount()) {
    unit.showNothing();
  } else if (tab_ == Tab::kReceived) {
    const AllianceMail& mail = received_[row];
    unit.showAllianceMail(mail, operatorNoteOf(mail));
  } else {
    unit.showSentToMembers(sent()[row], allianceMembersRecipient(*global));
  }
}

void AllianceMailVC::tapRow(int row, Vec2 point) {
  pressMailRowButton(*list(), row, point, [this](MailRow& mailRow, int candidate, Vec2 local) {
    auto& unit = static_cast<AllianceMailRow&>(mailRow);
    AllianceMailRow::Action action{};
    // The captioned buttons exist for received mails only and are tried first; a tap that misses
    // them falls through to the reply and delete buttons.
    if (tab_ == Tab::kReceived && unit.actionAt(local, action)) {
      if (received_[candidate].mailKind == AllianceMail::kApplication) {
        if (action == AllianceMailRow::Action::kYellow) ApproveApplication(candidate);
        if (action == AllianceMailRow::Action::kGrey) RejectApplication(candidate);
        return true;
      }
      // Yellow is also the OK of an approval or a refusal, so Codeshare looks at the mail's kind
      // again to decide what the press means.
      if (action == AllianceMailRow::Action::kYellow) Codeshare(candidate);
      if (action == AllianceMailRow::Action::kGrey) Cancel(candidate);
      if (action == AllianceMailRow::Action::kGreen) GoRouteDetail(candidate);
      return true;
    }
    return pressReplyOrDelete(unit, candidate, local);
  });
}

void AllianceMailVC::showReceived(std::vector<AllianceMail> mails) {
  received_ = std::move(mails);
  // Without a server no logos are fetched, so the end of the download is called directly.
  finishLogoDownload();
}

// --- the tabs ---------------------------------------------------------------------------------

// --- writing ----------------------------------------------------------------------------------

void AllianceMailVC::openCompose(const std::string& recipient, SendKind kind) {
  PlaySound_next_button();
  // Kept beyond this call: Send uses it to decide whether to ask first, and sendComposed to choose
  // the request.
  sendKind_ = kind;
  if (SendMail* panel = SendMail::open(*this, composePanel_)) panel->setRecipient(recipient, true);
}

void AllianceMailVC::SendMailToMembers() {
  openCompose(allianceMembersRecipient(*global), SendKind::kMembers);
}

void AllianceMailVC::ReplyMail(int row) {
  const std::string& to =
      tab_ == Tab::kReceived ? received_[row].senderNickname : sent()[row].recipient;
  openCompose(to, SendKind::kOne);
}

int AllianceMailVC::composeTouchPriority() const {
  return SendMail::kOverPopup;
}

// A mail to every member goes at once; one to a member is confirmed first.
void AllianceMailVC::Send() {
  if (!composePanel_) return;
  if (sendKind_ == SendKind::kMembers) {
    sendComposed();
    return;
  }
  confirm(MSG_CONFIRM_SEND_MAIL);
}

void AllianceMailVC::sendComposed() {
  // Checked again although Send has done so, because a mail to one member gets here only after the
  // confirmation, and the panel may be gone by then.
  if (!composePanel_) return;
  // The mail is copied when it is sent, so mailSent archives what went out and not what the panel
  // holds when the reply comes.
  lastSent_ = composePanel_->outgoing();
  lastSent_.alliance = true;
  if (sendKind_ == SendKind::kMembers) {
    requestToServer(mailToMembersRequest(*global, lastSent_.content, kSendTag));
  } else {
    requestToServer(lastSent_.request(*global, kSendTag));
  }
}

// --- deleting ---------------------------------------------------------------------------------

void AllianceMailVC::DeleteMail(int row) {
  PlaySound_x_cancel_button();
  selectedRow_ = row;
  confirm(MSG_CONFIRM_DELETE_MAIL);
}

void AllianceMailVC::DeleteAllMail() {
  confirm(MSG_CONFIRM_DELETE_ALL_MAIL);
}

// The Yes reaches the mailbox only while it is there.
void AllianceMailVC::confirm(int messageId) {
  global->messageYesHandler = [screen = std::weak_ptr<Node>(weak_from_this())] {
    // The lock fails once the screen is destroyed, and the Yes then does nothing. The cast needs
    // no check, since the pointer was taken from this very object.
    if (auto shown = std::static_pointer_cast<AllianceMailVC>(screen.lock())) {
      shown->CloseMessageYes();
    }
  };
  showMessageBox(BOX_CONFIRM, messageId);
}

bool AllianceMailVC::selectedMail(AllianceMail::Kind kind) const {
  // The row is checked as well as the kind, because selectedRow_ is -1 after a removal and may be
  // so by the time a confirmation or a reply arrives.
  return selectedRow_ >= 0 && selectedRow_ < static_cast<int>(received_.size()) &&
         received_[selectedRow_].mailKind == kind;
}

void AllianceMailVC::removeSelected() {
  if (selectedRow_ < 0 || selectedRow_ >= static_cast<int>(received_.size())) return;
  // Only asks the server, naming the mail by its dbIndex and not by its row. The mail leaves
  // received_ in removed(), so a failed request leaves the list as it was.
  requestToServer(removeMailRequest(*global, received_[selectedRow_].dbIndex, kRemoveTag));
}

void AllianceMailVC::CloseMessageYes() {
  // Read before the box is closed, so that the choice below does not depend on what closing does
  // to the global message id.
  const int id = global->messageId;
  showMessageVC(false, false);
  switch (id) {
    case MSG_CONFIRM_SEND_MAIL:
      sendComposed();
      break;
    case MSG_CONFIRM_DELETE_MAIL:
      // One message serves both tabs, and the tab shown now decides: a received mail is removed
      // through the server, a sent one through removeSentRow.
      if (tab_ == Tab::kReceived) {
        removeSelected();
      } else {
        removeSentRow(selectedRow_);
      }
      break;
    case MSG_CONFIRM_DELETE_ALL_MAIL:
      if (tab_ == Tab::kReceived) {
        requestToServer(removeAllAllianceMailRequest(*global, kRemoveAllTag));
      } else {
        clearSent();
      }
      break;
    case MSG_CONFIRM_APPROVE_MEMBER:
      answerApplication(true);
      break;
    case MSG_CONFIRM_APPROVE_CODESHARE:
      sendForSelectedRoute(kAcceptShareTag, kAcceptSharePath);
      break;
    case MSG_CONFIRM_REJECT_CODESHARE:
      sendForSelectedRoute(kDenyShareTag, kDenySharePath);
      break;
    default:
      break;
  }
}

// --- applications -----------------------------------------------------------------------------

void AllianceMailVC::ApproveApplication(int row) {
  PlaySound_next_button();
  selectedRow_ = row;
  confirm(MSG_CONFIRM_APPROVE_MEMBER);
}

void AllianceMailVC::RejectApplication(int row) {
  selectedRow_ = row;
  answerApplication(false);
}

// The member table may predate the application, or the applicant may have withdrawn since: the
// answer names an applicant only from the table as the server has it now.
void AllianceMailVC::answerApplication(bool approve) {
  if (!selectedMail(AllianceMail::kApplication)) return;
  // Answering takes two requests, first the member table and then the answer itself. The choice is
  // kept here until membersLoaded sends the second.
  approving_ = approve;
  requestToServer(allianceMemberRequest(*global, global->myAllianceId, kMembersTag));
}

void AllianceMailVC::membersLoaded(const std::string& reply) {
  const int allianceRow = getAllianceArrayIndex(*global, global->myAllianceId);
  // Only the master is sent applications.
  const std::int32_t master =
      allianceRow >= 0 ? global->alliances[allianceRow].masterCompanyId : global->companyIds[0];
  // The table is read completely before anything is applied; a reply that cannot be read leaves
  // the members as they were and sends no answer.
  const std::optional<AllianceMemberList> table = readAllianceMembers(reply);
  if (!table) {
    replyFailed(reply, true);
    return;
  }
  applyAllianceMembers(*global, *table, master);
  if (allianceRow >= 0) global->alliances[allianceRow].option0 = table->option0;
  // Checked a second time because the selection may have changed while the table was on its way.
  // The fresh table is kept either way.
  if (!selectedMail(AllianceMail::kApplication)) return;
  const std::string& company = received_[selectedRow_].senderCompany;
  const int row = applicantRow(*global, company);
  if (row < 0) {
    // The application no longer stands: said so, and its mail goes.
    global->messageExtraText = bracketed(company);
    showDelayMessageBox(BOX_ALERT, MSG_COMMUNICATION_ERROR);
    removeSelected();
    return;
  }
  // The company id is remembered and not the row, since rows may have moved when the answer's
  // reply arrives.
  answeredApplicant_ = global->allianceMembers[row].companyId;
  requestToServer(
      applicationAnswerRequest(*global, row, approving_, approving_ ? kApproveTag : kRejectTag));
}

void AllianceMailVC::applicationAnswered(bool approved, const std::string& reply) {
  // Tested before the general check: this refusal is final, so the mail is removed, whereas other
  // failures leave it in place to be tried again.
  if (reply == kNotTheMaster) {
    global->messageExtraText = bracketed(reply);
    showDelayMessageBox(BOX_ALERT, MSG_COMMUNICATION_ERROR);
    removeSelected();
    return;
  }
  if (!checkWholeReply(reply, kAnswered, true)) return;
  // The applicant's row, found by the id the answer named; none, and no row changes.
  const int count =
      std::clamp(global->allianceMemberCount, 0, static_cast<int>(kMaxAllianceMembers));
  int row = 0;
  // A match needs the applicant's id and a negative status, which marks a row still waiting; a row
  // with the same id and a status of 0 or more is passed over. Without a match `row` ends equal to
  // `count`, and the tests below skip the table.
  while (row < count && (global->allianceMembers[row].companyId != answeredApplicant_ ||
                         global->allianceMembers[row].status >= 0)) {
    ++row;
  }
  if (!approved) {
    // A rejected applicant is no longer listed, as the next member download would have it.
    if (row < count) removeAllianceMemberRow(*global, row);
    removeSelected();
    showDelayMessageBox(BOX_ALERT, MSG_ALLIANCE_APPLICATION_REJECTED);
    return;
  }
  // Turning the sign makes the applicant a member: a status of -3 becomes 3, and the search above
  // would no longer find the row.
  if (row < count) global->allianceMembers[row].status = -global->allianceMembers[row].status;
  showDelayMessageBox(BOX_ALERT, MSG_ALLIANCE_APPLICATION_APPROVED);
  removeSelected();
}

// --- code shares ------------------------------------------------------------------------------

// A row number for an id the table does not hold would name the player's first route: the id is
// compared before anything acts on the route.
int AllianceMailVC::routeOfSelected() const {
  if (selectedRow_ < 0 || selectedRow_ >= static_cast<int>(received_.size())) return -1;
  const Global& g = *global;
  const std::int32_t id = received_[selectedRow_].routeId;
  // With id 42 missing from the table the lookup may give row 0. If that route's id is 7, the
  // comparison below fails and the result is -1. An empty table gives -1 as well, since no row is
  // below a count of 0.
  const int row = getRouteArrayIndex(g, id);
  const int count = std::clamp(g.routeCount[0], 0, static_cast<int>(kMaxRoutes));
  return row < count && g.routes[0][static_cast<std::size_t>(row)].id == id ? row : -1;
}

void AllianceMailVC::Codeshare(int row) {
  PlaySound_next_button();
  selectedRow_ = row;
  switch (received_[row].mailKind) {
    case AllianceMail::kCodeshareRequest:
      confirm(MSG_CONFIRM_APPROVE_CODESHARE);
      break;
    case AllianceMail::kCodeshareApproved:
      // Needs no confirmation: the player asked for this share, and the OK only fetches its terms,
      // which shareTakenUp writes into the waiting route.
      sendForSelectedRoute(kTakeUpShareTag, kTakeUpSharePath);
      break;
    case AllianceMail::kCodeshareRefused:
      // The waiting route goes with the mail, once the server has removed both.
      removeSelected();
      break;
    default:
      break;
  }
}

void AllianceMailVC::Cancel(int row) {
  selectedRow_ = row;
  // Only a request shows the grey button as Cancel; for another kind the press does nothing more
  // than select the row.
  if (received_[row].mailKind == AllianceMail::kCodeshareRequest) {
    confirm(MSG_CONFIRM_REJECT_CODESHARE);
  }
}

void AllianceMailVC::GoRouteDetail(int row) {
  Global& g = *global;
  // Has to be set first, since routeOfSelected reads the mail through it.
  selectedRow_ = row;
  const int route = routeOfSelected();
  if (route < 0) {
    g.messageExtraText = bracketed(kNoRoute);
    showMessageBox(BOX_ALERT, MSG_COMMUNICATION_ERROR);
    return;
  }
  // The route, the flag and the view id are all in place before the hub is told to change the
  // view.
  g.currentRoute = route;
  g.routeDetailFromAllianceMail = true;
  g.viewId = VIEW_ROUTE_DETAIL_FROM_ALLIANCE;
  if (Hub* hub = runningHub()) hub->changeView();
}

void AllianceMailVC::ChangeViewByMessageClose(int messageId) {
  if (messageId == MSG_CODESHARE_APPROVED || messageId == MSG_CODESHARE_REJECTED) {
    // The last step of an answered request: shareAnswered shows the notice, and only its closing
    // removes the mail. Until then selectedRow_ still names the request.
    removeSelected();
  }
}

void AllianceMailVC::sendForSelectedRoute(int tag, const char* path) {
  if (selectedRow_ < 0 || selectedRow_ >= static_cast<int>(received_.size())) return;
  // Accepting, denying and taking up differ only in tag and path. The id comes straight from the
  // mail, so the server is asked even if the player's table has no such route.
  requestToServer(tag, path,
                  FormBody::login(*global).add("route_idx", received_[selectedRow_].routeId));
}

bool AllianceMailVC::shareRefusedByServer(const std::string& reply) {
  // The words that count depend on the request. For a take-up only "cannot_find_route" ends the
  // mail; "wrong_slave_route_info" would return false there and be reported by shareTakenUp as a
  // failed reply. A success word also returns false, which lets the caller go on.
  const bool known =
      requestTag == kTakeUpShareTag
          ? reply == kNoRoute
          : std::find(kShareErrors.begin(), kShareErrors.end(), reply) != kShareErrors.end();
  if (!known) return false;
  global->messageExtraText = bracketed(reply);
  showDelayMessageBox(BOX_ALERT, MSG_COMMUNICATION_ERROR);
  removeSelected();
  return true;
}

void AllianceMailVC::shareAnswered(int tag, const std::string& reply) {
  // Has to come before checkWholeReply, which expects the success word: an error word caught here
  // also removes the mail, while one caught there would leave it.
  if (shareRefusedByServer(reply)) return;
  const bool accepted = tag == kAcceptShareTag;
  if (!checkWholeReply(reply, accepted ? kShareAccepted : kShareDenied, true)) return;
  Global& g = *global;
  const int row = routeOfSelected();
  // Without the route in the local table only the bookkeeping is skipped; the server has accepted
  // the answer, so the notice is still shown.
  if (row >= 0) {
    RouteRecord& r = g.routes[0][static_cast<std::size_t>(row)];
    r.status = accepted ? ROUTE_STATUS_CODESHARE_HOST : ROUTE_STATUS_NORMAL;
    if (accepted) {
      // One more route of another company on the pair: the guest's.
      auto& pairs = g.cityPairOthers[static_cast<std::size_t>(g.viewedCompany)];
      // The cities and the class are used as indexes, so they are clamped into the table first.
      const auto a = static_cast<std::size_t>(std::clamp<int>(r.city0, 0, kCityCount - 1));
      const auto b = static_cast<std::size_t>(std::clamp<int>(r.city1, 0, kCityCount - 1));
      const auto kind = static_cast<std::size_t>(std::clamp(r.classify, 0, 1));
      pairs[a][b].routeCounts[kind] += 1;
      // The table is kept for both directions: a route between cities 3 and 8 counts in [3][8] and
      // in [8][3]. When both cities are the same there is one cell, which must not be raised
      // twice.
      if (a != b) pairs[b][a].routeCounts[kind] += 1;
    }
  }
  showDelayMessageBox(BOX_NOTICE, accepted ? MSG_CODESHARE_APPROVED : MSG_CODESHARE_REJECTED);
}

void AllianceMailVC::shareTakenUp(const std::string& reply) {
  if (shareRefusedByServer(reply)) return;
  std::vector<std::string_view> tokens = splitReply(reply);
  if (statusWord(tokens) != kShareTakenUp) {
    replyFailed(reply, true);
    return;
  }
  // The status word is the last token. With it gone the rest must be exactly the schedule, one
  // fare per class, the service and the meal; with three classes that is 1 + 3 + 1 + 1 = 6 values.
  tokens.pop_back();
  ReplyReader in(tokens);
  const std::int32_t schedule = in.int32();
  std::array<std::int32_t, kClassCount> fares{};
  for (std::int32_t& fare : fares) fare = in.int32();
  const std::int32_t service = in.int32();
  const std::int32_t meal = in.int32();
  // Everything is read into locals and checked before the route is touched, so a reply with
  // missing or surplus values cannot leave it half changed.
  if (!in.finished()) {
    replyFailed(reply, true);
    return;
  }
  const int row = routeOfSelected();
  if (row >= 0) {
    RouteRecord& r = global->routes[0][static_cast<std::size_t>(row)];
    r.schedule = schedule;
    r.fares = fares;
    r.cabinService = service;
    r.meal = meal;
    r.status = ROUTE_STATUS_CODESHARE_GUEST;
  }
  // Sent even when the route was not found: the server has completed the take-up, and the mail has
  // nothing left to ask.
  removeSelected();
}

// --- requests and replies ---------------------------------------------------------------------

void AllianceMailVC::requestMessageData() {
  requestToServer(allianceMailListRequest(*global, kListTag));
}

void AllianceMailVC::responseFromServer(const std::string& reply) {
  // Each reply is matched to its question by the tag of the request alone, so a new request needs
  // a tag of its own and a case here.
  switch (requestTag) {
    case kListTag:
      loadReceived(reply);
      break;
    case kRemoveTag:
      removed(reply);
      break;
    case kRemoveAllTag:
      removedAll(reply);
      break;
    case kSendTag:
      mailSent(reply);
      break;
    case kMembersTag:
      membersLoaded(reply);
      break;
    case kApproveTag:
    case kRejectTag:
      applicationAnswered(requestTag == kApproveTag, reply);
      break;
    case kAcceptShareTag:
    case kDenyShareTag:
      shareAnswered(requestTag, reply);
      break;
    case kTakeUpShareTag:
      shareTakenUp(reply);
      break;
    default:
      break;
  }
}

void AllianceMailVC::loadReceived(const std::string& reply) {
  // Decides how many tokens make up one mail, so it must be known before the reply is read.
  const bool operatorView = global->userId == kOperatorsUserId;
  std::optional<std::vector<AllianceMail>> mails = readAllianceMailList(reply, operatorView);
  if (!mails) {
    replyFailed(reply, true);
    return;
  }
  // Stored together with the mails and only after a good read: the note in a row then always
  // belongs to the way these mails were read, and a failed download changes neither.
  operatorView_ = operatorView;
  received_ = std::move(*mails);
  std::vector<SenderLogoChain::Sender> senders;
  for (const AllianceMail& mail : received_) {
    // Only custom pictures have to be fetched: a mail with logo 5 is skipped, one with logo -2 is
    // queued.
    if (mail.senderLogo < 0)
      senders.push_back({mail.senderChannel, mail.senderCompany, mail.senderNickname});
  }
  fetchLogos(std::move(senders));
}

void AllianceMailVC::mailSent(const std::string& reply) {
  // On a failure the panel stays open with its text, and nothing is archived.
  if (!checkWholeReply(reply, OutgoingMail::kSuccess, true)) return;
  archiveSent(lastSent_);
  SendMail::close(composePanel_);
  showDelayMessageBox(BOX_NOTICE, MSG_MAIL_SENT);
}

void AllianceMailVC::removed(const std::string& reply) {
  if (!checkWholeReply(reply, kRemoved, true)) return;
  if (selectedRow_ < 0 || selectedRow_ >= static_cast<int>(received_.size())) return;
  // Done before the mail is erased, because routeOfSelected takes the route id from it.
  if (received_[selectedRow_].mailKind == AllianceMail::kCodeshareRefused) {
    // The server let the refused route go with its mail; only a route still waiting is it.
    const int route = routeOfSelected();
    if (route >= 0 && global->routes[0][static_cast<std::size_t>(route)].status ==
                          ROUTE_STATUS_CODESHARE_PENDING) {
      closeRouteAt(*global, 0, route);
    }
  }
  received_.erase(received_.begin() + selectedRow_);
  // The index would now name the mail that moved up into the gap; -1 makes any later step on the
  // selection do nothing.
  selectedRow_ = -1;
  // The player may have changed tabs while the request was on its way, and the sent tab does not
  // list these mails.
  if (tab_ == Tab::kReceived) keepRowsAbove();
}

void AllianceMailVC::removedAll(const std::string& reply) {
  if (!checkWholeReply(reply, kRemovedAll, true)) return;
  // The same removal is made locally instead of downloading the list again. The list is then
  // updated and taken to its top, since the place it was scrolled to may no longer exist.
  keepRequestsAndAnswers(received_);
  updateScrollList();
  list()->scrollToTop();
}

}  // namespace vantorra
