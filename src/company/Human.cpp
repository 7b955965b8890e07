/*
 * Lets the player set the staffing and salary levels and shows the staff, salaries and costs that
 * follow from them. Opening fills the routes' monthly seats once; from then on each accepted step
 * of a level redraws the whole view, which recomputes the staff needs into Global and reads them
 * back for the labels. Raising the salary to a level above the expected one needs a confirmation
 * first, while the other steps take effect at once.
 */
#include "company/Human.h"

#include <fmt/printf.h>

#include "company/CompanyFigures.h"
#include "company/CompanyWidgets.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace vantorra {
namespace {

constexpr Vec2 kCentre{568, 320};
constexpr Vec2 kTitleAt{40, 546};

// The five columns, one a kind, 180 points apart about the middle.
constexpr float kColumnStep = 180;
// Narrower than the column step, which leaves 12 points between the captions of neighbouring
// columns.
constexpr float kColumnWidth = 168;
// Kind 2 is the middle column at 568; kind 0 stands at 208 and kind 4 at 928.
float columnX(std::size_t kind) {
  return 568 + kColumnStep * (static_cast<float>(kind) - 2);
}
constexpr float kKindY = 470;
constexpr float kEmployeeY = 430;
constexpr float kCountY = 404;
constexpr float kSalaryY = 370;
constexpr float kSalaryValueY = 344;
constexpr float kCostY = 310;
constexpr float kCostValueY = 284;
constexpr float kKindSize = 26;
constexpr float kCaptionSize = 20;
constexpr float kFigureSize = 24;
constexpr float kGermanSalarySize = 21;

constexpr Vec2 kSatisfactionAt{236, 216};
constexpr Vec2 kSatisfactionIconAt{420, 216};
constexpr Vec2 kSatisfactionWordAt{452, 216};
constexpr Vec2 kTotalAt{640, 216};
constexpr Vec2 kTotalValueAt{1010, 216};
constexpr float kBlockSize = 26;

constexpr float kLevelCaptionY = 148;
constexpr float kLevelY = 100;
constexpr float kEmployeeLevelX = 344;
constexpr float kSalaryLevelX = 792;
constexpr float kStepperGap = 140;

constexpr Color3B kFigureColour{255, 255, 0};
constexpr Color3B kCostColour{127, 255, 119};
constexpr Color3B kCaptionColour{0, 255, 255};

constexpr const char* kKindCaptions[kStaffKinds] = {trNoop("Crew"), trNoop("Ground Staff"),
                                                    trNoop("Tech. Staff"), trNoop("Office Staff"),
                                                    trNoop("Marketing")};
constexpr int kGerman = 3;

std::string ratePicture(std::int32_t level) {
  // A level out of range shows the nearest picture instead of asking for a file beyond the set.
  return fmt::sprintf("Image/Misc/rate%d.png", std::clamp(level, 0, Human::kTopLevel));
}

void setPicture(Sprite* sprite, const std::string& file) {
  auto texture = Director::instance().textureCache().addImage(file);
  // If the picture cannot be loaded, the sprite keeps the one it had.
  if (!texture) return;
  sprite->setTexture(texture);
  // The rectangle is set along with the texture so that the whole new picture shows, even if its
  // size differs from the last one.
  sprite->setTextureRect(Rect(Vec2(), texture->contentSize()));
}

}  // namespace

bool Human::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SCREEN_1);
  setModal(kTouchPriority);
  global->helpTopic = 0;
  // Cleared on opening; stepLevel sets it with the first level that moves, so it tells whether
  // this visit changed anything.
  global->staffInvestChanged = false;
  monthWord_ = trc("per month", "mo");
  createLayout();
  // The order matters: UpdateView writes to labels and buttons that createLayout makes, uses the
  // month word set above, and counts staff from the monthly seats filled here.
  calcTotalSeat();
  UpdateView();
  return true;
}

