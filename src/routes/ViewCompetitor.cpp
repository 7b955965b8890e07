/*
 * Draws the airlines on one city pair and class as a table read from the competitor arrays in the
 * globals, and lets a row lead to that airline, to a mail or to a code-share request. While a new
 * route is being made, init() shows the table already held there; otherwise it sends a request and
 * listLoaded() fills the table from the answer. The recycled list calls back into makeRow(),
 * fill() and tapped(). Mail and code share first pass a confirmation, whose Yes reaches
 * CloseMessageYes(); responseFromServer() then hands each answer to its handler by request tag.
 */
#include "routes/ViewCompetitor.h"

#include <fmt/printf.h>

#include "account/SendMail.h"
#include "company/CompanyWidgets.h"
#include "core/protocol/FormBody.h"
#include "core/rules/Formulas.h"
#include "core/rules/Money.h"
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
#include "engine/UserDefault.h"
#include "routes/CompetitorHost.h"
#include "routes/RouteFigures.h"
#include "routes/RouteList.h"
#include "routes/RouteOpening.h"

namespace vantorra {
namespace {

constexpr Vec2 kBackgroundAt{568, 320};
constexpr Vec2 kTitleAt{568, 556};
constexpr float kTitleSize = 36;
constexpr Vec2 kBackAt{1060, 552};
constexpr Vec2 kListAt{128, 52};
constexpr Size kListSize{880, 372};
constexpr float kHeaderY = 450;
constexpr float kTextSize = 24;
constexpr float kCaptionSize = 22;
constexpr float kLogoScale = 0.56f;
constexpr float kButtonScale = 0.9f;
constexpr std::uint8_t kStripeOpacity = 76;
constexpr Color3B kNameColour{255, 255, 0};
constexpr Color3B kNewColour{0, 255, 0};

// The columns from left to right within a row: where each text starts and how wide it is.
struct Column {
  float x;
  float width;
};
// Indexed by the Text enum, so the order here must follow it. The x values count from the row's
// left edge; the header adds kListAt.x. The aircraft column, for example, is centred at 138 + 116
// / 2 = 196 in a row, and its caption stands at 128 + 196 = 324 on the screen.
constexpr std::array<Column, ViewCompetitor::kTextCount> kColumns{{
    {2, 104},    // company, clear of the code-share mark
    {138, 116},  // aircraft
    {256, 32},   // flights
    {290, 140},  // fares
    {432, 46},   // satisfaction
    {480, 46},   // occupancy
    {528, 66},   // traffic
    {596, 80},   // profit
}};
constexpr float kShareIconX = 120;
constexpr float kLogoX = 694;
// In the order of the Button enum, as are the pictures below. The header captions use the same x
// values, so moving a button moves its caption too.
constexpr std::array<float, ViewCompetitor::kButtonCount> kButtonX{740, 794, 848};
constexpr std::array<const char*, ViewCompetitor::kButtonCount> kButtonPictures{
    "Image/Rank/rank_route_btn.png", "Image/Rank/rank_mail_btn.png",
    "Image/Alliance/codeshare_btn.png"};

// The point must be relative to the row, as the buttons' boxes are. A hidden button still has a
// box, so visibility is tested as well; otherwise the own row could be tapped.
bool inside(const Sprite* button, Vec2 local) {
  return button->isVisible() && button->boundingBox().contains(local);
}

// The notice of a sent code-share request ends the route opening under the list.
void routeClosedNotices() {
  // A static local is initialised once, so the notice is registered a single time however often
  // the list is opened. The tag path ends in TAG_SCREEN_2, the tag init() gives this screen.
  static const bool routed = [] {
    MessageCloseRoutes::instance().add(MSG_CODESHARE_APPLICATION_SENT,
                                       screenAt<ViewCompetitor>({TAG_SCREEN_1, TAG_SCREEN_2}));
    return true;
  }();
  (void)routed;
}

// Names the first aircraft model and counts the others: models {3, 5, -1, ...} with the rest
// negative give the name of model 3 followed by "+1". A negative model marks an empty place.
std::string planeText(const Global& g, const CompetitorRoute& row) {
  // A guest's route has no aircraft of its own to name.
  if (row.status == ROUTE_STATUS_CODESHARE_GUEST) return "";
  const std::int32_t first = row.models[0];
  std::string text = first >= 0 && static_cast<std::size_t>(first) < kModelCount
                         ? g.aircraftModelNames[static_cast<std::size_t>(first)]
                         : tr("No plane");
  // The second place decides whether a suffix appears at all, and the count then starts from it.
  if (row.models[1] >= 0) {
    int more = 0;
    for (std::size_t k = 1; k < kPlanesPerRoute; ++k) more += row.models[k] >= 0 ? 1 : 0;
    text = fmt::sprintf("%s +%d", text, more);
  }
  return text;
}

}  // namespace

// The order matters: the pair and class must be known before createLayout(), which picks the
// traffic caption by class, and the list must exist before rows are set or a request is sent.
bool ViewCompetitor::init() {
  if (!CVTLayer::init()) return false;
  routeClosedNotices();
  Global& g = *global;
  setTag(TAG_SCREEN_2);
  setModal(kTouchPriority);
  font_ = fontForLanguage(g.language);
  if (overWizard()) {
    cities_ = {g.routeCities[0], g.routeCities[1]};
    classify_ = g.classifyMode;
  } else {
    // The clamp keeps the index inside the route table even if no valid route is selected.
    const RouteRecord& r =
        g.routes[static_cast<std::size_t>(g.viewedCompany)][static_cast<std::size_t>(
            std::clamp<int>(g.currentRoute, 0, static_cast<int>(kMaxRoutes) - 1))];
    cities_ = {r.city0, r.city1};
    classify_ = std::clamp(r.classify, 0, 1);
  }
  // The fare display is stored under the route list's key, so both screens share one setting: 0
  // shows amounts, 1 shows ratios to the basic fare. Any other stored number is brought into that
  // range.
  fareMode_ = std::clamp(UserDefault::instance().getInt(RouteList::kFareTypeKey, 0), 0, 1);
  createLayout();
  if (overWizard()) {
    // The first step loaded the same pair already.
    partnerRouteCount_ = 0;
    showTable();
  } else {
    // No rows until the answer arrives, since the table in the globals has not yet been loaded by
    // this screen.
    list_->setRowCount(0);
    requestCompetitorData();
  }
  return true;
}

bool ViewCompetitor::overWizard() const {
  return global->makingNewRoute;
}

void ViewCompetitor::createLayout() {
  const Global& g = *global;
  addImage("Image/Route/route_compe_bg.png", kBackgroundAt, this);
  addGlowLabel(tr("Competitors"), font_, kTitleSize - 2 * g.fontSizeAdjust, kTitleAt,
               Vec2(0.5f, 0.5f), this);
  struct Caption {
    std::string text;
    float centre;
    float width;
  };
  // Seven text columns and three buttons; the fares column has no entry because the button that
  // switches the fare display stands over it. The code-share caption must stay last, as the loop
  // below leaves shareCaption_ pointing at the final label.
  const std::array<Caption, 10> captions{{
      {tr("Company"), kColumns[kName].x + kColumns[kName].width / 2, 116},
      {tr("Plane"), kColumns[kPlane].x + kColumns[kPlane].width / 2, 110},
      {tr("Sch."), kColumns[kSchedule].x + kColumns[kSchedule].width / 2, 34},
      {tr("Sat"), kColumns[kSatisfaction].x + kColumns[kSatisfaction].width / 2, 42},
      {tr("Occu."), kColumns[kOccupancy].x + kColumns[kOccupancy].width / 2, 42},
      {classify_ == kClassifyCargo ? trc("route list", "Cargo") : trc("route list", "Passenger"),
       kColumns[kTraffic].x + kColumns[kTraffic].width / 2, 62},
      {tr("Profit"), kColumns[kProfit].x + kColumns[kProfit].width / 2, 74},
      {tr("View"), kButtonX[kView], 52},
      {tr("Mail"), kButtonX[kMail], 52},
      {tr("CS"), kButtonX[kCodeShare], 52},
  }};
  for (const Caption& c : captions) {
    Label* label = addLabel(c.text, font_, kCaptionSize, Vec2(kListAt.x + c.centre, kHeaderY),
                            Vec2(0.5f, 0.5f), this);
    fitLabelWidth(label, c.width);
    shareCaption_ = label;  // the last: the code-share column's
  }
  // Hidden until updateScrollList() finds a partner route to apply to.
  shareCaption_->setVisible(false);

  Menu* menu = addMenu(this, kListPriority);
  addStrokeMenuItemImage(
      "Image/Route/rate_btn.png", "Image/Route/rate_btn_dn.png", [this](Node*) { Fare(); },
      Vec2(kListAt.x + kColumns[kFares].x + kColumns[kFares].width / 2, kHeaderY), menu, 1, 1,
      tr("Fare"), font_, kCaptionSize);
  addMenuItemImage(
      "Image/Button/back0_btn.png", "Image/Button/back0_btn.png", "",
      [this](Node*) { CloseViewCompetitor(); }, kBackAt, menu);

  // The view is 372 high and a row 52, so seven rows fit with 8 to spare. Scrolled to show a
  // sliver at both ends, it touches nine rows, which is the pool's size. A taller view or lower
  // rows need more slots.
  const RecycledList::Layout layout{
      .viewSize = kListSize, .rowHeight = kRowHeight, .pool = kRowSlots, .priority = kListPriority};
  list_ = addRecycledList(
      *this, layout, kListAt, [this](int slot) { return makeRow(slot); },
      [this](Node&, int row) { fill(row); }, [this](int row, Vec2 point) { tapped(row, point); });
}

// Builds the nodes of one pool slot and keeps plain pointers to them in slots_. The texts stay
// empty here; fill() writes them each time the slot is given to a row.
std::shared_ptr<Node> ViewCompetitor::makeRow(int slot) {
  auto row = Node::create();
  row->setContentSize(Size(kListSize.width, kRowHeight));
  RowSlot& s = slots_[static_cast<std::size_t>(slot)];
  // The picture is stretched by the row's width and height to cover the whole row.
  s.stripe = addImageScale("Image/Empty/1by1.png", Vec2(kListSize.width / 2, kRowHeight / 2),
                           kListSize.width, kRowHeight, row.get());
  s.stripe->setColor(Color3B{0, 0, 0});
  s.stripe->setOpacity(kStripeOpacity);
  for (std::size_t k = 0; k < kColumns.size(); ++k) {
    const Column& c = kColumns[k];
    // One line each, narrowed to the column where it is longer; the figures in the condensed face
    // in every language, names of other scripts by fallback.
    const bool left = k == kName || k == kPlane;
    s.texts[k] =
        addLabel("", kLabelFont, kTextSize, Vec2(left ? c.x : c.x + c.width / 2, kRowHeight / 2),
                 left ? Vec2(0, 0.5f) : Vec2(0.5f, 0.5f), row.get());
  }
  s.texts[kName]->setColor(kNameColour);
  s.shareIcon =
      addImage("Image/Alliance/codeshare_icon.png", Vec2(kShareIconX, kRowHeight - 16), row.get());
  // A placeholder picture, replaced by showFrame() in fill() when the airline has an alliance.
  s.logo = addImage("Image/Empty/1by1tp.png", Vec2(kLogoX, kRowHeight / 2), row.get());
  for (std::size_t b = 0; b < kButtonCount; ++b) {
    s.buttons[b] = addImageScale(kButtonPictures[b], Vec2(kButtonX[b], kRowHeight / 2),
                                 kButtonScale, kButtonScale, row.get());
  }
  return row;
}

// Relies on the list giving row r the node of slot r % kRowSlots: row 11 uses slot 2. The result
// describes the row only while it is in the pool; otherwise the slot holds another row, such as 2
// or 20.
const ViewCompetitor::RowSlot& ViewCompetitor::slotOfRow(int row) const {
  return slots_[static_cast<std::size_t>(row % kRowSlots)];
}

// Writes the whole state of a slot, since its nodes still carry the text, colours and visibility
// of the row shown there before.
void ViewCompetitor::fill(int row) {
  const Global& g = *global;
  RowSlot& s = slots_[static_cast<std::size_t>(row % kRowSlots)];
  if (row < 0 || row >= g.competitorCount) {
    for (Label* label : s.texts) label->setString("");
    for (Sprite* sprite : {s.stripe, s.shareIcon, s.logo}) sprite->setVisible(false);
    for (Sprite* button : s.buttons) button->setVisible(false);
    return;
  }
  const CompetitorRoute& c = g.competitorRoutes[static_cast<std::size_t>(row)];
  // Stripes are counted from the bottom, so the last row is always dark: with five airlines rows
  // 0, 2 and 4, with four rows 1 and 3.
  s.stripe->setVisible(row % 2 == (g.competitorCount - 1) % 2);
  s.texts[kName]->setString(g.competitorNames[static_cast<std::size_t>(row)]);
  // Undoes the colour a newly opened own route may have left in this slot.
  s.texts[kName]->setColor(kNameColour);
  s.shareIcon->setVisible(c.status == ROUTE_STATUS_CODESHARE_GUEST ||
                          c.status == ROUTE_STATUS_CODESHARE_HOST);
  s.texts[kPlane]->setString(planeText(g, c));
  s.texts[kSchedule]->setString(fmt::sprintf("%d", c.schedule));
  if (fareMode_ == 1) {
    // Each class is measured against its own base: with a basic fare of 200, the three fares are
    // compared with 200, 500 and 1000.
    const auto base = static_cast<float>(getBasicFare(g, cities_[0], cities_[1], classify_));
    s.texts[kFares]->setString(fmt::sprintf("%s/%s/%s", fareRatio(c.fares[0], base),
                                            fareRatio(c.fares[1], 2.5f * base),
                                            fareRatio(c.fares[2], 5 * base)));
  } else {
    s.texts[kFares]->setString(fmt::sprintf("%d/%d/%d", c.fares[0], c.fares[1], c.fares[2]));
  }
  s.texts[kSatisfaction]->setString(fmt::sprintf("%d%%", c.satisfaction));
  s.texts[kOccupancy]->setString(fmt::sprintf("%d%%", c.occupancy));
  s.texts[kTraffic]->setString(Currency(c.passengers));
  s.texts[kProfit]->setString(fmt::sprintf("%sK", SignCurrencyDollor(c.profit)));
  // Ids below 1 are not looked up. A negative index, from here or from the lookup, hides the logo.
  const int alliance = c.allianceId >= 1 ? getAllianceArrayIndex(g, c.allianceId) : -1;
  if (alliance >= 0) {
    showFrame(s.logo,
              fmt::sprintf("logo_alliance_%d_s.png",
                           g.alliances[static_cast<std::size_t>(alliance)].logoIndex),
              kLogoScale);
  } else {
    s.logo->setVisible(false);
  }
  // All buttons are shown first and then taken away where they do not apply, because the slot's
  // former row may have hidden some.
  for (Sprite* button : s.buttons) button->setVisible(true);
  // The own route offers neither view, mail nor code share. An ownRow_ of -1 matches no row here.
  if (row == ownRow_) {
    for (Sprite* button : s.buttons) button->setVisible(false);
    const RouteRecord& r =
        g.routes[static_cast<std::size_t>(g.viewedCompany)][static_cast<std::size_t>(
            std::clamp<int>(g.currentRoute, 0, static_cast<int>(kMaxRoutes) - 1))];
    // A route opened this turn is marked as new in place of its satisfaction, and its occupancy,
    // traffic and profit stay blank.
    if (r.openedTurn == g.currentTurn) {
      s.texts[kName]->setColor(kNewColour);
      s.texts[kSatisfaction]->setString(tr("New"));
      for (int k : {kOccupancy, kTraffic, kProfit}) s.texts[k]->setString("");
    }
  }
  // The test against 0 is needed because two airlines without an alliance would otherwise count as
  // partners, 0 being equal to 0.
  const bool offersShare = c.status <= 0 && c.allianceId == g.myAllianceId && c.allianceId != 0 &&
                           g.makingNewRoute && g.competitorFromMakeRoute;
  if (!offersShare) s.buttons[kCodeShare]->setVisible(false);
  // Comes last, as the fitting depends on the final strings, including those replaced for the own
  // row.
  for (std::size_t k = 0; k < kColumns.size(); ++k) fitLabelWidth(s.texts[k], kColumns[k].width);
}

void ViewCompetitor::updateScrollList() {
  list_->refill();
  shareCaption_->setVisible(partnerRouteCount_ != 0);
}

void ViewCompetitor::showTable() {
  // Adds to the count, so init() sets it to zero beforehand.
  if (overWizard()) partnerRouteCount_ += countPartnerRoutes(*global);
  list_->setRowCount(global->competitorCount);
  list_->scrollToTop();
  updateScrollList();
}

// --- the buttons ------------------------------------------------------------------------------

void ViewCompetitor::Fare() {
  PlaySound_main_menu();
  // Flips between 0 and 1; the rows are then written again from the table, with no new request.
  fareMode_ = (fareMode_ + 1) % 2;
  UserDefault& settings = UserDefault::instance();
  settings.setInt(RouteList::kFareTypeKey, fareMode_);
  settings.flush();
  updateScrollList();
}

void ViewCompetitor::tapped(int row, Vec2 point) {
  if (row < 0 || row >= global->competitorCount) return;
  const RowSlot& s = slotOfRow(row);
  // The tap and the row's origin are in the same coordinates, so the difference is the point
  // within the row that inside() expects.
  const Vec2 local = point - list_->rowOrigin(row);
  if (inside(s.buttons[kView], local)) viewRoute(row);
  if (inside(s.buttons[kMail], local)) sendMail(row);
  if (inside(s.buttons[kCodeShare], local)) codeShare(row);
}

// The list goes before the airline is loaded, so that it does not stay over the map.
void ViewCompetitor::viewRoute(int row) {
  Global& g = *global;
  // The name and the view id are what this screen leaves in the globals for the hub, so both are
  // set before changeView().
  g.companyNames[1] = g.competitorNames[static_cast<std::size_t>(row)];
  g.viewId = VIEW_COMPETITOR;
  // Fetched before the list is closed. After the close this object may be gone, so only local
  // variables are used from there on.
  Hub* hub = runningHub();
  CloseViewCompetitor();
  if (hub) hub->changeView();
}

void ViewCompetitor::sendMail(int row) {
  PlaySound_next_button();
  SendMail* panel = SendMail::open(*this, composePanel_);
  const std::string& nickname = global->competitorNicknames[static_cast<std::size_t>(row)];
  // The mail is addressed by the owner's nickname, not by the airline's name shown in the row.
  if (panel) panel->setRecipient(nickname, true);
}

void ViewCompetitor::codeShare(int row) {
  // The waiting route needs a row of its own.
  if (global->routeCount[0] >= static_cast<std::int32_t>(kMaxRoutes)) {
    showMessageBox(BOX_ALERT, MSG_ROUTE_LIMIT);
    return;
  }
  // Kept until the Yes, which arrives later and carries no row of its own.
  codeShareRow_ = row;
  confirm(MSG_CONFIRM_APPLY_CODESHARE);
}

void ViewCompetitor::CloseViewCompetitor() {
  // The parent takes the list down. Under a parent that is not a CompetitorHost nothing happens.
  if (auto* host = dynamic_cast<CompetitorHost*>(parent())) host->CloseViewCompetitor();
}

// The Yes reaches the list only while it is there.
void ViewCompetitor::confirm(int messageId) {
  // The globals hold one handler, so each question replaces the last one's. What the Yes means is
  // decided by the message id in CloseMessageYes().
  global->messageYesHandler = [screen = std::weak_ptr<Node>(weak_from_this())] {
    if (auto shown = std::static_pointer_cast<ViewCompetitor>(screen.lock())) {
      shown->CloseMessageYes();
    }
  };
  showMessageBox(BOX_CONFIRM, messageId);
}

void ViewCompetitor::CloseMessageYes() {
  Global& g = *global;
  // Read before the box is closed, so that closing it cannot change which question was answered.
  const int id = g.messageId;
  showMessageVC(false, false);
  if (id == MSG_CONFIRM_SEND_MAIL && composePanel_) {
    // Keeps the mail as it was sent, for mailSent() to archive once the server has accepted it.
    lastSent_ = composePanel_->outgoing();
    requestToServer(lastSent_.request(g, kMailTag));
  } else if (id == MSG_CONFIRM_APPLY_CODESHARE && codeShareRow_ >= 0 &&
             codeShareRow_ < g.competitorCount) {
    // The row is checked against the table again above, since time has passed since the tap. The
    // pair and class are the ones this list was opened for.
    requestToServer(
        kCodeShareTag, kCodeSharePath,
        FormBody::login(g)
            .add("company_name", g.competitorNames[static_cast<std::size_t>(codeShareRow_)])
            .add("city0", cities_[0])
            .add("city1", cities_[1])
            .add("classify", classify_));
  }
}

// Runs when the notice from codeShareSent() is closed, through the registration in
// routeClosedNotices().
void ViewCompetitor::ChangeViewByMessageClose(int messageId) {
  if (messageId != MSG_CODESHARE_APPLICATION_SENT) return;
  Global& g = *global;
  g.viewId = VIEW_CLOSE_MAKE_ROUTE;
  if (Hub* hub = runningHub()) hub->changeView();
  // Ends the state in which fill() offers code shares.
  g.competitorFromMakeRoute = false;
}

// The compose panel's send button only asks; the request leaves in CloseMessageYes().
void ViewCompetitor::Send() {
  confirm(MSG_CONFIRM_SEND_MAIL);
}

void ViewCompetitor::CloseSendMail() {
  SendMail::close(composePanel_);
}

int ViewCompetitor::composeTouchPriority() const {
  return SendMail::kOverPopup;
}

// --- requests and replies ---------------------------------------------------------------------

void ViewCompetitor::requestCompetitorData() {
  requestToServer(kListTag, kListPath,
                  FormBody::login(*global)
                      .add("classify", classify_)
                      .add("city0", cities_[0])
                      .add("city1", cities_[1]));
}

void ViewCompetitor::responseFromServer(const std::string& reply) {
  // The tag is the one given to requestToServer(), and answers with other tags are ignored.
  switch (requestTag) {
    case kListTag:
      listLoaded(reply);
      break;
    case kMailTag:
      mailSent(reply);
      break;
    case kCodeShareTag:
      codeShareSent(reply);
      break;
    default:
      break;
  }
}

void ViewCompetitor::listLoaded(const std::string& reply) {
  Global& g = *global;
  const RouteRecord& r =
      g.routes[static_cast<std::size_t>(g.viewedCompany)][static_cast<std::size_t>(
          std::clamp<int>(g.currentRoute, 0, static_cast<int>(kMaxRoutes) - 1))];
  // The own route stands first unless it still waits for its partner.
  const int firstRow = r.status != ROUTE_STATUS_CODESHARE_PENDING ? 1 : 0;
  // Competitors are read in from firstRow on, which leaves row 0 free for the own route. On
  // failure the list keeps the zero rows init() gave it.
  if (!readCompetitorReply(g, reply, {cities_[0], cities_[1], classify_}, firstRow)) {
    replyFailed(reply, true);
    return;
  }
  // Must be set before the rows are refilled, because fill() uses it to hide the buttons and mark
  // a new route.
  ownRow_ = firstRow == 1 ? 0 : -1;
  if (firstRow == 1) showOwnRouteFirst(g, r);
  partnerRouteCount_ += countPartnerRoutes(g, firstRow);
  list_->setRowCount(g.competitorCount);
  list_->scrollToTop();
  updateScrollList();
}

void ViewCompetitor::mailSent(const std::string& reply) {
  // On failure the compose panel stays open with its text, so the mail can be sent again.
  if (!checkWholeReply(reply, OutgoingMail::kSuccess, true)) return;
  lastSent_.archive(*global);
  SendMail::close(composePanel_);
  showDelayMessageBox(BOX_NOTICE, MSG_MAIL_SENT);
}

void ViewCompetitor::codeShareSent(const std::string& reply) {
  if (!checkWholeReply(reply, "request_code_share_ok", true)) return;
  // The waiting route is added to the local table without reloading it, which is why codeShare()
  // first checks that a row is left.
  appendCodeShareRoute(*global);
  showDelayMessageBox(BOX_NOTICE, MSG_CODESHARE_APPLICATION_SENT);
}

}  // namespace vantorra
