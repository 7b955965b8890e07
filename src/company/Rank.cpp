/*
 * Fills a leader board from the ranking tables in Global and turns taps on its rows into a look at
 * that company's map or a mail to its owner. The index `list` picks the ranking: showList sets it,
 * and updateView then redraws the player's bar, rebuilds the row-to-entry table, places the
 * overlays and refills the rows. A pool of row slots is reused while scrolling, with
 * updateScrollListUnit rewriting a slot for whichever row it now carries. Layout and scroll list
 * must both exist before the first updateView. A mail passes from sendMail through a confirmation
 * to responseFromServer.
 */
#include "company/Rank.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cstdlib>

#include "account/SendMail.h"
#include "company/CompanyFigures.h"
#include "company/CompanyWidgets.h"
#include "core/protocol/LogoCache.h"
#include "core/protocol/Reply.h"
#include "core/rules/Money.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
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
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

namespace vantorra {
namespace {

constexpr Vec2 kCentre{568, 320};
constexpr Vec2 kTitleAt{40, 604};
constexpr Vec2 kListAt{112, 80};
constexpr Size kListSize{912, 416};
constexpr float kListButtonsY = 550;
constexpr std::array<float, 3> kListButtonX{128, 292, 446};
constexpr std::array<float, 3> kListButtonScale{1, 6.0f / 7, 6.0f / 7};
constexpr std::uint8_t kOtherListOpacity = 178;
constexpr Vec2 kChannelAt{1104, 612};
constexpr Vec2 kTurnsAt{1104, 580};
constexpr float kCaptionY = 512;
constexpr Vec2 kStarsNoteAt{1110, 40};
constexpr float kBarY = 40;
constexpr Vec2 kMyRankAt{150, 40};

constexpr float kRowTextSize = 22;
constexpr float kCaptionSize = 19;
constexpr Color3B kYellow{255, 255, 0};
constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kCaptionColour{0, 255, 255};
constexpr std::uint8_t kButtonOffOpacity = 90;

// Where each column starts within a row, and how wide its text may grow.
constexpr std::array<float, Rank::kColumns> kColumnX{10,  48,  76,  106, 158, 194, 380,
                                                     460, 594, 652, 750, 794, 852};
// Zero marks the picture columns, which hold no label. The other widths stop short of the next
// column: the stars start at 158 and may take 32, ending at 190, before the company name at 194.
constexpr std::array<float, Rank::kColumns> kColumnWidth{38,  28, 30, 0, 32, 180, 74,
                                                         130, 54, 54, 0, 0,  0};
// Text columns top-left at this height in the row, the alliance logo 8 lower.
constexpr float kRowTop = Rank::kRowHeight - Rank::kRowOffset;
// The 48-high logo hangs from 52 and the 40-high alliance logo from 44, so both end at 4 above the
// row's bottom edge.
constexpr float kAllianceDrop = 8;
// With an offset of 4 and a logo of 48 this is 4 + 24 = 28, half the row height of 56, so text and
// logo share one middle line.
constexpr float kTextMiddle = Rank::kRowOffset + Rank::kLogoSize / 2;
constexpr float kAllianceSize = 40;

struct Caption {
  const char* text;
  int column;
};
// The score column has no entry here because its caption changes with the ranking; createLayout
// makes that label empty and updateView fills it.
constexpr Caption kCaptions[] = {
    {trNoop("Rank"), Rank::kPlace},        {trNoop("Company"), Rank::kCompany},
    {trNoop("Nickname"), Rank::kNickname}, {trNoop("Route"), Rank::kRoutes},
    {trNoop("Plane"), Rank::kPlanes},      {trNoop("View"), Rank::kViewButton},
    {trNoop("Mail"), Rank::kMailButton},
};
// A column caption may grow up to the next captioned column, less this gap, so that narrow
// columns' captions in long languages stay apart.
constexpr float kCaptionGap = 6;
// Takes the nearest captioned column to the right, or the list's right edge when there is none.
// The first caption may fill 194 - 10 - 6 = 178, since the arrow, change, logo and stars between
// have no caption; the mail caption gets 912 - 852 - 6 = 54. A column given a caption must also be
// listed in kCaptioned, or its left neighbour may run over it.
float captionRoom(int column) {
  constexpr int kCaptioned[] = {Rank::kPlace,      Rank::kCompany,   Rank::kNickname,
                                Rank::kScore,      Rank::kRoutes,    Rank::kPlanes,
                                Rank::kViewButton, Rank::kMailButton};
  float next = kListSize.width;
  for (int c : kCaptioned) {
    if (kColumnX[c] > kColumnX[column]) next = std::min(next, kColumnX[c]);
  }
  return next - kColumnX[column] - kCaptionGap;
}
// Both name tables are indexed by `list`, so their order must match the buttons and the rankings
// in Global.
constexpr const char* kListNames[3] = {trNoop("Value"), trNoop("Passenger"), trNoop("Cargo")};
constexpr const char* kScoreCaptions[3] = {trNoop("Value"), trNoop("Passenger #"), trNoop("Cargo")};

// The limit itself counts as unranked: 29999 passes, 30000 does not. Rows that fail are drawn
// blank.
bool ranked(std::int32_t rank) {
  return rank < Rank::kUnranked;
}

}  // namespace

// Values above kUnranked mean a newcomer and get no arrow. So 5 gives "▲" and "5", -3 gives "▼"
// and "3", 0 gives a blank arrow and " -", and 30001 gives a blank arrow and "N".
RankChangeText rankChangeText(std::int32_t c) {
  RankChangeText t;
  t.rise = c >= 1 && c <= Rank::kUnranked;
  t.arrow = t.rise ? "▲" : c < 0 ? "▼" : " ";
  if (c == 0) {
    t.number = " -";
  } else if (c > Rank::kUnranked) {
    t.number = "N";
  } else {
    // Widened before abs, because the lowest 32-bit value has no positive counterpart in 32 bits.
    t.number = fmt::sprintf("%d", std::abs(static_cast<std::int64_t>(c)));
  }
  return t;
}

std::string rankStarsText(std::int32_t stars) {
  if (stars < 1) return "";
  if (stars == 1) return "★";
  if (stars == 2) return "★★";
  return fmt::sprintf("★%d", stars);
}

// The company value keeps its 64 bits; the other two rankings are narrowed to 32, so a score
// beyond that range would not survive the cast.
std::string rankScoreText(int list, std::int64_t score) {
  if (list == 0) return CurrencyL(score);
  return Currency(static_cast<std::int32_t>(score));
}

bool Rank::init() {
  if (!CVTLayer::init()) return false;
  setTag(TAG_SCREEN_1);
  setModal(kTouchPriority);
  // Both frame sheets are loaded before any row is filled, since showLogo and the alliance logo
  // look their pictures up by frame name.
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo.plist");
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo_alliance.plist");
  createLayout();
  initScrollList();
  // This first call gives the list its row count and contents, so scrolling to the top comes after
  // it.
  updateView();
  scrollList->scrollToTop();
  return true;
}

// Places what stays fixed while the list scrolls. Labels whose text depends on the ranking or the
// player start empty and are kept as members for updateView to fill. Most x positions come from
// the list's own columns, so captions and the bar stay in line with the rows when a column moves.
void Rank::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Rank/ranking_bg.jpg", kCentre, this);
  addGlowLabel(tr("Leader Board"), kLabelFont, (18 - adjust) * 2, kTitleAt, Vec2(0, 0.5f), this);
  addLabel(fmt::sprintf(tr("Channel : %d"), global->channel), font, kCaptionSize + 2 - adjust,
           kChannelAt, Vec2(1, 0.5f), this);
  addLabel(fmt::sprintf(tr("Remaining Turn : %d"), global->endTurn - global->currentTurn), font,
           kCaptionSize + 2 - adjust, kTurnsAt, Vec2(1, 0.5f), this);
  for (const Caption& caption : kCaptions) {
    Label* label = addColorLabel(tr(caption.text), font, kCaptionSize - adjust,
                                 Vec2(kListAt.x + kColumnX[caption.column], kCaptionY),
                                 Vec2(0, 0.5f), kCaptionColour, this);
    fitLabelWidth(label, captionRoom(caption.column));
  }
  scoreCaption =
      addColorLabel("", font, kCaptionSize - adjust, Vec2(kListAt.x + kColumnX[kScore], kCaptionY),
                    Vec2(0, 0.5f), kCaptionColour, this);
  addColorLabel(tr("★ : Past Top10 Ranker"), font, kCaptionSize - adjust, kStarsNoteAt,
                Vec2(1, 0.5f), kYellow, this);

