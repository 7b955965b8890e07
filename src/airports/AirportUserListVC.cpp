/*
 * Fetches the airlines holding slots at the selected airport and shows them in a scrolling list
 * with buttons to view or write to each. init lays the panel out and posts the list request; the
 * reply reaches responseFromServer, which replaces users and tells the list its new row count. The
 * list draws through a small pool of row slots that fill rewrites for whichever row they stand
 * for. Taps come back through tapped and lead to viewRoute or sendMail. A mail goes through Send,
 * a confirmation box and CloseMessageYes, and its reply returns to responseFromServer too, told
 * apart by requestTag.
 */
#include "airports/AirportUserListVC.h"

#include <fmt/printf.h>

#include "account/SendMail.h"
#include "airports/AirportInfo.h"
#include "airports/AirportVC.h"
#include "core/protocol/FormBody.h"
#include "core/protocol/Reply.h"
#include "core/protocol/ReplyReader.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/RecycledList.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

constexpr Vec2 kTitleAt{568, 590};
constexpr Vec2 kBackAt{1040, 590};
constexpr Vec2 kListAt{128, 44};
constexpr Size kListSize{880, 438};
constexpr float kHeaderY = 508;
constexpr float kListTitleSize = 36;
constexpr float kTextSize = 24;
constexpr Color3B kYellow{255, 255, 0};
enum RequestTag : int { kUsersTag = 0, kMailTag = 3 };
constexpr char kUsersPath[] = "RU_Dodove/airport/get_airport_users.php";
constexpr std::string_view kUsersOk = "get_airport_users_ok";

struct Column {
  float x;
  float width;
  bool left;
};
// Left edge, width and alignment inside a row; the labels are centred on x + width / 2, so the
// first one sits at 14 + 86 = 100.
constexpr std::array<Column, 4> kColumns{
    {{14, 172, true}, {194, 282, true}, {476, 128, false}, {604, 128, false}}};
constexpr float kViewX = 764;
constexpr float kMailX = 828;

// The point must be in the row's own coordinates, as the button's box is. A hidden button takes no
// taps, so hiding it in fill is enough to disable it.
bool inside(const Sprite* button, Vec2 local) {
  return button->isVisible() && button->boundingBox().contains(local);
}

}  // namespace

AirportUserListVC::AirportUserListVC() : ServerRequester(static_cast<Node&>(*this)) {}

bool AirportUserListVC::init() {
  if (!AirportPanel::init()) return false;
  createLayout();
  list_->scrollToTop();
  requestCompanyData();
  return true;
}

void AirportUserListVC::createLayout() {
  addBackground("Image/Background/company_list_bg.png");
  addGlowLabel(tr("Company List"), font, kListTitleSize, kTitleAt, Vec2(0.5f, 0.5f), this);
  struct Header {
    const char* text;
    float x;
  };
  // These x values are panel coordinates: the list's left edge plus the place in the row. Company
  // is 128 + 14 = 142 and View is 128 + 764 = 892, so a column that moves needs its header moved
  // with it.
  for (const Header& h : {Header{trNoop("Company"), 142}, Header{trNoop("Nickname"), 322},
                          Header{trNoop("Owned Slot"), 670}, Header{trNoop("Used Slot"), 792},
                          Header{trNoop("View"), 892}, Header{trNoop("Mail"), 956}}) {
    Label* label = addLabel(tr(h.text), font, kTextSize, Vec2(h.x, kHeaderY),
                            h.x < 400 ? Vec2(0, 0.5f) : Vec2(0.5f, 0.5f), this);
    // The limits keep neighbours apart: Company starts at 142 and ends by 312, before Nickname at
    // 322, while View and Mail have centres 64 apart and get 54 each.
    fitLabelWidth(label, h.x < 400 ? 170 : h.x > 850 ? 54 : 110);
  }
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png", "",
      [this](Node*) {
        if (AirportVC* parentHub = hub()) parentHub->CloseAirportUserList();
      },
      kBackAt, menu);

  RecycledList::Layout layout;
  layout.viewSize = kListSize;
  layout.rowHeight = kRowHeight;
  // The view is 438 high and a row 52, so eight full rows take 416 and the other 22 can be split
  // between a ninth and a tenth. Fewer than ten slots would leave two visible rows sharing one.
  layout.pool = kRowSlots;
  layout.priority = kListPriority;
  layout.trailingRows = 1;
  list_ = addRecycledList(
      *this, layout, kListAt, [this](int slot) { return makeRow(slot); },
      [this](Node&, int row) { fill(row); }, [this](int row, Vec2 point) { tapped(row, point); });
}