void Human::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/human_bg.png", kCentre, this);
  addGlowLabel(tr("Human Resources"), kLabelFont, (18 - adjust) * 2, kTitleAt, Vec2(0, 0.5f), this);

  // Captions are translated and vary in length, so each is shrunk by the language's adjustment and
  // then fitted to the column. The figures below use the plain label font at a fixed size.
  auto caption = [&](const std::string& text, float size, Vec2 at, Color3B colour) {
    Label* label = addColorLabel(text, font, size - adjust, at, Vec2(0.5f, 0.5f), colour, this);
    fitLabelWidth(label, kColumnWidth);
    return label;
  };
  auto figure = [&](Vec2 at, Color3B colour) {
    return addColorLabel("", kLabelFont, kFigureSize, at, Vec2(0.5f, 0.5f), colour, this);
  };
  for (std::size_t k = 0; k < kStaffKinds; ++k) {
    const float x = columnX(k);
    caption(tr(kKindCaptions[k]), kKindSize, Vec2(x, kKindY), kCaptionColour);
    caption(tr("Employee :"), kCaptionSize, Vec2(x, kEmployeeY), {255, 255, 255});
    countLabels[k] = figure(Vec2(x, kCountY), kFigureColour);
    caption(tr("Salary :"), kCaptionSize, Vec2(x, kSalaryY), {255, 255, 255});
    salaryLabels[k] = figure(Vec2(x, kSalaryValueY), kFigureColour);
    // German gets a smaller salary line, 21 instead of 24, as this label is not fitted to the
    // column width.
    if (global->language == kGerman) salaryLabels[k]->setFontSize(kGermanSalarySize);
    caption(tr("Total Salary"), kCaptionSize, Vec2(x, kCostY), {255, 255, 255});
    costLabels[k] = figure(Vec2(x, kCostValueY), kCostColour);
  }

  Label* satisfaction = addColorLabel(tr("Satisfaction"), font, kBlockSize - adjust,
                                      kSatisfactionAt, Vec2(0, 0.5f), kCaptionColour, this);
  // Leaves 154 points for the caption, so that it ends 30 before the centre of the icon.
  fitLabelWidth(satisfaction, kSatisfactionIconAt.x - 30 - kSatisfactionAt.x);
  satisfactionIcon = addImage("Image/Misc/satis1_btn.png", kSatisfactionIconAt, this);
  satisfactionLabel =
      addLabel("", font, kBlockSize - adjust, kSatisfactionWordAt, Vec2(0, 0.5f), this);
  Label* total = addColorLabel(tr("Total Salary :"), font, kBlockSize - adjust, kTotalAt,
                               Vec2(0, 0.5f), kCaptionColour, this);
  fitLabelWidth(total, 200);
  totalLabel = addColorLabel("", kLabelFont, kBlockSize + 4, kTotalValueAt, Vec2(1, 0.5f),
                             kFigureColour, this);

  menu = addMenu(this, kMenuPriority);
  // Builds one level control: its title, the picture of the level and a button on each side.
  // Picture and buttons come back through the references, because UpdateView and stepLevel need
  // them later. The handlers are passed as member pointers, so both levels share this code.
  auto stepper = [&](const char* title, float x, Sprite*& picture, MenuItemSprite*& minus,
                     MenuItemSprite*& plus, void (Human::*down)(Node*), void (Human::*up)(Node*)) {
    caption(tr(title), kBlockSize, Vec2(x, kLevelCaptionY), kCaptionColour);
    // A placeholder until UpdateView sets the picture of the actual level.
    picture = addImage(ratePicture(0), Vec2(x, kLevelY), this);
    minus = addMenuItemImage(
        "Image/Button/-_btn.png", "Image/Button/-_btn_dn.png", "Image/Button/-_btn.png",
        [this, down](Node* sender) { (this->*down)(sender); }, Vec2(x - kStepperGap, kLevelY),
        menu);
    plus = addMenuItemImage(
        "Image/Button/+_btn.png", "Image/Button/+_btn_dn.png", "Image/Button/+_btn.png",
        [this, up](Node* sender) { (this->*up)(sender); }, Vec2(x + kStepperGap, kLevelY), menu);
  };
  stepper(trNoop("Employee Rate"), kEmployeeLevelX, employeeRatePicture, employeeMinus,
          employeePlus, &Human::MinusEmpRate, &Human::PlusEmpRate);
  stepper(trNoop("Employee Salary"), kSalaryLevelX, salaryRatePicture, salaryMinus, salaryPlus,
          &Human::MinusEmpSalary, &Human::PlusEmpSalary);

  addBackButton(menu, &Hub::CloseHuman);
  addHelpButton(menu);
}

// --- figures --------------------------------------------------------------------------------

void Human::calcTotalSeat() {
  // Done once on opening: the steps on this screen change only levels, not routes or aircraft, so
  // the seats stay valid.
  fillMonthlySeats(*global);
}

