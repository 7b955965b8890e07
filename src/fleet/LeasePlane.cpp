/*
 * Shows the aircraft models that can be leased this turn and the figures and prices of the
 * selected one. A tap goes to ModelSelect, which turns the button into a row number; updateView
 * then refills the list and the details and stores the chosen model in the global state. The Lease
 * button passes control to the running order hub. The row buttons' tags change meaning along the
 * way, from row number to model index, so they must be renumbered before a tap is read.
 */
#include "fleet/LeasePlane.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/rules/Money.h"
#include "core/rules/OrderRules.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "fleet/ModelViews.h"
#include "fleet/OrderPlane.h"

namespace vantorra {
namespace {

// The list on the left panel, the picture in the middle, the figures and prices on the right
// window. The hub's status bar covers the top 60 points: the header (Back, title, help) stands in
// the band between it and the list panel, the panels as low as the window allows.
constexpr Vec2 kCentre{568, 320};
constexpr float kHeaderY = 550;
constexpr float kBackScale = 0.8f;
constexpr Vec2 kListPanelAt{270, 270};
constexpr Vec2 kWindowAt{800, 280};
constexpr Vec2 kTitleAt{96, kHeaderY};
constexpr Vec2 kBackAt{48, kHeaderY};
constexpr Vec2 kHelpAt{452, kHeaderY};
constexpr Vec2 kModelPictureAt{652, 280};
constexpr float kModelPictureScale = 0.8f;
constexpr Vec2 kModelNameAt{966, 520};
constexpr float kCaptionRight = 986;
constexpr float kValueLeft = 996;
constexpr float kFirstFigureY = 462;
constexpr float kFigurePitch = 30;
constexpr float kCaptionWidth = 150;
// The title ends short of the help button beside it.
constexpr float kTitleWidth = kHelpAt.x - kTitleAt.x - 30;
constexpr Vec2 kPriceHeadingAt{972, 196};
constexpr float kDownPaymentY = 160;
constexpr float kMonthlyCostY = 126;
constexpr Vec2 kLeaseAt{972, 48};
constexpr Color3B kValueColour{0, 255, 246};
constexpr Color3B kYellow{255, 255, 0};

constexpr float kListLeft = 120;
constexpr float kListTop = 156;
constexpr float kRowWidth = 300;
constexpr float kRowHeight = 40;
constexpr float kRowPitch = 52;
constexpr float kScreenHeight = 640;

// In the same order as the values array, so index k names the same figure in both. Entry 0 is not
// read by setTexts, because that caption depends on the selected model.
const char* const kCaptions[] = {
    trcNoop("lease", "Max Seats :"),    trcNoop("lease", "Class :"),
    trcNoop("lease", "Cruise Speed :"), trcNoop("lease", "Range :"),
    trcNoop("lease", "Length :"),       trcNoop("lease", "Height :"),
    trcNoop("lease", "Wing span :"),    trcNoop("lease", "Fuel Efficiency :"),
};

}  // namespace

bool LeasePlane::init() {
  if (!VTLayer::init()) return false;
  // The order below matters: the labels must exist before their texts are set, and the row buttons
  // must exist before they are counted, shown and selected.
  setTag(TAG_SCREEN_2);
  setModal(kTouchPriority);
  createLayout();
  setTexts();
  global->helpTopic = kHelpTopic;
  global->selectedModel = 0;
  leasableCount = 0;
  modelRow = 0;
  initSelectButton();
  ModelButtonAnimation();
  // Selects the first row through the same path as a tap. With no model to lease, updateView
  // returns at once and the details stay blank.
  ModelSelect(modelButtons[0]);
  // Nothing on lease this turn: nothing to hand on.
  leaseButton->setEnabled(leasableCount > 0);
  return true;
}

void LeasePlane::createLayout() {
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/buyairplane2_bg.jpg", kCentre, this);
  addImage("Image/Background/buy_lease_bg.png", kListPanelAt, this);
  addImage("Image/Background/leaseairplane window1.png", kWindowAt, this);
  modelPicture = addImageScale("Image/Empty/1by1tp.png", kModelPictureAt, kModelPictureScale,
                               kModelPictureScale, this);
  titleLabel = addGlowLabel("Lease New Airplane", kLabelFont, 34 - 1.5f * adjust, kTitleAt,
                            Vec2(0, 0.5f), this);
  addFigureRows(this, {kCaptionRight, kValueLeft, kFirstFigureY, kFigurePitch, kValueColour},
                captions_, values);
  // An alias of the first caption, which switches between seats and payload with the model.
  seatsCaption = captions_[0];
  modelNameLabel = addColorLabel("", kLabelFont, 36, kModelNameAt, Vec2(0.5f, 0.5f), kYellow, this);
  priceHeading_ = addLabel("", kLabelFont, 32, kPriceHeadingAt, this);
  downPaymentCaption_ =
      addLabel("", kLabelFont, 26, Vec2(kCaptionRight, kDownPaymentY), Vec2(1, 0.5f), this);
  monthlyCostCaption_ =
      addLabel("", kLabelFont, 26, Vec2(kCaptionRight, kMonthlyCostY), Vec2(1, 0.5f), this);
  downPaymentValue = addColorLabel("", kLabelFont, 26, Vec2(kValueLeft, kDownPaymentY),
                                   Vec2(0, 0.5f), kValueColour, this);
  monthlyCostValue = addColorLabel("", kLabelFont, 26, Vec2(kValueLeft, kMonthlyCostY),
                                   Vec2(0, 0.5f), kValueColour, this);

  Menu* menu = addMenu(this, kMenuPriority);
  addMenuItemImageScale(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png", "",
      [](Node*) {
        // The hub is looked up at the moment of the tap, and the tap does nothing if none is
        // running.
        if (OrderPlane* hub = OrderPlane::running()) hub->CloseLeasePlane();
      },
      kBackAt, kBackScale, kBackScale, menu);
  addMenuItemImage(
      "Image/Button/help1_btn.png", "Image/Button/help1_btn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->HelpAction();
      },
      kHelpAt, menu);
  leaseButton = addStrokeMenuItemImage(
      "Image/Button/green_btn.png", "Image/Button/green_btn_dn.png", "Image/Button/green_btn.png",
      [](Node*) {
        if (OrderPlane* hub = OrderPlane::running()) hub->LeaseFromLeasePlane();
      },
      kLeaseAt, menu, 1, 1, "LEASE", kLabelFont, 34 - adjust);
}

