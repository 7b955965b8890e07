/*
 * Plays a timed closing show and then rolls the company's routes over changing skies.
 * startTimeline sets off the opening actions together, each with its own delay; the end of the
 * bonus picture's slide starts a chain of one-shot timers that sweeps the stage, brings in the
 * bars and sets up the route list. From then on a repeating timer, TimerFired, moves the list,
 * while a fixed set of labels is reused for the rows in view. The steps depend on their order,
 * since later ones reuse nodes the earlier ones have cleared away.
 */
#include "main/EndingVC.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>

#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/Hub.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/FadeTo.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MoveTo.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace vantorra {
namespace {

constexpr float kScreenWidth = 1136;
constexpr float kScreenHeight = 640;
constexpr float F = EndingVC::kLayoutFactor;

// Where things stand, in design points.
constexpr Vec2 kCentre{568, 320};
constexpr Vec2 kCharacterAt{260, 228};
constexpr Vec2 kStarAt{512, 322};
constexpr Vec2 kNameAt{674, 322};
constexpr float kNameWidth = 280;
constexpr Vec2 kValueAt{674, 252};
constexpr Vec2 kCashAt{674, 178};
constexpr float kFigureSize = 40;
constexpr Color3B kValueColour{0, 255, 252};
constexpr Vec2 kRankAt{826, 110};
constexpr float kRankSize = 38;
constexpr Vec2 kBonusPictureAt{526, 76};
constexpr Vec2 kBonusLabelAt{642, 76};
constexpr float kBonusSize = 40;
constexpr Vec2 kTopBarAt{568, 602};
constexpr Vec2 kBottomBarAt{568, 16};
constexpr Vec2 kExitAt{1098, 602};
constexpr Vec2 kListAt{268, 0};
constexpr Size kListSize{600, 600};
constexpr float kListMiddle = 300;
constexpr float kRowTextSize = 24;
constexpr float kRowsTop = 160;
constexpr float kThanksY = F * 200;
constexpr float kLogoY = F * 150;
constexpr float kThanksSize = 44;
constexpr float kThanksMargin = 24;
constexpr Color3B kThanksColour{255, 230, 0};

// The timeline, in seconds from the start.
constexpr float kBackgroundIn = 2.0f;
constexpr float kCharacterIn = 3.0f;
constexpr float kFiguresIn[] = {5.0f, 5.1f, 5.2f};
constexpr float kFiguresX = 688;
constexpr float kRankIn = 8.0f;
constexpr float kRankStartScale = 20;
constexpr float kStarIn = 10.0f;
constexpr float kStarFromX = 1256;
constexpr float kStarX = 528;
// With a bonus the roll starts 12 + 0.5 + 3 + 0.8 + 0.2 + 0.6 + 1 = 18.1 seconds in; without one
// it starts 2 seconds earlier.
constexpr float kBonusInRanked = 12.0f;
constexpr float kBonusInUnranked = 10.0f;
constexpr float kBonusY = 320 - F * 120;
constexpr float kFade = 0.5f;
constexpr float kSlide = 0.5f;
constexpr float kRankLanding = 0.4f;
constexpr float kPlaneHold = 3.0f;
constexpr float kPlaneFlight = 0.7f;
// Longer than kPlaneFlight, so the fade-outs of 0.7 seconds are over before
// PlaneEndAnimationDidStop1 makes some of the same nodes opaque again.
constexpr float kAfterFlight = 0.8f;
constexpr float kBeforeBars = 0.2f;
constexpr float kAfterBars = 0.6f;
constexpr float kBeforeRolling = 1.0f;
// Where the top bar's pieces stand once the show has swept the figures away.
constexpr float kBarRankX = 368;
constexpr float kBarStarX = 452;
constexpr float kBarNameX = 620;

// Ranks up to these earn a star, and a bonus.
constexpr int kStarRanks = 10;
// Must agree with the last step in rankBonus: startTimeline decides by this number whether to show
// the bonus, while its text comes from rankBonus.
constexpr int kBonusRanks = 50;
// Ranks from this on are no rank at all.
constexpr int kUnranked = 30000;

constexpr char kTimerKey[] = "TimerFired";
constexpr char kTimerOnKey[] = "TimerOn";

// Drawing order: the stage, the list, the bars and what they carry.
constexpr int kListZ = 1;
constexpr int kBarsZ = 2;
constexpr int kOnBarsZ = 3;

float heightOf(Node* node) {
  return node->contentSize().height * node->scaleY();
}

float widthOf(Node* node) {
  return node->contentSize().width * node->scaleX();
}

std::string skyFile(int number) {
  return fmt::sprintf("Image/Ending/ending_bg%d.png", number);
}

}  // namespace

