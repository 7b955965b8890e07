/*
 * Builds a modal panel that shows how one route has done lately, in three columns for profit,
 * occupancy and traffic. init() creates the empty labels and the graphs first and then calls
 * updateView(), which writes the figures, so the layout has to exist before a refresh. The route
 * is picked from the shared Global state, and the graph points travel through Global's
 * graphSeries, which fillSeries() overwrites. updateView() rewrites labels and marks but does not
 * refill the series.
 */
#include "routes/RouteTrend.h"

#include <fmt/printf.h>

#include <algorithm>

#include "company/GraphView.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "routes/RouteDetail.h"
#include "routes/RouteFigures.h"

namespace vantorra {
namespace {

constexpr Vec2 kBackgroundAt{568, 300};
constexpr Vec2 kTitleAt{568, 532};
constexpr Vec2 kBackAt{130, 522};
constexpr Size kGraphSize{292, 200};
constexpr std::array<float, 3> kColumnX{106, 406, 706};
constexpr float kGraphY = 140;
constexpr float kGraphCaptionY = 372;
constexpr float kFigureY = 470;
constexpr float kValueShift = 100;
constexpr float kMarkShift = 92;
constexpr float kClassY = 432;
constexpr float kClassStep = 96;
constexpr Color3B kBlack{0, 0, 0};

constexpr std::array<const char*, 3> kClassCaptions{"E:", "B:", "F:"};

// The route index is clamped to the table, so a negative currentRoute gives row 0 and one past the
// end gives the last row.
const RouteRecord& shownRoute(const Global& g) {
  const int index = std::clamp<int>(g.currentRoute, 0, static_cast<int>(kMaxRoutes) - 1);
  return g.routes[static_cast<std::size_t>(g.viewedCompany)][static_cast<std::size_t>(index)];
}

}  // namespace

bool RouteTrend::init() {
  if (!VTLayer::init()) return false;
  setOpacity(0);
  setTag(TAG_SCREEN_2);
  setModal(kTouchPriority);
  createLayout();
  updateView();
  return true;
}

// The record keeps the latest turn at index 0, so the order is turned round on the way: with five
// points, i = 0 goes to point 4 and i = 4 to point 0.
void RouteTrend::fillSeries() {
  Global& g = *global;
  const RouteRecord& r = shownRoute(g);
  for (int i = 0; i < kPoints; ++i) {
    const auto point = static_cast<std::size_t>(kPoints - 1 - i);
    g.graphSeries[0][point] = r.recentProfits[static_cast<std::size_t>(i)];
    g.graphSeries[1][point] = r.recentOccupancy[static_cast<std::size_t>(i)];
    g.graphSeries[2][point] = r.recentPassengers[static_cast<std::size_t>(i)];
  }
}

GraphView* RouteTrend::addGraph(int series, Color3B colour, std::int64_t maximum, Vec2 at) {
  GraphStyle style;
  style.firstSeries = series;
  style.seriesCount = 1;
  style.lineColour = colour;
  style.lineWidth = 4;
  style.axisWidth = 2;
  style.pointCount = kPoints;
  style.tickInterval = 1;
  style.xCaption = tr("Month");
  style.yCaption = std::string();
  style.fixedMaximum = maximum;
  // The qualified name is needed because, inside the class, the member addGraph hides the free
  // function.
  return vantorra::addGraph(style, this, kGraphSize, at);
}

void RouteTrend::createLayout() {
  const Global& g = *global;
  const std::string font = fontForLanguage(g.language);
  const float adjust = static_cast<float>(g.fontSizeAdjust);
  addImage("Image/Background/pop_report_bg.png", kBackgroundAt, this);
  addGlowLabel(tr("Route Revenue Status"), font, 32 - 2 * adjust, kTitleAt, Vec2(0.5f, 0.5f), this);
  const std::array<std::string, kFigureCount> figureCaptions{tr("Profit:"), tr("Occupancy:"), ""};
  for (std::size_t k = 0; k < kFigureCount; ++k) {
    const float x = kColumnX[k];
    captions[k] =
        addLabel(figureCaptions[k], font, 22 - adjust, Vec2(x, kFigureY), Vec2(0, 0.5f), this);
    values[k] =
        addLabel("", font, 22 - adjust, Vec2(x + kValueShift, kFigureY), Vec2(0, 0.5f), this);
    values[k]->setColor(kRouteYellow);
    // In the first column the caption starts at x 106, the value at 206 and this mark at 106 + 100
    // + 92 = 298.
    marks[k] = addLabel("", font, 18 - adjust, Vec2(x + kValueShift + kMarkShift, kFigureY),
                        Vec2(0, 0.5f), this);
  }
  // The class figures share the occupancy column, starting at x 406, 502 and 598, each value 28 to
  // the right of its caption.
  for (std::size_t c = 0; c < 3; ++c) {
    const float x = kColumnX[1] + kClassStep * static_cast<float>(c);
    classCaptions[c] =
        addLabel(kClassCaptions[c], font, 20 - adjust, Vec2(x, kClassY), Vec2(0, 0.5f), this);
    classValues[c] = addLabel("", font, 20 - adjust, Vec2(x + 28, kClassY), Vec2(0, 0.5f), this);
  }
  const std::array<std::string, kFigureCount> graphCaptions{tr("Profit"), tr("Occupancy"), ""};
  for (std::size_t k = 0; k < kFigureCount; ++k) {
    Label* caption = addColorLabel(graphCaptions[k], font, 22 - adjust,
                                   Vec2(kColumnX[k] + kGraphSize.width / 2, kGraphCaptionY),
                                   Vec2(0.5f, 0.5f), kBlack, this);
    // This caption is kept because updateView() switches its wording between passengers and cargo.
    if (k == kTraffic) trafficGraphCaption = caption;
  }

  // The graphs refer to the shared series by number, so the data is put there before they are
  // created.
  fillSeries();
  graphs[kProfit] = addGraph(0, kRouteYellow, 0, Vec2(kColumnX[0], kGraphY));
  // Occupancy is a percentage, hence the maximum of 100; the other two graphs pass 0.
  graphs[kOccupancy] = addGraph(1, kRouteCyan, 100, Vec2(kColumnX[1], kGraphY));
  graphs[kTraffic] = addGraph(2, kRouteRise, 0, Vec2(kColumnX[2], kGraphY));

  menu_ = addMenu(this, kMenuPriority, 2);
  addMenuItemImage(
      "Image/Button/back0_btn.png", "Image/Button/back0_btn_dn.png", "",
      [this](Node*) {
        // The panel does not remove itself: its parent closes it, and under a parent of another
        // type the button does nothing.
        if (auto* detail = dynamic_cast<RouteDetail*>(parent())) detail->CloseRouteTrend();
      },
      kBackAt, menu_);
}

void RouteTrend::updateView() {
  const Global& g = *global;
  const RouteRecord& r = shownRoute(g);
  const bool passenger = r.classify == 0;
  values[kProfit]->setString(SignCurrencyDollor(r.recentProfits[0]) + "K");
  values[kOccupancy]->setString(fmt::sprintf("%d%%", r.recentOccupancy[0]));
  values[kTraffic]->setString(Currency(r.recentPassengers[0]));
  captions[kTraffic]->setString(passenger ? tr("Passenger :") : tr("Cargo:"));
  trafficGraphCaption->setString(passenger ? trc("route list", "Passenger")
                                           : trc("route list", "Cargo"));
  // Index 0 is the last turn and index 1 the turn before, so each mark compares those two.
  showChange(marks[kProfit], r.recentProfits[0], r.recentProfits[1], true);
  showChange(marks[kOccupancy], r.recentOccupancy[0], r.recentOccupancy[1], true);
  showChange(marks[kTraffic], r.recentPassengers[0], r.recentPassengers[1], true);
  for (std::size_t c = 0; c < 3; ++c) {
    // A cargo route hides the class figures, and a passenger route shows those whose
    // routeClassOffered entry is 1.
    const bool shown = passenger && g.routeClassOffered[c] == 1;
    classCaptions[c]->setVisible(shown);
    classValues[c]->setVisible(shown);
    classValues[c]->setString(fmt::sprintf("%d%%", r.classOccupancy[c]));
  }
}

}  // namespace vantorra