std::shared_ptr<Node> AirportUserListVC::makeRow(int slot) {
  auto row = Node::create();
  row->setContentSize(Size(kListSize.width, kRowHeight));
  // The slot keeps plain pointers to the row's children, so that fill can rewrite them without
  // building new nodes.
  RowSlot& s = slots_[static_cast<std::size_t>(slot)];
  s.band = addImageScale("Image/Empty/1by1.png", Vec2(kListSize.width / 2, kRowHeight / 2),
                         kListSize.width, kRowHeight, row.get());
  s.band->setColor(Color3B{0, 0, 0});
  s.band->setOpacity(76);
  for (std::size_t k = 0; k < kColumns.size(); ++k) {
    const Column& c = kColumns[k];
    s.labels[k] = addSizeLabel("", font, kTextSize, Vec2(c.x + c.width / 2, kRowHeight / 2),
                               Size(c.width, kRowHeight),
                               c.left ? TextAlignment::kLeft : TextAlignment::kCenter,
                               VerticalAlignment::kCenter, row.get());
  }
  s.labels[0]->setColor(kYellow);
  s.viewButton = addImage("Image/Rank/rank_route_btn.png", Vec2(kViewX, kRowHeight / 2), row.get());
  s.mailButton = addImage("Image/Rank/rank_mail_btn.png", Vec2(kMailX, kRowHeight / 2), row.get());
  return row;
}

const AirportUserListVC::RowSlot& AirportUserListVC::slotOfRow(int row) const {
  // Row 23 uses slot 3. The answer describes that row just while it is the one drawn in the slot,
  // since row 13 and row 33 use it as well.
  return slots_[static_cast<std::size_t>(row % kRowSlots)];
}

void AirportUserListVC::fill(int row) {
  RowSlot& s = slots_[static_cast<std::size_t>(row % kRowSlots)];
  // A row past the last user has no entry to read. Its slot may still carry an earlier airline, so
  // the texts are emptied and the pictures hidden.
  if (row >= userCount()) {
    for (Label* label : s.labels) label->setString("");
    for (Sprite* sprite : {s.band, s.viewButton, s.mailButton}) sprite->setVisible(false);
    return;
  }
  const User& u = users[static_cast<std::size_t>(row)];
  // Even rows are darkened and odd ones left bare, which sets neighbouring rows apart.
  s.band->setVisible(row % 2 == 0);
  s.labels[0]->setString(u.company);
  s.labels[1]->setString(u.nickname);
  s.labels[2]->setString(fmt::sprintf("%d", u.ownedSlots));
  s.labels[3]->setString(fmt::sprintf("%d", u.usedSlots));
  fitLabelWidth(s.labels[0], kColumns[0].width);
  fitLabelWidth(s.labels[1], kColumns[1].width);
  // The player's own airline has nothing to look at or to write to.
  const bool other = u.nickname != global->nickname;
  s.viewButton->setVisible(other);
  s.mailButton->setVisible(other);
}

void AirportUserListVC::requestCompanyData() {
  const Global& g = *global;
  requestToServer(kUsersTag, kUsersPath,
                  FormBody::login(g).add("city", g.selectedCity).add("airport", g.selectedAirport));
}