void LeasePlane::setTexts() {
  const std::string font = fontForLanguage(global->language);
  // The call hands back the label to use from here on, so the member must take the result before
  // the font and width are set.
  titleLabel = changeGlowLabel(titleLabel, tr("Lease New Airplane"));
  titleLabel->setFontName(font);
  fitLabelWidth(titleLabel, kTitleWidth);
  auto set = [&font](Label* label, const std::string& text, float width) {
    label->setFontName(font);
    label->setString(text);
    fitLabelWidth(label, width);
  };
  // Starts at 1 because updateView writes the first caption; only its font is set here.
  for (std::size_t k = 1; k < captions_.size(); ++k) {
    set(captions_[k], trc("lease", kCaptions[k]), kCaptionWidth);
  }
  seatsCaption->setFontName(font);
  set(priceHeading_, trc("lease", "Price"), kCaptionWidth * 2);
  set(downPaymentCaption_, trc("lease", "Down Payment :"), kCaptionWidth);
  set(monthlyCostCaption_, trc("lease", "Monthly Cost :"), kCaptionWidth);
  changeStrokeButtonLabel(leaseButton, trc("lease", "LEASE"), font);
  fitButtonLabel(leaseButton, 12);
}

void LeasePlane::initSelectButton() {
  Menu* menu = addMenu(this, kMenuPriority);
  for (int r = 0; r < kRows; ++r) {
    modelButtons[r] =
        addListRow(menu, kRowWidth, kRowHeight, 24, [this](Node* row) { ModelSelect(row); });
    // Row centres lie at y = 464 - 52r: row 0 at 464 and the last, row 8, at 48. All are at x =
    // 270, the middle of the list panel.
    modelButtons[r]->setPosition(
        Vec2(kListLeft + kRowWidth / 2, kScreenHeight - kRowPitch * r - kListTop - kRowHeight / 2));
  }
}

void LeasePlane::ModelButtonAnimation() {
  leasableCount = 0;
  for (const AircraftModel& model : global->aircraftModels) {
    // Rows past the last are not shown.
    if (leasableNow(model, global->currentTurn) && leasableCount < kRows) {
      modelButtons[leasableCount++]->setVisible(true);
    }
  }
  for (int r = leasableCount; r < kRows; ++r) modelButtons[r]->setVisible(false);
}

void LeasePlane::ModelSelect(Node* sender) {
  // updateView left model indexes in the tags, so they are set back to row numbers before the
  // sender's is read. Otherwise a tap on row 1 showing model 7 would select row 7.
  for (int r = 0; r < kRows; ++r) modelButtons[r]->setTag(r);
  modelRow = sender->tag();
  updateView();
}

void LeasePlane::updateView() {
  // Without this return the clamp below would get an upper bound of -1, below its lower bound.
  if (leasableCount < 1) return;
  Global& g = *global;
  for (MenuItemSprite* button : modelButtons) clearRowHighlight(button);
  modelRow = std::clamp(modelRow, 0, leasableCount - 1);
  highlightRow(modelButtons[modelRow]);
  int row = 0;
  // Uses the same test and table order as ModelButtonAnimation, so names land on the buttons made
  // visible there. The row limit drops models beyond the ninth.
  for (int m = 0; m < static_cast<int>(kModelCount) && row < kRows; ++m) {
    if (!leasableNow(g.aircraftModels[m], g.currentTurn)) continue;
    changeStrokeButtonLabel(modelButtons[row], g.aircraftModelNames[m], kLabelFont);
    fitButtonLabel(modelButtons[row], 8);
    // From here until the next ModelSelect the tag holds the model's table index.
    modelButtons[row++]->setTag(m);
  }
  // If models 3, 7 and 12 can be leased and modelRow is 1, the tag is 7, and model 7 becomes the
  // selection.
  g.selectedModel = modelButtons[modelRow]->tag();
  const AircraftModel& model = g.aircraftModels[g.selectedModel];
  modelNameLabel->setString(g.aircraftModelNames[g.selectedModel]);
  showPicture(modelPicture, modelPictureFile(g, g.selectedModel));
  downPaymentValue->setString(fmt::sprintf("$%sK", Currency(leaseDownPayment(model.price))));
  monthlyCostValue->setString(fmt::sprintf("$%sK/mo", Currency(leaseMonthlyCost(model.price))));
  // A model without cabin classes is a freighter, so its first figure is captioned as payload. The
  // width is fitted again because the text has changed.
  const bool cargo = model.classCount == 0;
  seatsCaption->setString(cargo ? trc("lease", "Max Payload :") : trc("lease", "Max Seats :"));
  fitLabelWidth(seatsCaption, kCaptionWidth);
  showModelFigures(values, model);
  // Wing span and fuel efficiency, the last two of the eight values, are written here after the
  // call that takes the whole array.
  values[6]->setString(metresText(model.wingSpan));
  values[7]->setString(fmt::sprintf("%3.1f", model.fuelEfficiency));
}

}  // namespace vantorra
