/*
 * Lets the player choose a seat type and extra options for each travel class that has seats, and
 * shows the resulting price and satisfaction. The choices live in Global's cabin workspace: a
 * handler changes them there and updateView prices the cabin and redraws from it. Next packs the
 * choices into seat codes and hands over to the CabinHost; without a host the screen goes on by
 * itself, to the purchase confirmation or to a renovation. A renovation is confirmed in a message
 * box, sent to the server and applied to Global only after a good reply.
 */
#include "fleet/SelectSeat.h"

#include <fmt/printf.h>

#include <algorithm>
#include <limits>

#include "core/rules/Cabin.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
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
#include "fleet/CabinHost.h"
#include "fleet/CabinRequests.h"
#include "fleet/CabinWorkspace.h"

namespace vantorra {
namespace {

constexpr Vec2 kBackgroundAt{568, 320};
constexpr Vec2 kTitleAt{40, kCabinHeaderY};
constexpr float kTitleSize = 34;

// The class panels, economy to first from the left, and what each holds from its middle.
constexpr std::array<float, kClassCount> kPanelX{200, 568, 936};
constexpr float kPanelY = 318;
constexpr float kNameY = 500;
constexpr float kNameSize = 28;
constexpr float kSeatY = 414;
// Measured to both sides of a panel's middle: the economy arrows stand at 200 - 132 = 68 and 200 +
// 132 = 332.
constexpr float kArrowOffset = 132;
constexpr float kArrowScale = 0.7f;
constexpr float kOptionsY = 322;
constexpr float kOptionsSize = 22;
constexpr std::array<float, kSeatOptionCount> kOptionY{278, 232, 186, 140};
constexpr float kOptionButtonOffset = -128;
constexpr float kOptionLabelOffset = -96;
constexpr float kOptionLabelWidth = 236;
constexpr float kOptionSize = 20;
constexpr std::uint8_t kFittedOpacity = 255;
// About 30 percent: an option that is offered but not fitted looks faint and can still be tapped.
constexpr std::uint8_t kNotFittedOpacity = 76;

constexpr float kSummaryY = 52;
constexpr float kPriceX = 430;
constexpr float kSatisfactionX = 780;
// A caption ends at its x and its figure starts this much further right, so the price caption ends
// at 430 and the figure begins at 438. Longer translations grow to the left and don't run into the
// figure.
constexpr float kFigureGap = 8;
constexpr float kSummarySize = 28;

constexpr int kSelectSeatHelp = 10;
constexpr int kOpeningStep = 10;
constexpr std::array<int, 2> kChoosingSteps{11, 12};
// A button's tag is class * 10 + option, so 12 means class 1, business, and option 2, Personal
// VOD. It has to stay above the highest option index, or the tags of two classes would overlap.
constexpr int kOptionTagsPerClass = 10;

constexpr char kBackground[] = "Image/Background/buyairplane4_bg.jpg";
// The tables by class share one order, economy, business, first, which is also the order of
// kPanelX and the workspace. The option tables likewise go by the same option index.
const char* const kPanelPictures[] = {"Image/Background/buyairplane win4_eco.png",
                                      "Image/Background/buyairplane win4_biz.png",
                                      "Image/Background/buyairplane win4_fir.png"};
const char* const kSeatPictures[] = {"Image/Misc/economy%d.png", "Image/Misc/business%d.png",
                                     "Image/Misc/first%d.png"};
const char* const kOptionPictures[] = {
    "Image/Button/seatoption_mobile.png", "Image/Button/seatoption_isps.png",
    "Image/Button/seatoption_avod.png", "Image/Button/seatoption_internet.png"};
const char* const kPanelNames[] = {trcNoop("seat panel", "Economy Class"),
                                   trcNoop("seat panel", "Business Class"),
                                   trcNoop("seat panel", "First Class")};
const char* const kOptionNames[] = {trNoop("Satelite Phone"), trNoop("Power Outlet"),
                                    trNoop("Personal VOD"), trNoop("In-Flight Internet")};

std::string seatPicture(std::size_t travelClass, int type) {
  return fmt::sprintf(kSeatPictures[travelClass], type);
}

bool choosingStep(int step) {
  return std::find(kChoosingSteps.begin(), kChoosingSteps.end(), step) != kChoosingSteps.end();
}

// Holds a 64-bit sum at the limits of 32 bits instead of letting it wrap: 3,000,000,000 becomes
// 2,147,483,647.
std::int32_t clampToInt32(std::int64_t amount) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      amount, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

bool SelectSeat::init() {
  if (!CVTLayer::init()) return false;
  // Has to come before createLayout, which takes the menu priority from level_.
  level_ = placeCabinStep(*this, *this);
  createLayout();
  global->helpTopic = kSelectSeatHelp;

  // At this tutorial step Next is the only way on, so the two other wizard buttons are locked and
  // the pointer is set on Next.
  if (global->tutorialMode && global->tutorialStep == kOpeningStep) {
    buttons.exit->setEnabled(false);
    buttons.back->setEnabled(false);
    pointTutorialAt(*buttons.next);
  }
  // The count depends on the turn and has to be at least 1: the clamp below and the wrap in
  // stepSeatType both rely on it.
  seatTypes = seatTypesOnOffer(global->currentTurn);
  for (std::size_t c = 0; c < kClassCount; ++c) {
    ClassPanel& panel = panels[c];
    // With a single type there is nothing to step to.
    panel.previous->setEnabled(seatTypes > 1);
    panel.next->setEnabled(seatTypes > 1);
    // The workspace may hold a type beyond those on offer: with three on offer, a 3 becomes 2.
    global->cabinSeatTypes[c] = std::clamp(global->cabinSeatTypes[c], 0, seatTypes - 1);
    // A class without seats keeps its type but loses its whole panel. updateView skips such
    // classes when it shows the options, so they stay hidden.
    if (global->cabinSeats[c] > 0) continue;
    for (Node* node : {static_cast<Node*>(panel.panel), static_cast<Node*>(panel.seat),
                       static_cast<Node*>(panel.name), static_cast<Node*>(panel.options),
                       static_cast<Node*>(panel.previous), static_cast<Node*>(panel.next)}) {
      node->setVisible(false);
    }
    for (std::size_t j = 0; j < kSeatOptionCount; ++j) {
      panel.optionButtons[j]->setVisible(false);
      panel.optionLabels[j]->setVisible(false);
    }
  }
  // Runs after the clamping, since the seat pictures and the price are taken from the types.
  updateView();
  return true;
}

// --- layout -------------------------------------------------------------------------------

void SelectSeat::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage(kBackground, kBackgroundAt, this);
  addGlowLabel(tr("Seat Type & Options"), font, kTitleSize - adjust, kTitleAt, Vec2(0, 0.5f), this);
  auto* menu = addMenu(this, level_.menuPriority, 2);
  for (std::size_t c = 0; c < kClassCount; ++c) createPanel(c, menu);