int rankBonus(int rank) {
  struct Step {
    int lastRank;
    int bonus;
  };
  // The steps must stay in rising order of rank, as the first one that reaches the rank wins: rank
  // 1 gets 1000, ranks 2 and 3 get 500, rank 11 falls through to 200, and rank 51 gets 0.
  constexpr Step kSteps[] = {{1, 1000}, {3, 500}, {10, 300}, {20, 200}, {50, 100}};
  if (rank < 1) return 0;
  for (const Step& step : kSteps) {
    if (rank <= step.lastRank) return step.bonus;
  }
  return 0;
}

std::string endingBonusText(int rank, int divisor) {
  const int bonus = rankBonus(rank);
  if (bonus == 0) return "";
  // The server never sends less than 1; a division by nothing shows the whole bonus.
  return fmt::sprintf("X %d", bonus / std::max(divisor, 1));
}

std::string endingRankText(int rank) {
  return rank >= 1 && rank < kUnranked ? fmt::sprintf("%d", rank) : std::string("-");
}

// Writes one line for a route of company 0: its two cities, then its first plane's model and how
// many more planes fly it. row must be a valid route index, as it is not checked here. City
// numbers out of range give an empty name.
std::string endingRouteText(const Global& g, int row) {
  const RouteRecord& route = g.routes[0][row];
  auto cityName = [&g](int city) -> std::string {
    return city >= 0 && city < static_cast<int>(kCityCount) ? g.cityNames[city] : std::string();
  };
  std::string planes;
  if (route.planeIds[0] < 1) {
    planes = tr("No plane");
  } else {
    const int count = std::clamp(g.planeCount[0], 0, static_cast<int>(kMaxPlanes));
    // planes stays empty when no plane has this id or when its model is out of range.
    for (int i = 0; i < count; ++i) {
      const PlaneRecord& plane = g.planes[0][i];
      if (plane.id != route.planeIds[0]) continue;
      if (plane.model >= 0 && plane.model < static_cast<int>(kModelCount))
        planes = g.aircraftModelNames[plane.model];
      break;
    }
    if (route.planeIds[1] > 0) {
      // Counts the filled slots after the first, so ids 7, 9, 12 and then zeros put "+2" behind
      // the model name.
      const int more =
          static_cast<int>(std::count_if(route.planeIds.begin() + 1, route.planeIds.end(),
                                         [](std::int32_t id) { return id >= 1; }));
      planes = fmt::sprintf("%s +%d", planes, more);
    }
  }
  return fmt::sprintf("  %s - %s   [%s]", cityName(route.city0), cityName(route.city1), planes);
}

bool EndingVC::init() {
  if (!VTLayer::init()) return false;
  setModal(kTouchPriority);
  createLayout();
  startTimeline();
  return true;
}