void AirportUserListVC::responseFromServer(const std::string& reply) {
  // Both requests are answered here. The mail branch returns before the parsing below, which would
  // take a mail reply for a malformed list.
  if (requestTag == kMailTag) {
    if (checkWholeReply(reply, OutgoingMail::kSuccess, true)) {
      SendMail::sent(sendMailPanel_, mailContent_);
    }
    return;
  }
  if (requestTag != kUsersTag) return;
  std::vector<std::string_view> tokens = splitReply(reply);
  // The success word closes the reply, so it is looked for in the last token; without it the
  // current users stay as they are.
  if (tokens.empty() || tokens.back() != kUsersOk) {
    replyFailed(reply, true);
    return;
  }
  // With the success word gone, remaining() below counts data tokens alone.
  tokens.pop_back();
  ReplyReader read(tokens);
  // More than the list holds are passed over.
  const std::int32_t announced = read.int32Within(0, std::numeric_limits<std::int32_t>::max());
  std::vector<User> read_users;
  // Each airline takes four tokens: nickname, company, owned slots, used slots. The announced
  // count is not enough by itself: if 3 are announced but 9 tokens follow, two airlines are read
  // and the odd token is left.
  for (std::int32_t k = 0; read.ok() && k < announced && read.remaining() >= 4; ++k) {
    User u;
    u.nickname = std::string(read.text());
    u.company = std::string(read.text());
    u.ownedSlots = read.int32();
    u.usedSlots = read.int32();
    if (static_cast<int>(read_users.size()) < kMaxUsers) read_users.push_back(std::move(u));
  }
  // The new users must be in place before the row count changes, because fill indexes this vector
  // for the rows the list draws.
  users = std::move(read_users);
  list_->setRowCount(userCount());
  list_->scrollToTop();
}

void AirportUserListVC::tapped(int row, Vec2 point) {
  // The list also has a trailing row with no airline behind it, and a tap there must not index
  // users.
  if (row < 0 || row >= userCount()) return;
  const RowSlot& s = slotOfRow(row);
  const Vec2 local = point - list_->rowOrigin(row);
  if (inside(s.viewButton, local)) viewRoute(row);
  if (inside(s.mailButton, local)) sendMail(row);
}

// A mail to the airline's owner, whose nickname cannot be changed.
void AirportUserListVC::sendMail(int row) {
  PlaySound_next_button();
  SendMail* panel = SendMail::open(*this, sendMailPanel_);
  if (panel) panel->setRecipient(users[static_cast<std::size_t>(row)].nickname, true);
}

void AirportUserListVC::Send() {
  // The handler looks the panel up when Yes is pressed instead of capturing this, so it does
  // nothing if the list has been closed in the meantime.
  global->messageYesHandler = [] {
    if (auto* list = runningAirportPanel<AirportUserListVC>()) list->CloseMessageYes();
  };
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_SEND_MAIL);
}

void AirportUserListVC::CloseMessageYes() {
  // Read before the box is hidden, so the check below does not depend on what hiding does to it.
  const int shown = global->messageId;
  showMessageVC(false, false);
  if (shown != MSG_CONFIRM_SEND_MAIL || !sendMailPanel_) return;
  // The content is kept in a member because the reply comes later, when responseFromServer hands
  // it to SendMail::sent.
  mailContent_ = sendMailPanel_->outgoing();
  requestToServer(mailContent_.request(*global, kMailTag));
}

void AirportUserListVC::CloseSendMail() {
  SendMail::close(sendMailPanel_);
}

int AirportUserListVC::composeTouchPriority() const {
  return SendMail::kOverPopup;
}

// The list goes before the airline is loaded, so that it does not stay over the map.
void AirportUserListVC::viewRoute(int row) {
  Global& g = *global;
  // The name and the view id are put in Global first because changeView takes no arguments.
  g.companyNames[1] = users[static_cast<std::size_t>(row)].company;
  g.viewId = VIEW_COMPETITOR;
  Hub* main = runningHub();
  if (AirportVC* parentHub = hub()) parentHub->CloseAirportUserList();
  if (main) main->changeView();
}

}  // namespace vantorra