  Label* myRank = addGlowLabel(tr("My Rank"), font, 26 - adjust, kMyRankAt, Vec2(0, 0.5f), this);
  // Leaves a gap of 14 before the player's place: 112 + 158 - 14 - 150 = 106 is the room for this
  // caption, and longer translations are fitted into it.
  fitLabelWidth(myRank, kListAt.x + kColumnX[kStars] - 14 - kMyRankAt.x);
  auto barLabel = [&](int column, Color3B colour) {
    return addColorLabel("", kLabelFont, kRowTextSize + 2,
                         Vec2(kListAt.x + kColumnX[column], kBarY), Vec2(0, 0.5f), colour, this);
  };
  // The bar has its own arrangement: the place stands in the stars column, with the arrow 52 and
  // the change 74 to its right, and the company name takes the nickname column.
  myPlace = barLabel(kStars, kYellow);
  myArrow =
      addColorLabel("", kLabelFont, kRowTextSize, Vec2(kListAt.x + kColumnX[kStars] + 52, kBarY),
                    Vec2(0, 0.5f), kYellow, this);
  myChange =
      addColorLabel("", kLabelFont, kRowTextSize, Vec2(kListAt.x + kColumnX[kStars] + 74, kBarY),
                    Vec2(0, 0.5f), kYellow, this);
  myCompany = barLabel(kNickname, kWhite);
  myScore = barLabel(kScore, kWhite);
  myRoutes = barLabel(kRoutes, kWhite);
  myPlanes = barLabel(kPlanes, kWhite);