void EndingVC::createLayout() {
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  background = addImage(skyFile(0), kCentre, this);
  character = addImage("Image/Ending/character.png", kCharacterAt, this);
  star = addImage("Image/Ending/star.png", kStarAt, this);

  // The three figures start one screen width to the right, the name at 674 + 1136 = 1810, so they
  // are out of sight without being transparent until startTimeline slides them in.
  const Vec2 offstage(kScreenWidth, 0);
  companyNameLabel = addLabel(global->companyNames[0], kLabelFont, kFigureSize - adjust,
                              kNameAt + offstage, Vec2(0, 0.5f), this);
  fitLabelWidth(companyNameLabel, kNameWidth);
  companyValueLabel =
      addColorLabel(SignCurrencyLDollor(global->companyValue[0]), kLabelFont, kFigureSize - adjust,
                    kValueAt + offstage, Vec2(0, 0.5f), kValueColour, this);
  cashLabel = addLabel(SignCurrencyLDollor(global->cash), kLabelFont, kFigureSize - adjust,
                       kCashAt + offstage, Vec2(0, 0.5f), this);

  rankPicture = addImage("Image/Ending/rank.png", kRankAt, this);
  rankLabel = addLabel(endingRankText(rank()), kLabelFont, kRankSize - adjust, kRankAt, this);
  bonusPicture = addImage("Image/Ending/bonus.png", kBonusPictureAt, this);
  bonusLabel = addLabel(endingBonusText(rank(), global->endingBonusDivisor), kLabelFont,
                        kBonusSize - adjust, kBonusLabelAt, Vec2(0, 0.5f), this);
  airplane = addImage("Image/Ending/airplane.png", kCentre, this);

  auto list = CustomScrollView::create(kListPriority);
  list->setViewSize(kListSize);
  list->setPosition(kListAt);
  list->setDirection(ScrollDirection::kVertical);
  list->setVisible(false);
  // Connected before the rows exist, so the functions it leads to check for a missing container
  // and missing labels.
  list->setOnScroll([this](ScrollView* view) { scrollViewDidScroll(view); });
  routeList = list.get();
  addChild(list);

  topBar = addImage("Image/Ending/bar_top.png", kTopBarAt, this);
  bottomBar = addImage("Image/Ending/bar_bottom.png", kBottomBarAt, this);
  menu_ = addMenu(this, kMenuPriority);
  const char* exit = "Image/Ending/ending_exit_btn.png";
  exitButton = addMenuItemImage(
      exit, exit,
      [this](Node*) {
        Hub* hub = dynamic_cast<Hub*>(parent());
        if (!hub) hub = runningHub();
        if (hub) hub->CloseEnding();
      },
      kExitAt, menu_);

  // These nodes start transparent and wait for their turn in the show. The three figures are not
  // among them because they wait off screen instead.
  for (Node* node : std::initializer_list<Node*>{background, character, star, rankPicture,
                                                 rankLabel, bonusPicture, bonusLabel, airplane,
                                                 topBar, bottomBar, exitButton}) {
    node->setOpacity(0);
  }
  // The rows roll under the bars, and the bars carry the rank, the star and the name.
  reorderChild(routeList, kListZ);
  reorderChild(topBar, kBarsZ);
  reorderChild(bottomBar, kBarsZ);
  for (Node* node :
       std::initializer_list<Node*>{star, rankPicture, rankLabel, companyNameLabel, airplane}) {
    reorderChild(node, kOnBarsZ);
  }
  reorderChild(menu_, kOnBarsZ);
}

int EndingVC::rank() const {
  return global->myRanks[0];
}

// --- the show ------------------------------------------------------------------------------

