/*
 * Shows the player's company figures on one page and opens the financial statement or one of five
 * graphs over it. Fixed tables place the headings, rows and buttons; createLayout turns them into
 * nodes, and updateView writes the figures from Global and from `figures`, which init works out
 * beforehand. The statement and the graphs follow one pattern: load the child screen, then show it
 * with 1, and later close it by showing it with 0. The chosen graph is passed through Global.
 */
#include "company/Report.h"

#include <fmt/printf.h>

#include "company/CompanyWidgets.h"
#include "company/Financial.h"
#include "company/GraphVC.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"

namespace vantorra {
namespace {

constexpr Vec2 kCentre{568, 320};
constexpr Vec2 kTitleAt{40, 546};
constexpr Vec2 kFinancialAt{1000, 546};
constexpr float kFinancialCaptionSize = 22;
constexpr float kGraphCaptionSize = 19;
constexpr float kHeadingSize = 24;
constexpr float kRowSize = 21;

constexpr Color3B kHeadingColour{0, 255, 255};
constexpr Color3B kFigureColour{255, 255, 0};
constexpr Color3B kValueColour{128, 255, 0};

// The two columns: where captions start, where figures end, and where the graph buttons stand.
struct Column {
  float captionX;
  float figureX;
  float buttonX;
};
// Figures are anchored at their right edge, so figureX is where they end and captionX where
// captions begin.
constexpr Column kLeft{70, 530, 470};
constexpr Column kRight{616, 1066, 1006};
// Figures with a change mark beside them end here, the mark starting after.
constexpr float kMarkedFigureX = 968;
// Leaves a gap of 14 after the figure's end at 968. The marked rows end earlier than the usual
// 1066 to make room for it.
constexpr float kMarkX = 982;

struct Heading {
  const char* caption;
  Column column;
  float y;
};
constexpr Heading kHeadings[] = {
    {trNoop("Company Summary"), kLeft, 485}, {trNoop("Fuel Tank"), kLeft, 269},
    {trNoop("Maintenance"), kLeft, 165},     {trNoop("Passenger"), kRight, 485},
    {trNoop("Cargo"), kRight, 346},          {trNoop("Fuel Price"), kRight, 203},
    {trNoop("World Traveler"), kRight, 124},
};

struct RowPlace {
  const char* caption;
  Column column;
  float y;
};
// In the order of Report::Row.
constexpr RowPlace kRows[] = {
    {trNoop("Current Cash"), kLeft, 450},
    {trNoop("Airplane Value"), kLeft, 420},
    {trNoop("Sub Business Value"), kLeft, 389},
    {trNoop("Airport Value"), kLeft, 359},
    {trNoop("Company Value"), kLeft, 323},
    {trNoop("Passenger Number"), kRight, 450},
    {trNoop("Passenger Routes"), kRight, 420},
    {trNoop("Passenger Planes"), kRight, 389},
    {trNoop("Cargo"), kRight, 312},
    {trNoop("Cargo Routes"), kRight, 282},
    {trNoop("Cargo Planes"), kRight, 251},
    {trNoop("Holding Fuel Tank"), kLeft, 237},
    {trNoop("Fuel Expense Savings"), kLeft, 206},
    {trNoop("Holding Maintenance Depot"), kLeft, 132},
    {trNoop("Maintenance Expense Savings"), kLeft, 102},
    {trNoop("World Traveler Index"), kRight, 91},
    {trNoop("Fuel Price"), kRight, 170},
};
// Catches a missing or extra row, but not two rows swapped: the order must still follow the enum,
// since captions and figures are matched by index alone.
static_assert(std::size(kRows) == Report::kRowCount);

struct GraphButton {
  const char* caption;
  void (Report::*handler)(Node*);
  Column column;
  float y;
};
// Each button shares its height with the heading it belongs to. The order here is free, as the
// graph's number is fixed in the handler and not by the position in this table.
constexpr GraphButton kGraphButtons[] = {
    {trNoop("Value"), &Report::Value, kLeft, 485},
    {trNoop("Passenger"), &Report::Passenger, kRight, 485},
    {trNoop("Cargo"), &Report::Cargo, kRight, 346},
    {trNoop("Fuel"), &Report::FuelPrice, kRight, 203},
    {trNoop("Traveler"), &Report::Traveler, kRight, 124},
};

// Adds the unit without dividing, so the amount must already be in thousands.
std::string moneyK(std::int64_t amount) {
  return fmt::sprintf("%sK", SignCurrencyLDollor(amount));
}

}  // namespace

bool Report::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SCREEN_1);
  setModal(kTouchPriority);
  createLayout();
  // Worked out once, when the screen opens. A later updateView would read cash and the histories
  // afresh from Global but still show these same figures, so a change in holdings needs this line
  // run again.
  figures = reportFigures(*global);
  updateView();
  return true;
}

