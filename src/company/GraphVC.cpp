/*
 * Shows one company history as a line graph over the report. The kind chosen in Global selects
 * both the title and the history copied into the shared graph buffer; the graph then draws from
 * that buffer, so the copy has to come first. Closing goes through the parent report.
 */
#include "company/GraphVC.h"

#include <span>

#include "company/GraphView.h"
#include "company/Report.h"
#include "core/rules/Arithmetic.h"
#include "core/rules/GraphScale.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "engine/Label.h"
#include "engine/Menu.h"

namespace vantorra {
namespace {

constexpr Vec2 kBackgroundAt{568, 302};
constexpr Vec2 kTitleAt{292, 512};
constexpr Vec2 kBackAt{240, 92};
constexpr Vec2 kGraphAt{188, 70};
constexpr Size kGraphSize{700, 400};

constexpr const char* kTitles[] = {trNoop("Company Value"), trNoop("Passenger"), trNoop("Cargo"),
                                   trNoop("World Traveler"), trNoop("Fuel Price")};

}  // namespace

int fillHistorySeries(Global& g, int kind) {
  GraphSeries& s = g.graphSeries[0];
  for (std::size_t i = 0; i < kHistoryMonths; ++i) {
    // Histories hold the newest month at index 0 and the graph wants the oldest first, so with 60
    // months i = 0 reads index 59 and i = 59 reads index 0.
    const std::size_t back = kHistoryMonths - 1 - i;
    switch (kind) {
      case 0:
        // Widened before the multiplication, so that large values do not overflow 32 bits.
        s[i] = std::int64_t{g.companyValueHistory[back]} * 1000;
        break;
      case 1:
        s[i] = g.passengerHistory[back];
        break;
      case 2:
        s[i] = g.cargoHistory[back];
        break;
      case 3:
        // The series holds whole numbers, so the fraction is dropped: 104.7 is drawn as 104.
        s[i] = truncateToInt(static_cast<double>(g.travelerIndexHistory[back]));
        break;
      default:
        s[i] = truncateToInt(static_cast<double>(g.fuelPriceHistory[back]));
        break;
    }
  }
  return dropLeadingEmptyMonths(g.graphSeries);
}

bool GraphVC::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SCREEN_2);
  setModal(kTouchPriority);
  createLayout();
  return true;
}

void GraphVC::createLayout() {
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/graph_bg.png", kBackgroundAt, this);
  // A kind out of range falls back to the nearest title, so -1 shows company value and 9 the fuel
  // price.
  const int kind = std::clamp(global->graphKind, 0, static_cast<int>(std::size(kTitles)) - 1);
  // Must run before addGraph, which draws at once from the buffer and needs this count of months
  // left.
  const int points = fillHistorySeries(*global, kind);
  title = addGlowLabel(tr(kTitles[kind]), fontForLanguage(global->language), 32 - adjust, kTitleAt,
                       Vec2(0, 0.5f), this);

  GraphStyle style;
  style.lineColour = {255, 255, 0};
  style.lineWidth = 4;
  style.axisWidth = 4;
  style.pointCount = points;
  style.tickInterval = 6;
  style.xCaption = tr("Month");
  style.yCaption = std::string();
  graph = addGraph(style, this, kGraphSize, kGraphAt);

  menu = addMenu(this, kMenuPriority);
  addMenuItemImage(
      "Image/Button/back0_btn.png", "Image/Button/back0_btn_dn.png",
      [this](Node* sender) {
        if (auto* report = dynamic_cast<Report*>(parent())) report->CloseGraph(sender);
      },
      kBackAt, menu);
}

}  // namespace vantorra