void EndingVC::startTimeline() {
  background->runAction(Sequence::create(DelayTime::create(kBackgroundIn), FadeIn::create(kFade)));
  character->runAction(Sequence::create(DelayTime::create(kCharacterIn), FadeIn::create(kFade)));
  Label* figures[] = {companyNameLabel, companyValueLabel, cashLabel};
  for (int i = 0; i < 3; ++i) {
    Vec2 place(kFiguresX, figures[i]->position().y);
    figures[i]->runAction(
        Sequence::create(DelayTime::create(kFiguresIn[i]), MoveTo::create(kSlide, place)));
  }
  for (Node* node : std::initializer_list<Node*>{rankPicture, rankLabel}) {
    node->setScale(kRankStartScale);
    node->runAction(Sequence::create(
        DelayTime::create(kRankIn),
        Spawn::create(ScaleTo::create(kRankLanding, 1), FadeIn::create(kRankLanding))));
  }
  const int r = rank();
  const bool starred = r >= 1 && r <= kStarRanks;
  const bool bonus = r >= 1 && r <= kBonusRanks;
  if (starred) {
    star->runAction(Sequence::create(DelayTime::create(kStarIn), CallFunc::create([this] {
                                       star->setOpacity(255);
                                       star->setPosition(kStarFromX, kStarAt.y);
                                     }),
                                     MoveTo::create(kSlide, Vec2(kStarX, kStarAt.y))));
  }
  // Without a bonus the pictures rise all the same, unseen, and the show goes on.
  const float bonusIn = bonus ? kBonusInRanked : kBonusInUnranked;
  for (Node* node : std::initializer_list<Node*>{bonusPicture, bonusLabel}) {
    node->setPosition(node->position().x, -heightOf(node) / 2);
  }
  bonusLabel->runAction(Sequence::create(DelayTime::create(bonusIn),
                                         MoveTo::create(kSlide, Vec2(kBonusLabelAt.x, kBonusY))));
  // Only the picture's sequence carries callbacks: the first shows both nodes if there is a bonus,
  // the last leads on to the plane. It has to run to its end for the show to continue.
  bonusPicture->runAction(
      Sequence::create(DelayTime::create(bonusIn), CallFunc::create([this, bonus] {
                         if (!bonus) return;
                         bonusPicture->setOpacity(255);
                         bonusLabel->setOpacity(255);
                       }),
                       MoveTo::create(kSlide, Vec2(kBonusPictureAt.x, kBonusY)),
                       CallFunc::create([this] { BonusEndAnimationDidStop1(); })));
}

void EndingVC::BonusEndAnimationDidStop1() {
  airplane->setOpacity(255);
  airplane->setPosition(-widthOf(airplane) / 2, kCentre.y);
  scheduleOnce(
      "BonusEndAnimationDidStop2", [this](float) { BonusEndAnimationDidStop2(); }, kPlaneHold);
}

void EndingVC::BonusEndAnimationDidStop2() {
  airplane->runAction(
      MoveTo::create(kPlaneFlight, Vec2(kScreenWidth + widthOf(airplane) / 2, kCentre.y)));
  for (Node* node : std::initializer_list<Node*>{background, character, star, companyNameLabel,
                                                 companyValueLabel, cashLabel, rankPicture,
                                                 rankLabel, bonusPicture, bonusLabel}) {
    node->runAction(FadeOut::create(kPlaneFlight));
  }
  scheduleOnce(
      "PlaneEndAnimationDidStop1", [this](float) { PlaneEndAnimationDidStop1(); }, kAfterFlight);
}

// Sets the bars and their pieces just outside the screen for the slide in; the upper ones stand
// with their lower edge at y 640. The rank, name and star nodes of the opening are used again
// here, at new places.
void EndingVC::PlaneEndAnimationDidStop1() {
  auto above = [](Node* node, float x) {
    node->setPosition(x, kScreenHeight + heightOf(node) / 2);
    node->setOpacity(255);
  };
  above(topBar, kTopBarAt.x);
  bottomBar->setPosition(kBottomBarAt.x, -heightOf(bottomBar) / 2);
  bottomBar->setOpacity(255);
  above(rankPicture, kBarRankX);
  above(rankLabel, kBarRankX);
  above(companyNameLabel, kBarNameX);
  above(star, kBarStarX);
  // The star has just been made opaque with the others, so for ranks outside 1 to 10 it is hidden
  // again. It still slides in, unseen.
  if (rank() < 1 || rank() > kStarRanks) star->setOpacity(0);
  above(exitButton, kExitAt.x);
  scheduleOnce(
      "PlaneEndAnimationDidStop2", [this](float) { PlaneEndAnimationDidStop2(); }, kBeforeBars);
}