void Report::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/report_bg.png", kCentre, this);
  addGlowLabel(tr("Management Report"), kLabelFont, (18 - adjust) * 2, kTitleAt, Vec2(0, 0.5f),
               this);

  for (const Heading& heading : kHeadings) {
    Label* label = addColorLabel(tr(heading.caption), font, kHeadingSize - adjust,
                                 Vec2(heading.column.captionX, heading.y), Vec2(0, 0.5f),
                                 kHeadingColour, this);
    // Keeps the heading clear of the graph button: 470 - 70 - 70 = 330 in the left column and 1006
    // - 70 - 616 = 320 in the right. Headings without a button get the same limit.
    fitLabelWidth(label, heading.column.buttonX - 70 - heading.column.captionX);
  }
  // The row number serves as index into both kRows and `values`, which is how updateView reaches a
  // label by its enum name. Captions are made smaller by the language's size adjustment; the
  // figures use the plain size.
  for (int row = 0; row < kRowCount; ++row) {
    const RowPlace& place = kRows[row];
    const bool value = row == kCompanyValue;
    const bool marked = row == kTravelerIndex || row == kFuelPrice;
    const Color3B colour = value ? kValueColour : kFigureColour;
    Label* caption = addColorLabel(tr(place.caption), font, kRowSize - adjust,
                                   Vec2(place.column.captionX, place.y), Vec2(0, 0.5f),
                                   value ? kValueColour : Color3B{255, 255, 255}, this);
    fitLabelWidth(caption, 250);
    values[row] = addColorLabel("", kLabelFont, kRowSize,
                                Vec2(marked ? kMarkedFigureX : place.column.figureX, place.y),
                                Vec2(1, 0.5f), colour, this);
  }
  travelerChange = addLabel("", kLabelFont, kRowSize, Vec2(kMarkX, kRows[kTravelerIndex].y),
                            Vec2(0, 0.5f), this);
  fuelChange =
      addLabel("", kLabelFont, kRowSize, Vec2(kMarkX, kRows[kFuelPrice].y), Vec2(0, 0.5f), this);

  menu = addMenu(this, kMenuPriority);
  MenuItemSprite* financialButton = addMenuItemImageLabel(
      "Image/Button/report_finance_btn.png", "Image/Button/report_finance_btn_dn.png", "",
      [this](Node* sender) { FinancialAction(sender); }, kFinancialAt, menu, 1, 1,
      tr("Financial Report"), font, kFinancialCaptionSize - adjust);
  fitButtonLabel(financialButton, 40);
  for (const GraphButton& button : kGraphButtons) {
    MenuItemSprite* item = addMenuItemImageLabel(
        "Image/Button/report_graph_btn.png", "Image/Button/report_graph_btn_dn.png", "",
        [this, handler = button.handler](Node* sender) { (this->*handler)(sender); },
        Vec2(button.column.buttonX, button.y), menu, 1, 1, tr(button.caption), font,
        kGraphCaptionSize - adjust);
    fitButtonLabel(item, 30);
  }
  addBackButton(menu, &Hub::CloseReport);
}