  menu = addMenu(this, kMenuPriority);
  for (int i = 0; i < 3; ++i) {
    listButtons[i] = addMenuItemImageLabel(
        fmt::sprintf("Image/Rank/rank_btn_%d.png", i),
        fmt::sprintf("Image/Rank/rank_btn_%d_dn.png", i), "",
        [this, i](Node* sender) {
          if (i == 0) Value(sender);
          if (i == 1) Passenger(sender);
          if (i == 2) Cargo(sender);
        },
        Vec2(kListButtonX[i], kListButtonsY), menu, kListButtonScale[i], kListButtonScale[i],
        tr(kListNames[i]), font, 21 - adjust);
    fitButtonLabel(listButtons[i], 14);
  }
  addBackButton(menu, &Hub::CloseRank);
}

// --- the list -------------------------------------------------------------------------------

std::shared_ptr<Node> Rank::makeRow(int slot) {
  auto row = Node::create();
  row->setContentSize(Size(kListSize.width, kRowHeight));
  RowSlot& s = slots[static_cast<std::size_t>(slot)];
  for (int column :
       {kPlace, kArrow, kChange, kStars, kCompany, kNickname, kScore, kRoutes, kPlanes}) {
    const bool yellow =
        column == kPlace || column == kArrow || column == kChange || column == kStars;
    // Text stands in the middle of the row, beside the logos that hang from its top.
    s.labels[column] =
        addColorLabel("", kLabelFont, kRowTextSize, Vec2(kColumnX[column], kTextMiddle),
                      Vec2(0, 0.5f), yellow ? kYellow : kWhite, row.get());
  }
  s.labels[kCompany]->setFontName(fontForLanguage(global->language));
  s.labels[kNickname]->setFontName(fontForLanguage(global->language));
  auto picture = [&](Sprite*& sprite, int column, float drop) {
    auto node = std::make_shared<Sprite>();
    node->setAnchorPoint(Vec2(0, 1));
    node->setPosition(Vec2(kColumnX[column], kRowTop - drop));
    sprite = node.get();
    row->addChild(node);
  };
  picture(s.logo, kLogo, 0);
  picture(s.allianceLogo, kAllianceLogo, kAllianceDrop);
  // The two buttons are plain sprites, not menu items. Their touches arrive through the list's tap
  // callback, and tapped works out which one was hit.
  s.viewButton = addImage("Image/Rank/rank_route_btn.png", Vec2(), row.get());
  s.mailButton = addImage("Image/Rank/rank_mail_btn.png", Vec2(), row.get());
  for (Sprite* button : {s.viewButton, s.mailButton}) button->setAnchorPoint(Vec2(0, 1));
  s.viewButton->setPosition(Vec2(kColumnX[kViewButton], kRowTop));
  s.mailButton->setPosition(Vec2(kColumnX[kMailButton], kRowTop));
  return row;
}

