// The hub's requests behind its own buttons and behind the screens it closes, the confirmations
// before the paid ones, and the main channel's answers.
#include "core/protocol/FormBody.h"
#include "core/protocol/LogoCache.h"
#include "core/protocol/LogoUpload.h"
#include "core/protocol/OtherCompany.h"
#include "core/protocol/Withdrawal.h"
#include "core/rules/Calendar.h"
#include "core/rules/OrderRules.h"
#include "core/state/Global.h"
#include "core/ui/MessageBox.h"
#include "engine/FileUtils.h"
#include "main/GameMain.h"
#include "main/HubReplies.h"
#include "main/PendingWork.h"

namespace vantorra {
namespace {

// Turns the hub's buttons and confirmed questions into tagged server requests and applies the
// answers to Global. A paid action goes through askToConfirm to CloseMessageYes, which picks the
// request by the message id; the request's tag later leads responseFromServer to the method that
// reads the answer. Cash and credits change only once an answer has been accepted, not when the
// request leaves. What an answer needs from the time of the request, such as the price of an
// express delivery, waits in members of GameMain.
constexpr char kCancelOrderPath[] = "RU_Dodove/plane/cancel_plane_order.php";
constexpr char kExpressDeliveryPath[] = "RU_Dodove/plane/order_change_express_2.php";
constexpr char kAllowDetailPath[] = "RU_Dodove/info/allow_competitor_detail.php";
constexpr char kTutorialDonePath[] = "RU_Dodove/login/tutorial_done.php";
// The server's script has no ".php".
constexpr char kCheckNewAirportPath[] = "RU_Dodove/airport/check_new_airport_2";
constexpr char kChangeHumanPath[] = "RU_Dodove/invest/change_human.php";
constexpr char kChangeInvestPath[] = "RU_Dodove/invest/change_invest.php";
constexpr char kCompanyFormPath[] = "RU_Dodove/change_user_info/register_company2_no_image_2.php";
constexpr char kCompanyLogoPath[] = "RU_Dodove/change_user_info/register_company2_4.php";

// The button of the account panel that saves even an unchanged logo.
constexpr int kSaveButtonTag = 1;
// Used both for the check before the request and for the deduction after the answer, so the two
// cannot drift apart.
constexpr std::int32_t kDetailUnlockCredits = 1;

}  // namespace

// The handler carries no message of its own: CloseMessageYes looks at Global's messageId when the
// player agrees, so one handler serves every question. The delayed form is for a question that
// follows directly on another box, as the one about missing credits does.
void GameMain::askToConfirm(int messageId, bool delayed) {
  global_->messageYesHandler = [this] { CloseMessageYes(); };
  if (delayed) {
    showDelayMessageBox(BOX_CONFIRM, messageId);
  } else {
    showMessageBox(BOX_CONFIRM, messageId);
  }
}

// --- the confirmations ---------------------------------------------------------------------------

void GameMain::CancelRequest() {
  askToConfirm(MSG_CONFIRM_CANCEL_ORDER);
}

void GameMain::UrgentRequest() {
  askToConfirm(MSG_CONFIRM_URGENT_DELIVERY);
}

// Answers every question put through askToConfirm. A new confirmation needs a case here, since an
// id without one closes the box and does nothing more.
void GameMain::CloseMessageYes() {
  showMessageVC(false, false);
  Global& g = *global_;
  switch (g.messageId) {
    case MSG_CONFIRM_CANCEL_ORDER:
      requestToServer(kCancelOrderTag, kCancelOrderPath, FormBody::login(g));
      break;
    case MSG_NOT_ENOUGH_CREDITS:
      // The view id has to be set first, because changeView takes its target from Global and not
      // from an argument.
      g.viewId = VIEW_CREDIT_SCREEN;
      changeView();
      break;
    case MSG_CONFIRM_URGENT_DELIVERY:
      // The price is worked out when the player agrees and kept in expressCredits_, so that
      // expressDeliveryAnswered takes off the sum checked here even if the orders change in
      // between.
      expressPlaneCount_ = planesOnOrder(g);
      expressCredits_ = urgentDeliveryCredits(expressPlaneCount_);
      // A balance equal to the price is enough; the deduction then leaves 0.
      if (g.credits >= expressCredits_) {
        requestToServer(kExpressDeliveryTag, kExpressDeliveryPath, FormBody::login(g));
      } else {
        askToConfirm(MSG_NOT_ENOUGH_CREDITS, true);
      }
      break;
    case MSG_CONFIRM_SKIP_TUTORIAL:
      skipTutorial();
      break;
    case MSG_CONFIRM_COMPANY_DETAILS:
      // With exactly 1 credit the request goes out, and detailUnlocked brings the balance to 0.
      if (g.credits >= kDetailUnlockCredits) {
        requestToServer(kAllowDetailTag, kAllowDetailPath, FormBody::login(g));
      } else {
        askToConfirm(MSG_NOT_ENOUGH_CREDITS, true);
      }
      break;
    default:
      break;
  }
}

// --- the requests without a confirmation ---------------------------------------------------------

void GameMain::WithDraw() {
  requestToServer(kWithdrawTag, kWithdrawPath, withdrawalBody(*global_, global_->userPassword));
}

// The city and airport must already be selected in Global. The answer comes to newAirportChecked,
// which opens the building screen with the cost the server named.
void GameMain::checkNewAirport() {
  requestToServer(kCheckNewAirportTag, kCheckNewAirportPath,
                  FormBody::login(*global_)
                      .add("city", global_->selectedCity)
                      .add("airport", global_->selectedAirport));
}

void GameMain::sendTutorialDone() {
  requestToServer(kTutorialDoneTag, kTutorialDonePath, FormBody::login(*global_));
}

// Both levels travel together, even if just one of them was moved. The same flag guards
// saveInvestLevels.
void GameMain::saveStaffLevels() {
  if (!global_->staffInvestChanged) return;
  requestToServer(kChangeHumanTag, kChangeHumanPath,
                  FormBody::login(*global_)
                      .add("salary_rate", global_->salaryLevel)
                      .add("employee_rate", global_->employeeLevel));
}

void GameMain::saveInvestLevels() {
  if (!global_->staffInvestChanged) return;
  requestToServer(kChangeInvestTag, kChangeInvestPath,
                  FormBody::login(*global_)
                      .add("invest_adv", global_->adLevel)
                      .add("invest_svc", global_->customerServiceLevel));
}

// Returns true only when a picture upload has been sent. Nothing to save, a plain form and an
// unreadable picture all give false, so false does not mean that no request went out.
bool GameMain::saveCompanyInfo(int buttonTag) {
  const Global& g = *global_;
  if (buttonTag != kSaveButtonTag && !g.logoChanged) return false;
  // The picture is sent only for a changed logo whose first id is negative. A first id of 0 or
  // more goes with the plain form, as does an unchanged logo saved by the button.
  if (g.logoIds[0] < 0 && g.logoChanged) {
    return uploadCompanyInfotoServer(kCompanyLogoPath, std::string(), std::string());
  }
  requestToServer(kRegisterCompanyTag, kCompanyFormPath, companyForm(g, ownCompanyDetails(g)));
  return false;
}

bool GameMain::uploadCompanyInfotoServer(const std::string& path, const std::string& name,
                                         const std::string& code) {
  const Global& g = *global_;
  std::string png;
  // The file is looked up under the channel and the company name in Global, not under the name
  // passed in, which is only sent along.
  const std::string file = LogoCache::inWritableFolder().pathFor(g.channel, g.companyNames[0]);
  if (!FileUtils::instance().readFile(file, png) || png.empty()) {
    // Without the picture nothing is sent; the player is told, so that the change is not lost
    // unseen.
    showDelayMessageBox(BOX_ALERT, MSG_CHOOSE_LOGO);
    return false;
  }
  // The current details fill the form first, and the two arguments then replace the name and the
  // code; the other fields stay as the company has them.
  CompanyDetails company = ownCompanyDetails(g);
  company.name = name;
  company.code = code;
  requestToServer(logoUploadRequest(g, path, kRegisterCompanyLogoTag, company, png));
  return true;
}

// --- the answers ---------------------------------------------------------------------------------

void GameMain::responseFromServer(const std::string& reply) {
  // The tag tells which request the reply belongs to, so a new request needs its case here or its
  // answer is dropped without a word.
  switch (requestTag) {
    case kOrderDoneTag:
      orderDoneAnswered(reply);
      break;
    case kSlotRequestDoneTag:
      slotRequestDoneAnswered(reply);
      break;
    case kMailCheckTag:
      mailChecked(reply);
      break;
    case kBuildDoneTag:
      buildDoneAnswered(reply);
      break;
    case kAirportInfoTag:
      airportInfoAnswered(reply);
      break;
    case kCancelOrderTag:
      orderCancelled(reply);
      break;
    case kExpressDeliveryTag:
      expressDeliveryAnswered(reply);
      break;
    case kAllowDetailTag:
      detailUnlocked(reply);
      break;
    case kCheckNewAirportTag:
      newAirportChecked(reply);
      break;
    case kWithdrawTag:
      withdrawn(reply);
      break;
    case kChangeHumanTag:
      // For these three the answer only has to be the expected word; no case here writes anything
      // to Global.
      checkWholeReply(reply, "change_human_ok", true);
      break;
    case kChangeInvestTag:
      checkWholeReply(reply, "change_invest_ok", true);
      break;
    case kRegisterCompanyTag:
      checkWholeReply(reply, "register_ok", true);
      break;
    case kRegisterCompanyLogoTag:
      companyInfoSaved(reply);
      break;
    case kOtherCompanyTag:
      otherCompanyLoaded(reply);
      break;
    default:
      // The tutorial's end is not answered.
      break;
  }
}

void GameMain::orderCancelled(const std::string& reply) {
  Global& g = *global_;
  std::optional<CancelledOrder> order = readCancelledOrder(reply);
  // Nothing in Global is touched until the whole reply has been read, so a refused cancellation
  // leaves the order and the balances as they were.
  if (!order) {
    replyFailed(reply, true);
    return;
  }
  // Both balances are taken over from the server as totals, whereas the express and detail answers
  // subtract their price here.
  g.cash = order->cash;
  g.credits = order->credits;
  removeOrderedPlanes(g);
  // With the ordered aircraft gone there is no delivery left to count down to.
  g.planeDeliverySecondsLeft = 0;
  showDelayMessageBox(BOX_NOTICE, MSG_ORDER_CANCELLED);
  updateMoneyView();
}

void GameMain::expressDeliveryAnswered(const std::string& reply) {
  Global& g = *global_;
  if (!checkWholeReply(reply, "order_change_express_ok", true)) return;
  g.credits -= expressCredits_;
  // Every aircraft on order arrives in a second; the tick then asks for the delivery.
  const DateTime soon = getTimeSince(g.serverNow, 1);
  // The count is held between 0 and kMaxPlanes, so the loop's index stays below kMaxPlanes; a
  // count of -1 gives no pass at all.
  const int count = std::clamp(g.planeCount[0], 0, static_cast<std::int32_t>(kMaxPlanes));
  for (int i = 0; i < count; ++i) {
    // A time of 0 belongs to an aircraft that is not on order and must stay 0, or it would be
    // taken for a new delivery.
    if (g.planeDeliveryTimes[i] != 0) g.planeDeliveryTimes[i] = soon;
  }
  g.planeDeliverySecondsLeft = static_cast<std::int32_t>(getTimeInterval(g.serverNow, soon));
  updateMoneyView();
}

void GameMain::detailUnlocked(const std::string& reply) {
  Global& g = *global_;
  if (!checkWholeReply(reply, "allow_competitor_detail_ok", true)) return;
  // Taken off only after the server's word has been checked; a refusal returns above and opens no
  // list.
  g.credits -= kDetailUnlockCredits;
  g.competitorDetailUnlocked = true;
  updateMoneyView();
  // detailUnlockTarget_ tells which list the player paid to see, and that list opens at once. A
  // target that matches none of the three opens nothing.
  if (detailUnlockTarget_ == kUnlockRoutes) {
    g.mapInputEnabled = false;
    g.listSorts[LIST_ROUTES] = ListSortState{};
    open(SubScreen::RouteList);
  }
  if (detailUnlockTarget_ == kUnlockPlanes) openPlaneList();
  if (detailUnlockTarget_ == kUnlockAirports) {
    g.mapInputEnabled = false;
    open(SubScreen::UserAirportListVC);
  }
}

void GameMain::newAirportChecked(const std::string& reply) {
  Global& g = *global_;
  // This word is an ordinary outcome with its own alert, so it is tested before the reply is read
  // as a cost; otherwise it would have to pass as one.
  if (reply == "occupied") {
    showMessageBox(BOX_ALERT, MSG_AIRPORT_UNDER_CONSTRUCTION);
    return;
  }
  std::optional<BuildCost> cost = readBuildCost(reply);
  if (!cost) {
    replyFailed(reply, true);
    return;
  }
  // The cost is stored before BuildAirport, which makes the screen at once.
  g.buildAirportCost = cost->cash;
  g.buildAirportCredits = cost->credits;
  BuildAirport();
}

void GameMain::withdrawn(const std::string& reply) {
  if (!checkWholeReply(reply, kWithdrawnWord, true)) return;
  showDelayMessageBox(BOX_NOTICE, withdrawalNotice(*global_));
}

// The price of the logo is taken only on success, but openWaitingCreditScreen runs after a refusal
// too. requestFailed makes the same call when the upload itself fails, so each end of the upload
// passes through it.
void GameMain::companyInfoSaved(const std::string& reply) {
  if (checkWholeReply(reply, "register_ok", true)) {
    global_->credits -= kCustomLogoCredits;
    updateMoneyView();
  }
  openWaitingCreditScreen();
}

void GameMain::requestFailed(const Completion& completion) {
  if (completion.tag == kRegisterCompanyLogoTag) openWaitingCreditScreen();
}

}  // namespace vantorra
