/*
 * Runs the founding form for an alliance: the name, the logo and the route option are gathered in
 * fields, and the Start button is enabled only while a logo is chosen and the name is long enough.
 * Start asks about the price through askForPaidStep, whose Yes comes back by CloseMessageYes to
 * StartAlliance, which sends the fields to the server. Global state moves only on the reply: an id
 * charges the credits and adds a row while the table has room, anything else is shown as a
 * message. Closing the success notice makes the alliance list close the screen.
 */
#include "company/AllianceStartVC.h"

#include <fmt/printf.h>

#include "company/AllianceListVC.h"
#include "company/AllianceLogoSelectVC.h"
#include "company/AllianceWidgets.h"
#include "core/protocol/AllianceReplies.h"
#include "core/protocol/FormBody.h"
#include "core/protocol/Reply.h"
#include "core/rules/AllianceRules.h"
#include "core/rules/EntryRules.h"
#include "core/state/Capacities.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace vantorra {
namespace {

constexpr char kStartPath[] = "RU_Dodove/alliance/start_alliance.php";
constexpr char kNoLogo[] = "Image/Alliance/logo_bg.png";

constexpr Vec2 kCentre{568, 320};
constexpr Vec2 kTitleAt{40, 604};
constexpr Vec2 kBenefitsAt{64, 540};
constexpr Vec2 kNameCaptionAt{636, 482};
constexpr Vec2 kLogoAt{560, 420};
constexpr Vec2 kNameBoxAt{842, 420};
constexpr Size kNameBoxSize{412, 60};
constexpr Vec2 kToggleAt{536, 300};
constexpr Vec2 kOptionTextAt{580, 300};
constexpr float kOptionTextWidth = 490;
constexpr Vec2 kCostAt{496, 170};
constexpr Vec2 kPriceAt{600, 170};
constexpr Vec2 kStartAt{934, 170};
constexpr Vec2 kBackAt{64, 44};
constexpr Color3B kPriceColour{127, 255, 119};
// The least room between the cost's caption and its figure.
constexpr float kCostGap = 8;
constexpr float kLogoScale = 1;
constexpr int kPickerZ = 1;

}  // namespace

// createLayout has to come before updateView, which uses the controls it makes. The fields get
// their starting choice, option on and no logo, before they are drawn.
bool AllianceStartVC::init() {
  if (!CVTLayer::init()) return false;
  setTag(TAG_SCREEN_2);
  setModal(kTouchPriority);
  createLayout();
  option0 = 1;
  option1 = 0;
  option2 = 0;
  logoChoice = -1;
  startButton->setEnabled(false);
  updateView();
  return true;
}