void Rank::initScrollList() {
  RecycledList::Layout layout;
  layout.viewSize = kListSize;
  layout.rowHeight = kRowHeight;
  // A view of 416 over rows of 56 touches at most nine rows at once, so with twelve slots two rows
  // in sight never share one. A taller view or lower rows would need this checked again.
  layout.pool = kRowSlots;
  layout.priority = kListPriority;
  layout.trailingRows = 1;
  // Row 14 is drawn in slot 14 % 12 = 2. slotOfRow uses the same remainder, and the two must agree
  // or a tap would read another row's slot.
  auto created = RecycledList::create(
      layout, [this](int slot) { return makeRow(slot); },
      [this](Node&, int row) { updateScrollListUnit(row % kRowSlots, row); });
  created->setPosition(kListAt);
  created->setOnTap([this](int row, Vec2 point) { tapped(row, point); });
  scrollList = created.get();
  scrollList->scrollView()->setTag(TAG_SCROLL_LIST);
  addChild(created);

  Node* container = scrollList->scrollView()->container();
  // The highlight and medals are children of the scrolled container, so they move with the rows,
  // and the negative order draws them behind the rows' text. Their anchor is the top left corner,
  // which placeOverlays relies on.
  auto overlay = [container](const std::string& file) {
    auto sprite = Sprite::create(file);
    sprite->setAnchorPoint(Vec2(0, 1));
    Sprite* raw = sprite.get();
    container->addChild(sprite, -1);
    return raw;
  };
  ownRowHighlight = overlay("Image/Rank/myranking.png");
  for (int i = 0; i < 3; ++i) medals[i] = overlay(fmt::sprintf("Image/Rank/rankicon%d.png", i + 1));
}

// Rows outside the table answer with entry 0, as do rows that no entry claims. The caller must
// first check that the row lies within the ranking's count, as updateScrollListUnit does.
int Rank::entryAtRow(int row) const {
  if (row < 0 || row >= static_cast<int>(kRankingEntries)) return 0;
  return entryOfRow_[static_cast<std::size_t>(row)];
}

// The row must not be negative, as its remainder would then index outside the array. The slot
// describes this row only while the row is among those currently drawn.
const Rank::RowSlot& Rank::slotOfRow(int row) const {
  return slots[static_cast<std::size_t>(row % kRowSlots)];
}

// A non-negative logoIndex names a frame in the loaded sheet; a negative one means a custom
// picture. The scales differ because a frame is taken as 50 across and a custom picture as 100,
// both ending at 48.
void Rank::showLogo(Sprite* logo, const RankEntry& entry, const std::string& company) {
  if (entry.logoIndex >= 0) {
    showFrame(logo, fmt::sprintf("logo_%d_s.png", entry.logoIndex), kLogoSize / 50);
    return;
  }
  // A custom logo from the cache, under the name the cache gives the company; a file that is
  // not there leaves the place empty.
  auto it = customLogos_.find(company);
  if (it == customLogos_.end()) {
    const Image picture = LogoCache::inWritableFolder().load(global->channel, company);
    // A missing picture is remembered as null, so the folder is read once per company name and not
    // on each refill while scrolling. A picture that arrives later is therefore not seen by this
    // screen.
    it = customLogos_.emplace(company, picture.empty() ? nullptr : Texture2D::fromImage(picture))
             .first;
  }
  logo->setVisible(it->second != nullptr);
  if (!it->second) return;
  logo->setTexture(it->second);
  // The sprite may still carry the rectangle of a sheet frame from an earlier row, so it is set to
  // the whole texture.
  logo->setTextureRect(Rect(Vec2(), it->second->contentSize()));
  logo->setScale(kLogoSize / 100);
}

