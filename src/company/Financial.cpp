/*
 * Lays out and fills the monthly statement from Global's last closed month. Opening it sums the
 * lines into two totals, after which the view writes each line, the totals and the aircraft rows
 * into labels that the layout made empty. Lines are told apart by index alone: those below
 * kIncomeLines are income, the rest expense, and the captions, positions, totals and colours all
 * rely on that split. Closing is left to the parent report.
 */
#include "company/Financial.h"

#include <fmt/printf.h>

#include "company/CompanyFigures.h"
#include "company/CompanyWidgets.h"
#include "company/Report.h"
#include "core/rules/Calendar.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "engine/Label.h"
#include "engine/Menu.h"

namespace vantorra {
namespace {

constexpr Vec2 kCentre{568, 320};
constexpr Vec2 kTitleAt{40, 546};
// The date starts this far behind the title's measured width, so it moves along with the length of
// the translated title.
constexpr float kDateGap = 24;
constexpr Vec2 kBackAt{64, 44};

constexpr float kCaptionX = 192;
constexpr float kValueX = 512;
constexpr float kChangeX = 676;
constexpr float kRowSize = 24;
constexpr float kCaptionWidth = 225;
constexpr float kTotalCaptionX = 764;
constexpr float kTotalValueX = 960;
constexpr float kTotalChangeX = 1090;
constexpr float kTotalSize = 28;
// A total's value and change stand this far below its caption, which leaves the caption the full
// width of the block.
constexpr float kTotalDrop = 38;

constexpr Color3B kCaptionColour{255, 255, 255};
constexpr Color3B kValueColour{255, 255, 0};
constexpr Color3B kTotalCaptionColour{0, 255, 255};

// In the order of the statement's lines.
constexpr const char* kLineCaptions[kStatementLines] = {
    trNoop("Passenger Income"),   trNoop("Cargo Income"),        trNoop("Sub-business Profit"),
    trNoop("Airport Profit"),     trNoop("Personnel Expense"),   trNoop("Fuel Expense"),
    trNoop("Investment Expense"), trNoop("Slot Expense"),        trNoop("Office Expense"),
    trNoop("Facility Expense"),   trNoop("Maintenance Expense"), trNoop("Airplane Lease Expense"),
    trNoop("Alliance Expense"),
};
// Rows from the top: the income lines, a gap, the expense lines, a gap, the aircraft rows.
float lineY(std::size_t line) {
  if (line < Financial::kIncomeLines) return 488 - 28 * static_cast<float>(line);
  return 364 - 28 * static_cast<float>(line - Financial::kIncomeLines);
}
constexpr float kAircraftY[2] = {92, 64};
constexpr const char* kAircraftCaptions[2] = {trNoop("Aircraft Sales Income"),
                                              trNoop("Aircraft Purchase")};
constexpr float kTotalY[3] = {470, 350, 180};
constexpr const char* kTotalCaptions[3] = {trNoop("Total Income"), trNoop("Total Expense"),
                                           trNoop("Net Profit")};

// Amounts are already held in thousands, so the K is only appended and nothing is divided.
std::string dollarsK(std::int32_t amount) {
  return fmt::sprintf("%sK", SignCurrencyDollor(amount));
}

}  // namespace

std::string statementDateText(std::int32_t currentTurn) {
  // Months before 1960 are counted back from it, never with a negative remainder.
  return fmt::sprintf("%d.%02d", turnYear(currentTurn - 1), turnMonth(currentTurn - 1));
}

bool Financial::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SCREEN_2);
  setModal(kTouchPriority);
  createLayout();
  // The totals must be summed before updateView, which reads them but does not work them out. The
  // members start at 0 and this runs once, in init.
  const auto& lines = global->lastMonthStatement;
  for (std::size_t k = 0; k < kStatementLines; ++k) {
    (k < kIncomeLines ? incomeTotal : expenseTotal) += lines[k].value;
  }
  updateView();
  return true;
}