void AllianceStartVC::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Alliance/start_bg.png", kCentre, this);
  addGlowLabel(tr("Alliance Establishment"), font, 40 - 2 * adjust, kTitleAt, Vec2(0, 0.5f), this);
  addAllianceBenefits(this,
                      {.at = kBenefitsAt,
                       .heading = Size(325, 80),
                       .headingSize = 30 - adjust,
                       .lineSize = 24 - adjust,
                       .lineStep = 40,
                       .lastLine = Size(380, 81)},
                      font);
  Label* caption =
      addLabel(tr("Alliance Name"), font, 36 - 2 * adjust, kNameCaptionAt, Vec2(0, 0.5f), this);
  fitLabelWidth(caption, kNameBoxSize.width);
  nameBox = addEntryBox(
      {kNameBoxSize, kLabelFont, 30, static_cast<int>(kAllianceNameMax), EditBox::InputFlag::kPlain,
       kMenuPriority},
      kNameBoxAt, [this](EditBox& box) { nameEntered(box); }, this, 1);

  Menu* menu = addMenu(this, kMenuPriority);
  optionToggle = addMenuItemToggle(
      "Image/Alliance/checkbox_btn.png", "Image/Alliance/checkbox_btn_dn.png",
      [this](Node*) { Option0(); }, kToggleAt, 1.2f, 1.2f, menu);
  // The label is placed by its centre, so half its width is added to make the text begin at x =
  // 580: the centre is 580 + 245 = 825 and the right edge 1070.
  Label* option =
      addSizeLabel(tr("Allow to open same route between members"), font, 32 - adjust,
                   kOptionTextAt + Vec2(kOptionTextWidth / 2, 0), Size(kOptionTextWidth, 90),
                   TextAlignment::kLeft, VerticalAlignment::kCenter, this);
  setTextFittingBox(option, option->string(), 32 - adjust, 20);
  logoButton = addMenuItemImage(
      kNoLogo, kNoLogo, [this](Node*) { AllianceLogo(); }, kLogoAt, menu);
  // The picture is a child of the button and sits at its middle. Logo 0 is only a first frame:
  // updateView hides the picture until logoChoice is 0 or more.
  logoPicture_ = addAllianceLogo(
      logoButton, Vec2(logoButton->contentSize().width / 2, logoButton->contentSize().height / 2),
      0, false, kLogoScale);
  Label* cost = addLabel(tr("Cost :"), font, 32 - adjust, kCostAt, Vec2(0, 0.5f), this);
  cost->setColor(kPriceColour);
  // The caption has 600 - 496 - 8 = 96 units before the figure, so a longer translation is fitted
  // to that and stays clear of the price.
  fitLabelWidth(cost, kPriceAt.x - kCostAt.x - kCostGap);
  // The figure is part of the translated text, so a change of kAllianceFoundingCredits has to be
  // made here too.
  addLabel(tr("X 30"), font, 32 - adjust, kPriceAt, Vec2(0, 0.5f), this)->setColor(kPriceColour);
  startButton = addStrokeMenuItemImage(
      "Image/Button/green_btn.png", "Image/Button/green_btn_dn.png", [this](Node*) { Start(); },
      kStartAt, menu, 1, 1, tr("Start"), font, 36 - adjust);
  fitButtonLabel(startButton, 12);
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png",
      [](Node*) {
        if (AllianceListVC* list = runningAllianceList()) list->CloseAllianceStart();
      },
      kBackAt, menu);
}

// getStrlenUTF8 is used instead of size(), which counts bytes: one accented letter takes two of
// them in UTF-8.
bool AllianceStartVC::nameLongEnough() const {
  return getStrlenUTF8(allianceName) >= kAllianceNameMin;
}

// Redraws logo, toggle and Start button from the current choices, so a change of logoChoice or
// option0 must be followed by a call. The name's length is taken from the box itself, not from
// allianceName, which changes only in nameEntered.
void AllianceStartVC::updateView() {
  logoPicture_->setVisible(logoChoice >= 0);
  if (logoChoice >= 0) showAllianceLogo(logoPicture_, logoChoice, false, kLogoScale);
  // The empty frame shows only while no logo is chosen.
  logoButton->normalImage()->setVisible(logoChoice < 0);
  // The index is set from option0, so picture and field agree whatever the toggle did with the
  // tap.
  optionToggle->setSelectedIndex(option0 != 0 ? 1 : 0);
  startButton->setEnabled(logoChoice >= 0 && getStrlenUTF8(nameBox->text()) >= kAllianceNameMin);
}

// Forbidden characters empty both the box and the field, so no part of such a name can be sent
// later. A name that is too short stays in both for the player to extend, with Start disabled. A
// good name enables Start only if a logo is already chosen; otherwise updateView does so after the
// choice.
void AllianceStartVC::nameEntered(EditBox& box) {
  allianceName = box.text();
  if (!checkValidString2(allianceName)) {
    startButton->setEnabled(false);
    box.setText("");
    allianceName.clear();
    showMessageBox(BOX_ALERT, MSG_ILLEGAL_TEXT_CHARACTERS);
    return;
  }
  if (nameLongEnough()) {
    startButton->setEnabled(logoChoice >= 0);
    return;
  }
  startButton->setEnabled(false);
  showMessageBox(BOX_ALERT, MSG_ALLIANCE_NAME_TOO_SHORT);
}

void AllianceStartVC::Option0() {
  // Swaps 1 and 0, which works only while the field holds one of the two.
  option0 = 1 - option0;
  updateView();
}

void AllianceStartVC::AllianceLogo() {
  loadAllianceLogoSelectVC();
  showAllianceLogoSelectVC(1);
}