// Slots are reused, so each path must set every node's state anew, or something of the previous
// row would show through. A row past the count, or with an unranked entry, is blanked, and its
// entry of -1 makes tapped and the button methods ignore it.
void Rank::updateScrollListUnit(int slot, int row) {
  RowSlot& s = slots[static_cast<std::size_t>(slot)];
  const Global& g = *global;
  // The count comes from Global and is held within the array's size before it bounds any index.
  const int n = std::clamp(g.rankingCounts[list], 0, static_cast<int>(kRankingEntries));
  const int e = row < n ? entryAtRow(row) : -1;
  const RankEntry* entry = e >= 0 ? &g.rankings[list][e] : nullptr;
  if (!entry || !ranked(entry->rank)) {
    for (Label* label : s.labels) {
      if (label) label->setString("");
    }
    for (Sprite* sprite : {s.logo, s.allianceLogo, s.viewButton, s.mailButton}) {
      sprite->setVisible(false);
    }
    s.entry = -1;
    s.buttonsEnabled = false;
    return;
  }
  s.entry = e;
  const std::string& company = g.rankingCompanyNames[list][e];
  showLogo(s.logo, *entry, company);
  s.labels[kPlace]->setString(fmt::sprintf("%d", entry->rank));
  const RankChangeText change = rankChangeText(entry->rankChange);
  s.labels[kArrow]->setString(change.arrow);
  s.labels[kArrow]->setColor(change.rise ? kRiseGreen : kFallRed);
  s.labels[kChange]->setString(change.number);
  s.labels[kStars]->setString(rankStarsText(entry->stars));
  s.labels[kStars]->setVisible(entry->stars >= 1);
  const int alliance = entry->allianceId >= 1 ? getAllianceArrayIndex(g, entry->allianceId) : -1;
  // An alliance the player's data does not hold shows no seal.
  if (alliance >= 0) {
    showFrame(s.allianceLogo,
              fmt::sprintf("logo_alliance_%d_s.png", g.alliances[alliance].logoIndex),
              kAllianceSize / 50);
  } else {
    s.allianceLogo->setVisible(false);
  }
  s.labels[kCompany]->setString(company);
  s.labels[kNickname]->setString(g.rankingNicknames[list][e]);
  s.labels[kScore]->setString(rankScoreText(list, entry->score));
  s.labels[kRoutes]->setString(fmt::sprintf("%d", entry->routesOperated));
  s.labels[kPlanes]->setString(fmt::sprintf("%d", entry->fleetSize));
  // Fitting follows the new text, because the width depends on it and the slot's last text may
  // have needed another scale.
  for (int column : {kStars, kCompany, kNickname, kScore}) {
    fitLabelWidth(s.labels[column], kColumnWidth[column]);
  }
  // The player's own row is recognised by its rank, not by name; its buttons stay in sight but are
  // dimmed and do not respond.
  s.buttonsEnabled = entry->rank != g.myRanks[list];
  for (Sprite* button : {s.viewButton, s.mailButton}) {
    button->setVisible(true);
    button->setOpacity(s.buttonsEnabled ? 255 : kButtonOffOpacity);
  }
}

void Rank::updateScrollList() {
  scrollList->refill();
}

// Everything that stands by the list's rows: the own row's highlight and the three medals.
void Rank::placeOverlays() {
  const Global& g = *global;
  const int n = std::clamp(g.rankingCounts[list], 0, static_cast<int>(kRankingEntries));
  const std::int32_t mine = g.myRanks[list];
  int ownRow = -1;
  for (int e = 0; e < n; ++e) {
    if (g.rankings[list][e].rank == mine) ownRow = g.rankings[list][e].row;
  }
  const bool shown = ownRow >= 0 && ownRow < n && mine >= 1 && mine <= 100;
  ownRowHighlight->setVisible(shown);
  if (shown) {
    // The sprite hangs from its top, so a row height is added to the row's lower left corner.
    ownRowHighlight->setPosition(scrollList->rowOrigin(ownRow) + Vec2(0, kRowHeight));
  }
  for (int i = 0; i < 3; ++i) {
    medals[i]->setVisible(i < n);
    // The disc of a medal stands behind the place written over it.
    medals[i]->setPosition(scrollList->rowOrigin(i) + Vec2(5, kTextMiddle + 17));
  }
}