void EndingVC::PlaneEndAnimationDidStop2() {
  // Both bars go 2 points past the screen's edge: a top bar 60 high would rest with its centre at
  // 612 and its upper edge at 642.
  topBar->runAction(
      MoveTo::create(kSlide, Vec2(topBar->position().x, kScreenHeight - heightOf(topBar) / 2 + 2)));
  bottomBar->runAction(
      MoveTo::create(kSlide, Vec2(bottomBar->position().x, heightOf(bottomBar) / 2 - 2)));
  for (Node* node : std::initializer_list<Node*>{rankPicture, companyNameLabel, star, exitButton}) {
    node->runAction(
        MoveTo::create(kSlide, Vec2(node->position().x, kScreenHeight - heightOf(node) / 2)));
  }
  // The rank stays on its laurel's plate.
  rankLabel->runAction(MoveTo::create(
      kSlide, Vec2(rankLabel->position().x, kScreenHeight - heightOf(rankPicture) / 2)));
  scheduleOnce(
      "StartScrollAnimationDidStop", [this](float) { StartScrollAnimationDidStop(); }, kAfterBars);
}

void EndingVC::StartScrollAnimationDidStop() {
  routeList->setVisible(true);
  skyNumber = 1;
  showSky(skyNumber);
  // An action still running on the background could go on changing its opacity, so its actions are
  // stopped before it is made opaque.
  background->stopAllActions();
  background->setOpacity(255);
  // Has to come before the offset is set, which needs the contentHeight worked out here.
  initScrollList();
  // The content starts just below the view and rolls up into it.
  routeList->setContentOffset(Vec2(0, -contentHeight));
  scheduleOnce(
      kTimerOnKey, [this](float) { TimerOn(); }, kBeforeRolling);
}

void EndingVC::TimerOn() {
  schedule(
      kTimerKey, [this](float) { TimerFired(); }, kTimerSeconds);
}

void EndingVC::TimerOff() {
  unschedule(kTimerKey);
  // An exit before the roll begins must not see it start while the screen goes.
  unschedule(kTimerOnKey);
}

// False during the second of waiting before the roll, when only kTimerOnKey is scheduled.
bool EndingVC::timerRunning() const {
  return isScheduled(kTimerKey);
}

void EndingVC::TimerFired() {
  Vec2 offset = routeList->contentOffset();
  const bool rolling = offset.y < 0;
  if (rolling) {
    // The offset climbs from -contentHeight to 0, and the min stops it exactly there, whatever the
    // step. At 0 the content's lower end, with the thanks and the logo, stands in the view.
    offset.y = std::min(offset.y + kScrollStep * scrollSpeed, 0.0f);
    showSky(skyNumber);
  } else {
    showSky(kFinalSky);
  }
  // The sky changes every kTicksPerSky + 1 ticks, since the count must exceed the limit. The
  // numbers run from 1 to kSkyCount and then back to 1; picture 0 belongs to the opening.
  if (++tickCount > kTicksPerSky) {
    tickCount = 0;
    skyNumber = skyNumber % kSkyCount + 1;
  }
  // Once the roll has ended the list is the player's to move.
  if (rolling) routeList->setContentOffset(offset);
  updateScrollList();
  drawScrollList();
}

void EndingVC::showSky(int number) {
  auto texture = Director::instance().textureCache().addImage(skyFile(number));
  // TimerFired asks for a sky on each tick, so this leaves early when that sky is already up. The
  // rectangle is set anew to the new picture's size.
  if (!texture || background->texture() == texture) return;
  background->setTexture(texture);
  background->setTextureRect(Rect(Vec2(), texture->contentSize()));
}

// --- the route list ------------------------------------------------------------------------