// Needs the labels from createLayout and a filled `figures`. Index 0 of a history is the value
// shown, and index 1 is the one it is compared with for the change mark.
void Report::updateView() {
  const Global& g = *global;
  values[kCash]->setString(moneyK(g.cash));
  values[kAirplaneValue]->setString(moneyK(figures.airplaneValue));
  values[kSubBusinessValue]->setString(moneyK(figures.subBusinessValue));
  values[kAirportValue]->setString(moneyK(g.airportValue));
  values[kCompanyValue]->setString(moneyK(g.companyValue[0]));
  values[kPassengers]->setString(Currency(g.passengerHistory[0]));
  values[kPassengerRoutes]->setString(Currency(figures.passengerRoutes));
  values[kPassengerPlanes]->setString(Currency(figures.passengerPlanes));
  values[kCargo]->setString(fmt::sprintf("%s ton", Currency(g.cargoHistory[0])));
  values[kCargoRoutes]->setString(Currency(figures.cargoRoutes));
  values[kCargoPlanes]->setString(Currency(figures.cargoPlanes));
  values[kFuelTanks]->setString(Currency(figures.fuelTanks));
  values[kFuelSavings]->setString(fmt::sprintf("%sK", SignCurrencyDollor(g.fuelSavings)));
  values[kDepots]->setString(Currency(figures.maintenanceDepots));
  values[kMaintenanceSavings]->setString(
      fmt::sprintf("%sK", SignCurrencyDollor(g.maintenanceSavings)));
  values[kTravelerIndex]->setString(
      fmt::sprintf("%.1f", static_cast<double>(g.travelerIndexHistory[0])));
  // One decimal is kept, so 1.26 reads "$1.3K". The mark below compares the stored values, so it
  // can show a change too small to alter the printed figure.
  values[kFuelPrice]->setString(fmt::sprintf("$%.1fK", static_cast<double>(g.fuelPriceHistory[0])));
  showMark(travelerChange,
           travelerChangeMark(g.travelerIndexHistory[0], g.travelerIndexHistory[1]));
  showMark(fuelChange, reportFuelChangeMark(g.fuelPriceHistory[0], g.fuelPriceHistory[1]));
}

// --- the statement -------------------------------------------------------------------------

void Report::FinancialAction(Node*) {
  PlaySound_main_menu();
  loadFinancialVC();
  showFinancialVC(1);
}

void Report::loadFinancialVC() {
  // The statement and the graph use the same tag, so the tag alone does not tell them apart; the
  // members financial_ and graph_ do.
  loadChildScreen(financial_, 0, TAG_SCREEN_2);
}

// Any value but 0 fades the statement in. With 0 it drops to an opacity of 150 at once and is then
// closed over the fade time; calling this with no statement open does nothing.
void Report::showFinancialVC(int show) {
  if (!financial_) return;
  if (show != 0) {
    financial_->fadeIn(kStatementFade);
    return;
  }
  financial_->setOpacity(150);
  closeChildScreen(financial_, kStatementFade);
}

void Report::CloseFinancial(Node*) {
  PlaySound_back_button();
  showFinancialVC(0);
}

// --- the graphs -----------------------------------------------------------------------------

void Report::openGraph(int kind) {
  PlaySound_main_menu();
  global->graphKind = kind;
  loadGraphVC();
  showGraphVC(1);
}

void Report::Value(Node*) {
  openGraph(0);
}
void Report::Passenger(Node*) {
  openGraph(1);
}
void Report::Cargo(Node*) {
  openGraph(2);
}
void Report::Traveler(Node*) {
  openGraph(3);
}
void Report::FuelPrice(Node*) {
  openGraph(4);
}

void Report::loadGraphVC() {
  loadChildScreen(graph_, 0, TAG_SCREEN_2);
}

// Works as showFinancialVC does, on its own member and with its own fade time, so closing a graph
// leaves the statement untouched.
void Report::showGraphVC(int show) {
  if (!graph_) return;
  if (show != 0) {
    graph_->fadeIn(kGraphFade);
    return;
  }
  graph_->setOpacity(150);
  closeChildScreen(graph_, kGraphFade);
}

void Report::CloseGraph(Node*) {
  PlaySound_back_button();
  showGraphVC(0);
}

}  // namespace vantorra