  // Adds a caption and an empty figure beside it and returns only the figure, as the caption never
  // changes afterwards.
  auto summary = [this](const std::string& caption, float x) {
    addCabinLabel(caption, kSummarySize, Vec2(x, kSummaryY), Vec2(1, 0.5f), kFigureColour, this);
    return addCabinLabel("", kSummarySize, Vec2(x + kFigureGap, kSummaryY), Vec2(0, 0.5f),
                         kFigureColour, this);
  };
  price = summary(tr("Price :"), kPriceX);
  satisfaction = summary(tr("Satisfaction :"), kSatisfactionX);
  buttons = addWizardButtons(
      menu, menu, [this](Node*) { Back(); }, [this](Node*) { Next(); },
      [this](Node*) { Cancel(); });
}

void SelectSeat::createPanel(std::size_t c, Menu* menu) {
  ClassPanel& panel = panels[c];
  const float x = kPanelX[c];
  const int travelClass = static_cast<int>(c);
  panel.panel = addImage(kPanelPictures[c], Vec2(x, kPanelY), this);
  panel.name = addCabinLabel(trc("seat panel", kPanelNames[c]), kNameSize, Vec2(x, kNameY),
                             Vec2(0.5f, 0.5f), colors::kWhite, this);
  // Type 0 is only a first picture; updateView puts in the chosen one before init returns.
  panel.seat = addImage(seatPicture(c, 0), Vec2(x, kSeatY), this);
  panel.previous = addMenuItemImageScale(
      "Image/Button/arrow_l_btn.png", "Image/Button/arrow_l_btn_dn.png",
      "Image/Button/arrow_l_btn.png", [this, travelClass](Node*) { PreviousSeatType(travelClass); },
      Vec2(x - kArrowOffset, kSeatY), kArrowScale, kArrowScale, menu);
  panel.next = addMenuItemImageScale(
      "Image/Button/arrow_r_btn.png", "Image/Button/arrow_r_btn_dn.png",
      "Image/Button/arrow_r_btn.png", [this, travelClass](Node*) { NextSeatType(travelClass); },
      Vec2(x + kArrowOffset, kSeatY), kArrowScale, kArrowScale, menu);
  panel.previous->setTag(travelClass);
  panel.next->setTag(travelClass);
  panel.options = addCabinLabel(tr("Options"), kOptionsSize, Vec2(x, kOptionsY), Vec2(0.5f, 0.5f),
                                kCaptionColour, this);
  for (std::size_t j = 0; j < kSeatOptionCount; ++j) {
    const int tag = travelClass * kOptionTagsPerClass + static_cast<int>(j);
    // Both states use the same picture, because opacity tells whether the option is fitted.
    panel.optionButtons[j] = addMenuItemImage(
        kOptionPictures[j], kOptionPictures[j], [this, tag](Node*) { SelectOption(tag); },
        Vec2(x + kOptionButtonOffset, kOptionY[j]), menu);
    panel.optionButtons[j]->setTag(tag);
    panel.optionLabels[j] =
        addCabinLabel(tr(kOptionNames[j]), kOptionSize, Vec2(x + kOptionLabelOffset, kOptionY[j]),
                      Vec2(0, 0.5f), colors::kWhite, this);
    fitLabelWidth(panel.optionLabels[j], kOptionLabelWidth);
  }
}

// --- view ---------------------------------------------------------------------------------

void SelectSeat::updateView() {
  // Has to come first, as the price and satisfaction shown below are read from the workspace after
  // it.
  priceFullCabin(*global);
  price->setString(fmt::sprintf("$ %sK", Currency(global->cabinPrice)));
  // Tenths of a percent again, here with one decimal: 873 shows as 87.3%.
  satisfaction->setString(fmt::sprintf("%3.1f%%", global->cabinSatisfaction / 10));
  for (std::size_t c = 0; c < kClassCount; ++c) {
    ClassPanel& panel = panels[c];
    auto picture =
        Director::instance().textureCache().addImage(seatPicture(c, global->cabinSeatTypes[c]));
    // If the picture can't be loaded, the former one stays. Otherwise the rectangle is set as
    // well, since the new picture may have another size.
    if (picture) {
      panel.seat->setTexture(picture);
      panel.seat->setTextureRect(Rect(Vec2(0, 0), picture->contentSize()));
    }
    if (global->cabinSeats[c] <= 0) continue;
    for (std::size_t j = 0; j < kSeatOptionCount; ++j) {
      // What is offered depends on the turn. An option not on offer is hidden and disabled, while
      // its flag in the workspace is left alone.
      const bool offered = seatOptionOffered(j, global->currentTurn);
      panel.optionButtons[j]->setVisible(offered);
      panel.optionButtons[j]->setEnabled(offered);
      panel.optionLabels[j]->setVisible(offered);
      panel.optionButtons[j]->setOpacity(global->cabinSeatOptions[c][j] ? kFittedOpacity
                                                                        : kNotFittedOpacity);
    }
  }
}

// --- handlers -----------------------------------------------------------------------------

void SelectSeat::tutorialHook() {
  if (!global->tutorialMode || !choosingStep(global->tutorialStep)) return;
  // Any change made in step 11 or 12 goes back to 11, and Next is enabled so that the player can
  // go on.
  global->tutorialStep = kChoosingSteps[0];
  buttons.next->setEnabled(true);
  if (Hub* hub = runningHub()) hub->tutorialRun();
}

// Takes the tag apart again: 23 gives class 2 and option 3. Tags that name no class or option are
// dropped before any sound or change.
void SelectSeat::SelectOption(int tag) {
  const int c = tag / kOptionTagsPerClass;
  const int j = tag % kOptionTagsPerClass;
  if (c < 0 || c >= static_cast<int>(kClassCount) || j < 0 ||
      j >= static_cast<int>(kSeatOptionCount)) {
    return;
  }
  PlaySound_x_cancel_button();
  tutorialHook();
  bool& fitted = global->cabinSeatOptions[c][j];
  fitted = !fitted;
  updateView();
}

void SelectSeat::stepSeatType(int travelClass, int step) {
  if (travelClass < 0 || travelClass >= static_cast<int>(kClassCount)) return;
  PlaySound_plus_minus();
  tutorialHook();
  std::int32_t& type = global->cabinSeatTypes[travelClass];
  // Wraps round at both ends. Adding seatTypes keeps the left side from going negative, where %
  // would give a negative result: with three types, one step back from 0 is (0 - 1 + 3) % 3 = 2.
  type = (type + step + seatTypes) % seatTypes;
  updateView();
}

void SelectSeat::Next() {
  // The codes are packed before the host takes over, so the next step finds the choices made here.
  packWorkspaceSeatCodes(*global);
  if (CabinHost* host = cabinHostOf(*this)) {
    host->NextUpgradePlaneFromSelectSeat(*this);
  } else {
    NextFromSelectSeat();
  }
}

void SelectSeat::Back() {
  // Without a host there is no step to return to from here, and the button does nothing; Cancel
  // works the same way.
  if (CabinHost* host = cabinHostOf(*this)) host->CloseSelectSeat();
}

void SelectSeat::Cancel() {
  if (CabinHost* host = cabinHostOf(*this)) host->CancelFromSelectSeat();
}

void SelectSeat::NextFromSelectSeat() {
  // Packed here too, so the method doesn't depend on having been reached through Next.
  packWorkspaceSeatCodes(*global);
  if (global->renovationMode) {
    // The handler is stored in Global and may outlive the screen. A weak pointer neither keeps the
    // screen alive nor dangles: if it has gone, Yes does nothing here.
    global->messageYesHandler = [weak = weak_from_this()] {
      if (auto screen = std::dynamic_pointer_cast<SelectSeat>(weak.lock())) {
        screen->CloseMessageYes();
      }
    };
    showMessageBox(BOX_CONFIRM, MSG_CONFIRM_START_RENOVATION);
    return;
  }
  loadConfirmBuyPlaneVC();
  showConfirmBuyPlaneVC(true);
}

// --- request and reply --------------------------------------------------------------------

void SelectSeat::CloseMessageYes() {
  showMessageVC(false, false);
  // The tag sent here comes back as requestTag and decides how the reply is applied, so each
  // request needs the tag that fits its body.
  if (global->singlePlaneMode) {
    requestToServer(kOnePlaneTag, kRenovatePlanePath, renovatePlaneBody(*global));
  } else {
    requestToServer(kModelTag, kRenovateModelPath, renovateModelBody(*global));
  }
}

void SelectSeat::responseFromServer(const std::string& reply) {
  if (requestTag == kOnePlaneTag || requestTag == kModelTag) renovationAnswered(reply);
}

void SelectSeat::renovationAnswered(const std::string& reply) {
  // Nothing in Global is renovated until the reply has passed this check.
  if (!checkWholeReply(reply, kRenovateOk, true)) return;
  if (requestTag == kOnePlaneTag) {
    applyPlaneRenovation(*global);
    if (Hub* hub = runningHub()) hub->updateMoneyView();
    showDelayMessageBox(BOX_NOTICE, MSG_RENOVATION_DONE);
    return;
  }
  const ModelRenovation done = applyModelRenovation(*global);
  // Set before the box is shown, as the message carries this text. The cost is a 64-bit sum and is
  // held to 32 bits for the currency text.
  global->messageExtraText = fmt::sprintf(tr("Total Cost: %s, %d planes"),
                                          SignCurrencyDollor(clampToInt32(done.cost)), done.planes);
  showDelayMessageBox(BOX_ALERT, MSG_RENOVATION_DONE_WITH_TEXT);
  if (Hub* hub = runningHub()) hub->updateMoneyView();
}

}  // namespace vantorra