void AllianceStartVC::loadAllianceLogoSelectVC() {
  loadChildScreen(logoPicker_, kPickerZ, TAG_SCREEN_3);
}

// Any value but 0 shows the picker by its opacity; 0 takes it off the screen and drops the
// reference held here. With no picker loaded it returns at once, so closing twice does nothing
// more.
void AllianceStartVC::showAllianceLogoSelectVC(int show) {
  if (!logoPicker_) return;
  if (show != 0) {
    logoPicker_->setOpacity(150);
    return;
  }
  logoPicker_->removeFromParent(true);
  logoPicker_.reset();
}

void AllianceStartVC::CloseAllianceLogo() {
  showAllianceLogoSelectVC(0);
  updateView();
}

void AllianceStartVC::chooseLogo(int logo) {
  // Stored before the picker closes, because CloseAllianceLogo ends in updateView, which draws the
  // choice and may enable Start.
  logoChoice = logo;
  CloseAllianceLogo();
}

void AllianceStartVC::Start() {
  PlaySound_ok_button();
  // The name is tested again here. The logo is not: the button is disabled while logoChoice is
  // negative.
  if (!nameLongEnough()) {
    showMessageBox(BOX_ALERT, MSG_ALLIANCE_NAME_TOO_SHORT);
    return;
  }
  // One handler serves both boxes that may open, the question and the offer of credits;
  // answerPaidStep tells them apart.
  askForPaidStep(kAllianceFoundingCredits, MSG_CONFIRM_START_ALLIANCE,
                 [this] { CloseMessageYes(); });
}

void AllianceStartVC::CloseMessageYes() {
  answerPaidStep(MSG_CONFIRM_START_ALLIANCE, [this] { StartAlliance(); });
}

void AllianceStartVC::StartAlliance() {
  // option1 and option2 go out as the 0 that init gave them, since no code in this class changes
  // them.
  requestToServer(kStartTag, kStartPath,
                  FormBody::login(*global)
                      .add("alliance_name", allianceName)
                      .add("logo_idx", logoChoice)
                      .add("option0", option0)
                      .add("option1", option1)
                      .add("option2", option2));
}

// Every refusal, a name in use and the turn change included, is shown as the server wrote it.
void AllianceStartVC::responseFromServer(const std::string& reply) {
  if (requestTag != kStartTag) return;
  const std::optional<std::int32_t> id = readFoundedAlliance(reply);
  // Without an id nothing is charged and the form keeps its fields, so the player can try again.
  if (!id) {
    global->messageExtraText = bracketed(reply);
    showDelayMessageBox(BOX_ALERT, MSG_COMMUNICATION_ERROR);
    return;
  }
  Global& g = *global;
  showDelayMessageBox(BOX_NOTICE, MSG_ALLIANCE_ESTABLISHED);
  g.myAllianceId = *id;
  // The new row goes at index allianceCount, which must therefore lie below kMaxAlliances. With a
  // full table or a negative count no row is written, yet the membership and the charge still
  // apply.
  if (g.allianceCount >= 0 && g.allianceCount < static_cast<int>(kMaxAlliances)) {
    const auto row = static_cast<std::size_t>(g.allianceCount);
    AllianceRecord& a = g.alliances[row];
    // Reset first, so that fields not set below keep nothing from an earlier use of the row.
    a = AllianceRecord{};
    a.id = *id;
    a.logoIndex = logoChoice;
    a.masterCompanyId = g.companyIds[0];
    a.memberCount = 1;
    a.passengers = g.passengerHistory[0];
    a.cargo = g.cargoHistory[0];
    a.option0 = option0;
    g.allianceNames[row] = allianceName;
    g.allianceMasterNames[row] = g.companyNames[0];
    g.allianceCount += 1;
  }
  g.credits -= kAllianceFoundingCredits;
  if (Hub* hub = runningHub()) hub->updateMoneyView();
}

void AllianceStartVC::ChangeViewByMessageClose(int messageId) {
  // Only the success notice closes the screen; after a refusal or an alert about the name the form
  // stays open.
  if (messageId != MSG_ALLIANCE_ESTABLISHED) return;
  if (AllianceListVC* list = runningAllianceList()) list->CloseAllianceStartVC();
}

}  // namespace vantorra