void EndingVC::initScrollList() {
  rowCount = std::clamp(global->routeCount[0], 0, static_cast<int>(kMaxRoutes));
  for (int i = 0; i < rowCount; ++i) global->listOrder[i] = i;
  // Rows are laid from y contentOffset + 160 downwards. After rowCount rows, about F * 500 + 160
  // is left below them, which holds the thanks at F * 200 and the logo at F * 150.
  contentOffset = std::floor(kRowHeight * rowCount + F * 500);
  auto container = Node::create();
  Node* content = container.get();

  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  Sprite* header = addImage("Image/Ending/route_list.png", Vec2(), content);
  const float rowsTop = contentOffset + kRowsTop;
  header->setPosition(kListMiddle, rowsTop + heightOf(header) / 2);
  contentHeight = rowsTop + heightOf(header);
  content->setContentSize(Size(kListSize.width, contentHeight));
  Label* thanks =
      addColorLabel(tr("Thanks for playing"), font, kThanksSize - adjust,
                    Vec2(kListMiddle, kThanksY), Vec2(0.5f, 0.5f), kThanksColour, content);
  fitLabelWidth(thanks, kListSize.width - 2 * kThanksMargin);
  addImage("Image/Ending/qmr_logo.png", Vec2(kListMiddle, kLogoY), content);
  for (Label*& label : rowLabels) {
    label = addSizeLabel("", font, kRowTextSize - adjust, Vec2(), Size(kListSize.width, kRowHeight),
                         TextAlignment::kCenter, VerticalAlignment::kCenter, content);
    label->setAnchorPoint(Vec2(0, 1));
    // Tag 0 marks a label that has no row yet; drawScrollList passes over it.
    label->setTag(0);
  }
  routeList->setContainer(std::move(container));
  firstRow = 0;
  for (int row = 0; row < kRowLabels; ++row) updateScrollListUnit(row);
  drawScrollList();
}

// Binds a row to the label at row % kRowLabels, so kRowLabels rows in succession get different
// labels. The tag keeps the row number: row 7 is stored as 160, and 160 / 20 - 1 gives 7 back.
// Rows past the last route get empty text.
void EndingVC::updateScrollListUnit(int row) {
  Label* label = rowLabels[row % kRowLabels];
  label->setTag((row + 1) * 20);
  label->setString(row < rowCount ? endingRouteText(*global, row) : std::string());
}

void EndingVC::updateScrollList() {
  if (!routeList->container()) return;
  // The row at the view's top, from the part of the content the view shows; the labels hold a
  // few rows above it and the rest below.
  const float viewTop = kListSize.height - routeList->contentOffset().y;
  // Rows count downwards while y counts upwards, so the view's top is subtracted from the rows'
  // top. If the rows began at 1660, the view's top were at 1400 and a row were 40 high, 260 / 40 =
  // 6.5 would make row 6 the top one and firstRow 4.
  const int topRow =
      static_cast<int>(std::floor((contentOffset + kRowsTop - viewTop) / kRowHeight));
  // The last window of labels ends at the last route; with fewer routes than labels this is 0 and
  // the window stays at the first row.
  const int lastFirst = std::max(rowCount - kRowLabels, 0);
  firstRow = std::clamp(topRow - 2, 0, lastFirst);
  for (int row = firstRow; row < firstRow + kRowLabels; ++row) {
    // A label is rewritten only when its tag names another row, which spares building the route's
    // text on each tick.
    if (rowLabels[row % kRowLabels]->tag() != (row + 1) * 20) updateScrollListUnit(row);
  }
}

void EndingVC::drawScrollList() {
  for (Label* label : rowLabels) {
    if (!label || label->tag() <= 0) continue;
    const int row = label->tag() / 20 - 1;
    label->setPosition(0, contentOffset - kRowHeight * static_cast<float>(row) + kRowsTop);
  }
}

void EndingVC::scrollViewDidScroll(ScrollView*) {
  updateScrollList();
  drawScrollList();
}

}  // namespace vantorra