void Financial::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/finance_bg.png", kCentre, this);
  // The adjustment is taken off before doubling, so it counts twice here: 2 gives size 32, while a
  // 24 point row caption drops to 22.
  Label* title = addGlowLabel(tr("Financial Report"), kLabelFont, (18 - adjust) * 2, kTitleAt,
                              Vec2(0, 0.5f), this);
  dateLabel = addColorLabel("", kLabelFont, (18 - adjust) * 2,
                            Vec2(kTitleAt.x + title->contentSize().width + kDateGap, kTitleAt.y),
                            Vec2(0, 0.5f), kValueColour, this);

  // Makes one row and hands its labels back through value and change. Values and changes are
  // anchored at their right edge so that the figures line up in columns; a null change, as for the
  // aircraft rows, leaves that column out.
  auto row = [&](const char* caption, float y, Label*& value, Label** change) {
    Label* label = addColorLabel(tr(caption), font, kRowSize - adjust, Vec2(kCaptionX, y),
                                 Vec2(0, 0.5f), kCaptionColour, this);
    // A long translation is held to 225 points, so it ends by 417 and leaves 95 points for the
    // value that grows left from 512.
    fitLabelWidth(label, kCaptionWidth);
    value = addColorLabel("", kLabelFont, kRowSize, Vec2(kValueX, y), Vec2(1, 0.5f), kValueColour,
                          this);
    if (change)
      *change = addLabel("", kLabelFont, kRowSize, Vec2(kChangeX, y), Vec2(1, 0.5f), this);
  };
  for (std::size_t k = 0; k < kStatementLines; ++k) {
    row(kLineCaptions[k], lineY(k), lineValues[k], &lineChanges[k]);
  }
  for (std::size_t k = 0; k < 2; ++k) {
    row(kAircraftCaptions[k], kAircraftY[k], aircraftValues[k], nullptr);
  }
  for (std::size_t k = 0; k < 3; ++k) {
    Label* caption =
        addColorLabel(tr(kTotalCaptions[k]), font, kTotalSize - adjust,
                      Vec2(kTotalCaptionX, kTotalY[k]), Vec2(0, 0.5f), kTotalCaptionColour, this);
    // The caption may take all 326 points from 764 to 1090, since its figures are on a lower line.
    fitLabelWidth(caption, kTotalChangeX - kTotalCaptionX);
    const float y = kTotalY[k] - kTotalDrop;
    totalValues[k] = addColorLabel("", kLabelFont, kTotalSize, Vec2(kTotalValueX, y), Vec2(1, 0.5f),
                                   kValueColour, this);
    totalChanges[k] =
        addLabel("", kLabelFont, kTotalSize, Vec2(kTotalChangeX, y), Vec2(1, 0.5f), this);
  }

  menu = addMenu(this, kMenuPriority);
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png",
      [this](Node* sender) {
        // The statement does not remove itself; under a parent that is not a Report the press has
        // no effect.
        if (auto* report = dynamic_cast<Report*>(parent())) report->CloseFinancial(sender);
      },
      kBackAt, menu);
}

void Financial::updateView() {
  const Global& g = *global;
  dateLabel->setString(statementDateText(g.currentTurn));
  // Unlike the value totals, the changes are summed anew on each call, along with the rows.
  std::int32_t incomeChange = 0, expenseChange = 0;
  for (std::size_t k = 0; k < kStatementLines; ++k) {
    const FinanceLine& line = g.lastMonthStatement[k];
    // The flag picks both the sum the change goes to and the colour rule of its mark.
    const bool expense = k >= kIncomeLines;
    lineValues[k]->setString(dollarsK(line.value));
    showMark(lineChanges[k], statementChangeMark(line.change, expense));
    (expense ? expenseChange : incomeChange) += line.change;
  }
  totalValues[0]->setString(dollarsK(incomeTotal));
  totalValues[1]->setString(dollarsK(expenseTotal));
  // Expense lines hold positive amounts, so the net is a subtraction: income 500 and expense 380
  // give 120.
  totalValues[2]->setString(dollarsK(incomeTotal - expenseTotal));
  showMark(totalChanges[0], statementChangeMark(incomeChange, false));
  showMark(totalChanges[1], statementChangeMark(expenseChange, true));
  // Net profit is marked by the income rule. Income up 50 with expense up 80 makes -30, shown as a
  // fall although both parts rose.
  showMark(totalChanges[2], statementChangeMark(incomeChange - expenseChange, false));

  // These colours tell sales from purchases, not a rise from a fall. An amount below 1 shows a
  // dash, and its colour is set too, so that a label coloured earlier turns white again.
  auto aircraftRow = [](Label* label, std::int32_t amount, Color3B colour) {
    if (amount >= 1) {
      label->setString(fmt::sprintf("$ %sK", Currency(amount)));
      label->setColor(colour);
    } else {
      label->setString("    -");
      label->setColor(kNoChangeWhite);
    }
  };
  aircraftRow(aircraftValues[0], g.aircraftSalesIncome, kRiseGreen);
  aircraftRow(aircraftValues[1], g.aircraftPurchaseCost, kFallRed);
}

}  // namespace vantorra