// Redraws everything that depends on `list`. The bar's company name, figures, routes and planes
// come from the player's own state in Global, while the place and its change come from the ranking
// data.
void Rank::updateView() {
  const Global& g = *global;
  const std::int32_t mine = g.myRanks[list];
  if (mine <= kUnranked) {
    myPlace->setString(fmt::sprintf("%d", mine));
    const RankChangeText change = rankChangeText(g.myRankChanges[list]);
    myArrow->setString(change.arrow);
    myArrow->setColor(change.rise ? kRiseGreen : kFallRed);
    myChange->setString(change.number);
  } else {
    myPlace->setString(" -");
    myArrow->setString("");
    myChange->setString("");
  }
  myCompany->setString(g.companyNames[0]);
  fitLabelWidth(myCompany, kColumnX[kScore] - kColumnX[kNickname] - 8);
  myRoutes->setString(fmt::sprintf("%d", g.routeCount[0]));
  myPlanes->setString(fmt::sprintf("%d", g.planeCount[0]));
  const std::string scores[3] = {CurrencyL(g.companyValue[0]), Currency(g.passengerHistory[0]),
                                 Currency(g.cargoHistory[0])};
  myScore->setString(scores[list]);

  for (int i = 0; i < 3; ++i) listButtons[i]->setOpacity(i == list ? 255 : kOtherListOpacity);
  scoreCaption->setString(tr(kScoreCaptions[list]));
  fitLabelWidth(scoreCaption, captionRoom(kScore));

  // Rows are shown by each entry's display row; the first entry stands in for a missing one.
  const int n = std::clamp(g.rankingCounts[list], 0, static_cast<int>(kRankingEntries));
  entryOfRow_.fill(0);
  // Going backwards lets the lowest entry win when two claim one row: if entries 2 and 5 both name
  // row 4, entry 5 is written first and entry 2 replaces it.
  for (int e = n - 1; e >= 0; --e) {
    const std::int32_t row = g.rankings[list][e].row;
    if (row >= 0 && row < static_cast<int>(kRankingEntries)) entryOfRow_[row] = e;
  }
  // The count is settled before the overlays ask for row origins. The refill below runs even when
  // the count is unchanged, as another ranking of the same length still holds other companies.
  if (scrollList->rowCount() != n) scrollList->setRowCount(n);
  placeOverlays();
  updateScrollList();
}

void Rank::showList(int which) {
  list = which;
  updateView();
}

void Rank::Value(Node*) {
  showList(0);
}
void Rank::Passenger(Node*) {
  showList(1);
}
void Rank::Cargo(Node*) {
  showList(2);
}

// --- the row buttons ------------------------------------------------------------------------

void Rank::tapped(int row, Vec2 point) {
  if (row < 0 || row >= scrollList->rowCount()) return;
  const RowSlot& s = slotOfRow(row);
  if (s.entry < 0 || !s.buttonsEnabled) return;
  // Brings the touch from list coordinates into the row's own, where the button sprites have their
  // positions.
  const Vec2 local = point - scrollList->rowOrigin(row);
  if (buttonHit(s.viewButton, local)) viewRoute(row);
  if (buttonHit(s.mailButton, local)) sendMail(row);
}

// Hands the company over through Global: its name goes into place 1 and the view id is set before
// the hub is told to change, so the hub finds both ready.
void Rank::viewRoute(int row) {
  const RowSlot& s = slotOfRow(row);
  if (s.entry < 0) return;
  global->companyNames[1] = global->rankingCompanyNames[list][s.entry];
  global->viewId = VIEW_COMPETITOR;
  if (Hub* hub = runningHub()) hub->changeView();
}

// A mail to the owner of a row's company, through the one compose panel.
void Rank::sendMail(int row) {
  PlaySound_next_button();
  const RowSlot& s = slotOfRow(row);
  // A panel that is already open is left alone, so a second tap cannot replace a mail being
  // written.
  if (s.entry < 0 || composePanel_) return;
  if (SendMail* panel = SendMail::open(*this, composePanel_, kComposeZ))
    panel->setRecipient(global->rankingNicknames[list][s.entry], true);
}

int Rank::composeTouchPriority() const {
  return SendMail::kOverScreen;
}

// Sends nothing yet; it asks for confirmation, and the Yes handler goes on in CloseMessageYes.
void Rank::Send() {
  if (!composePanel_) return;
  global->messageYesHandler = [this] { CloseMessageYes(); };
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_SEND_MAIL);
}

void Rank::CloseSendMail() {
  SendMail::close(composePanel_);
}

void Rank::CloseMessageYes() {
  // The id is read before the box is closed, so closing cannot affect the check of which question
  // was answered.
  const int shown = global->messageId;
  showMessageVC(false, false);
  if (shown != MSG_CONFIRM_SEND_MAIL || !composePanel_) return;
  // A copy is kept in the member because the reply comes later, when the panel's text may have
  // changed. responseFromServer passes this same copy on.
  sending_ = composePanel_->outgoing();
  requestToServer(sending_.request(*global, kMailTag));
}

// Any other answer, the turn change's too, is a communication error; the panel stays open.
void Rank::responseFromServer(const std::string& reply) {
  if (requestTag != kMailTag) return;
  if (reply != OutgoingMail::kSuccess) {
    global->messageExtraText = bracketed(reply);
    showDelayMessageBox(BOX_ALERT, MSG_COMMUNICATION_ERROR);
    return;
  }
  SendMail::sent(composePanel_, sending_);
}

}  // namespace vantorra