void Human::UpdateEmployeeNum() {
  // The basis includes both levels, so this runs again after every step. The results are kept in
  // Global, where UpdateView picks them up.
  const StaffNeeds needs = staffNeeds(staffBasisOf(*global));
  global->staffSalaries = needs.salaries;
  global->staffCounts = needs.counts;
  global->staffTotal = needs.total;
}

void Human::UpdateView() {
  Global& g = *global;
  // Sets all four buttons from the levels, which also gives them their right state on opening,
  // before any step was made.
  employeeMinus->setEnabled(g.employeeLevel >= 1);
  employeePlus->setEnabled(g.employeeLevel <= kTopLevel - 1);
  salaryMinus->setEnabled(g.salaryLevel >= 1);
  salaryPlus->setEnabled(g.salaryLevel <= kTopLevel - 1);

  // Staff are satisfied when the level meets the expected one; being equal is enough.
  const bool content = g.salaryLevel >= g.expectedSalaryLevel;
  setPicture(satisfactionIcon, content ? "Image/Misc/satis1_btn.png" : "Image/Misc/satis0_btn.png");
  satisfactionLabel->setString(content ? tr("Satisfied") : tr("Unsatisfied"));
  satisfactionLabel->setColor(content ? Color3B{0, 255, 0} : Color3B{255, 0, 0});
  // Fitted again after each change of text, as the two words differ in length; 168 points are left
  // before the total's caption.
  fitLabelWidth(satisfactionLabel, kTotalAt.x - 20 - kSatisfactionWordAt.x);
  setPicture(employeeRatePicture, ratePicture(g.employeeLevel));
  setPicture(salaryRatePicture, ratePicture(g.salaryLevel));

  // Must come before the loop, which shows the counts and salaries this call stores.
  UpdateEmployeeNum();
  std::int64_t total = 0;
  for (std::size_t k = 0; k < kStaffKinds; ++k) {
    countLabels[k]->setString(Currency(g.staffCounts[k]));
    salaryLabels[k]->setString(fmt::sprintf("$%s/%s", Currency(g.staffSalaries[k]), monthWord_));
    // Counts of a large fleet times salaries pass 32 bits: the cost is worked in 64.
    const std::int64_t cost = std::int64_t{g.staffCounts[k]} * g.staffSalaries[k] / 1000;
    // The total adds the costs already cut to whole thousands, so it matches the columns shown:
    // two kinds at 4,500 each show 4K and sum to 8K, not 9K.
    total += cost;
    costLabels[k]->setString(fmt::sprintf("%sK", SignCurrencyLDollor(cost)));
  }
  totalLabel->setString(fmt::sprintf("%sK", SignCurrencyLDollor(total)));
}

// --- the levels -----------------------------------------------------------------------------

void Human::MinusEmpRate(Node*) {
  PlaySound_plus_minus();
  // The view is redrawn only if the level moved; a step refused at an end leaves it as it is.
  if (stepLevel(*global, global->employeeLevel, -1, employeeMinus, employeePlus)) UpdateView();
}

void Human::PlusEmpRate(Node*) {
  PlaySound_plus_minus();
  if (stepLevel(*global, global->employeeLevel, 1, employeeMinus, employeePlus)) UpdateView();
}

void Human::MinusEmpSalary(Node*) {
  PlaySound_plus_minus();
  if (stepLevel(*global, global->salaryLevel, -1, salaryMinus, salaryPlus)) UpdateView();
}

void Human::PlusEmpSalary(Node*) {
  // Tested before the sound and the question, so at the top level a press neither clicks nor asks
  // about a raise that could not happen.
  if (global->salaryLevel > kTopLevel - 1) return;
  PlaySound_plus_minus();
  // Up to the expected level the raise goes through unasked. With 2 expected, going from 1 to 2 is
  // immediate, while going from 2 to 3 opens the box.
  if (global->salaryLevel < global->expectedSalaryLevel) {
    upSalary();
    return;
  }
  // Set before the box is shown, so that a yes finds its handler. Nothing is raised yet; without a
  // yes the level stays.
  global->messageYesHandler = [this] { CloseMessageYes(nullptr); };
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_RAISE_SALARY);
}

void Human::upSalary() {
  // Both ways to a raise end here, the direct one and the confirmed one. stepLevel checks the
  // range once more, so a late yes cannot push the level past the top.
  if (stepLevel(*global, global->salaryLevel, 1, salaryMinus, salaryPlus)) UpdateView();
}

void Human::CloseMessageYes(Node*) {
  // The message is dealt with first, then the raise redraws the screen.
  showMessageVC(false, false);
  upSalary();
}

}  // namespace vantorra
