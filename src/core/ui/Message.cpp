/*
 * Builds one modal box from what Global holds at that moment, then carries each button press
 * through to the box's removal. init copies the id, kind and handler, works out the text and lays
 * out the picture, labels and buttons. A touch on a notice or alert goes through Quit and
 * quitRouting, OK through Yes and runConfirm, and Cancel through No and cancelRouting. These
 * routing steps and closeBox are virtual, so a derived box can answer to someone else. Removal
 * ends in closeMessageVCAnimationDidStop, where closing_ makes sure it happens once.
 */
#include "core/ui/Message.h"

#include <fmt/printf.h>
#include <array>
#include <cstring>

#include "core/state/Global.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageCloseRoutes.h"
#include "core/ui/Root.h"
#include "core/ui/Sound.h"
#include "engine/EditBox.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"

namespace vantorra {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kBoxAt{568, 320};
// Where a box with a picture leaves its title; only boxes without one move it to kTitleAt.
constexpr Vec2 kTitleOffscreen{0, -100};
constexpr Vec2 kTitleAt{386, 458};
constexpr Vec2 kPictureTextAt{628, 320};
constexpr Vec2 kConfirmTextAt{568, 340};
constexpr Size kTextBox{516, 220};
constexpr float kTitleSize = 34;
constexpr float kTextSize = 30;
constexpr float kButtonCaptionSize = 32;
constexpr Vec2 kPictureScale{1.3053435f, 1.3103448f};
constexpr Vec2 kCloseButtonAt{568, 300};
constexpr Size kCloseButtonSize{600, 380};
constexpr Vec2 kOkAt{684, 200};
constexpr Vec2 kCancelAt{452, 200};
constexpr Vec2 kPasswordCaptionAt{446, 266};
constexpr Vec2 kPasswordAt{628, 266};
constexpr Size kPasswordField{240, 55};
constexpr Size kPasswordBox{240, 60};
constexpr int kPasswordPriority = -176;
constexpr int kPasswordMaxLength = 20;
// Values of Global::tutorialStep that the boxes compare with, so renumbering the tutorial's steps
// means changing these as well.
constexpr int kTutorialHoldStep = 14;
constexpr int kTutorialHoldStepLater = 41;
constexpr int kTutorialRepeatStep = 26;
constexpr int kTutorialCloseStep = 15;
constexpr int kTutorialCloseStepLater = 27;

struct ButtonLabels {
  const char* cancel;
  const char* ok;
};
// The row is picked by Global::language, so both tables need a row for each value from 0 to 7 that
// init lets through. Language 1 gives 취소 and 확인.
constexpr std::array<ButtonLabels, 8> kConfirmLabels{{
    {"Cancel", "OK"},
    {"취소", "확인"},
    {"Cancelar", "OK"},
    {"Abbrechen", "OK"},
    {"取消", "確定"},
    {"Cancel", "OK"},
    {"取消", "确定"},
    {"Отмена", "OK"},
}};
constexpr std::array<ButtonLabels, 8> kYesNoLabels{{
    {"No", "Yes"},
    {"아니오", "예"},
    {"No", "Sí"},
    {"Keine", "ja"},
    {"不", "是"},
    {"いいえ", "はい"},
    {"不", "是"},
    {"Нет", "Да"},
}};

bool isOneOf(int id, std::initializer_list<int> ids) {
  for (int each : ids) {
    if (each == id) return true;
  }
  return false;
}

// Decides more than the background: these boxes also keep their title off screen, shift their text
// to the right and get the raised menu priority.
bool hasPicture(int id) {
  return isOneOf(id, {MSG_PLANE_DELIVERED, MSG_SLOT_REQUEST_APPROVED, MSG_AIRPORT_BUILT});
}

const char* titleFor(BoxKind kind) {
  switch (kind) {
    case BOX_ALERT:
      return "Alert";
    case BOX_CONFIRM:
      return "Confirm";
    default:
      return "Notice";
  }
}

}  // namespace

// Works in one pass over the text and never rescans what it has written, so a percent sign inside
// the argument stays as it is. "Pay %d (100%%)" with "50" becomes "Pay 50 (100%)". Conversions
// after the first are copied unchanged, and so is a lone percent sign at the end.
std::string formatWithArgument(const std::string& text, const std::string& argument) {
  std::string out;
  bool replaced = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%' || i + 1 >= text.size()) {
      out += text[i];
      continue;
    }
    if (text[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    // Skips flags, width, precision and length to reach the conversion letter. For "%05ld" j stops
    // at the d, and setting i to j drops the whole conversion from the output.
    size_t j = i + 1;
    while (j < text.size() && std::strchr("-+ #0123456789.lhqzjt", text[j])) ++j;
    if (!replaced && j < text.size() && std::strchr("sdiuxXfFgGeEc@", text[j])) {
      out += argument;
      replaced = true;
      i = j;
      continue;
    }
    out += text[i];
  }
  return out;
}

// An id outside these lists shows the table's text alone and its extra text is dropped. An id that
// should show the extra text has to be added to the list that joins it on a new line or to the one
// that fills it into the text.
std::string messageBoxText(int id, const std::string& text, const std::string& extra) {
  if (id == MSG_EXTRA_TEXT_ONLY) return extra;
  if (isOneOf(id, {MSG_CONFIRM_JOIN_CHANNEL, MSG_COMMUNICATION_ERROR, MSG_CONFIRM_BUY_BUSINESS,
                   MSG_PLANE_DELIVERED, MSG_SLOT_REQUEST_APPROVED, MSG_CONNECTION_FAILED,
                   MSG_CONFIRM_SELL_BUSINESS, MSG_AIRPORT_BUILT, MSG_RENOVATION_STARTED})) {
    return text + "\n" + extra;
  }
  if (isOneOf(id, {MSG_CONFIRM_UPDATE_APP, MSG_CONFIRM_CREDIT_COST, MSG_OS_VERSION_TOO_OLD,
                   MSG_ENTERING_CHANNEL, MSG_CONFIRM_SELL_AIRPORT, MSG_CONFIRM_BUY_AIRPORT,
                   MSG_AIRPORT_BOUGHT, MSG_RENOVATION_DONE_WITH_TEXT})) {
    return formatWithArgument(text, extra);
  }
  return text;
}

bool Message::init() {
  Global& g = *global;
  id_ = g.messageId;
  kind_ = g.messageKind;
  yesHandler_ = g.messageYesHandler;
  // A language outside 0 to 7 falls back to row 0, which keeps the label tables from being read
  // past their end.
  int language = g.language >= 0 && g.language < 8 ? g.language : 0;
  const char* font = fontForLanguage(language);

  std::string text;
  if (id_ >= 0 && static_cast<size_t>(id_) < g.messageTexts.size()) text = g.messageTexts[id_];
  text = messageBoxText(id_, text, g.messageExtraText);

  // The background first, so the title and the text lie over it.
  if (hasPicture(id_)) {
    std::string picture = "Image/Background/msg_complete_plane.png";
    if (id_ == MSG_SLOT_REQUEST_APPROVED) picture = "Image/Background/msg_complete_slot.png";
    if (id_ == MSG_AIRPORT_BUILT) {
      // Airports lie in one list, three to a city: city 2, airport 1 is place 7. A place past the
      // end of the list counts as not built and gets the first picture.
      size_t place = static_cast<size_t>(g.airportWorkCity) * 3 + g.airportWorkAirport;
      bool built = place < g.airports.size() && g.airports[place].level > 0;
      picture = built ? "Image/Background/msg_complete_airport2.png"
                      : "Image/Background/msg_complete_airport1.png";
    }
    addImageScale(picture, kBoxAt, kPictureScale.x, kPictureScale.y, this);
  } else {
    addImage(fmt::sprintf("Image/Background/msg_%d_bg.png", static_cast<int>(kind_)), kBoxAt, this);
  }

  // Starts off screen, and only the branch without a picture below brings it into view.
  title_ = addGlowLabel(titleFor(kind_), kLabelFont, kTitleSize, kTitleOffscreen, kCentre, this);
  text_ = addSizeLabel(text, font, kTextSize - g.fontSizeAdjust, kBoxAt, kTextBox,
                       TextAlignment::kCenter, VerticalAlignment::kCenter, this);
  text_->setColor(colors::kWhite);
  if (hasPicture(id_)) {
    text_->setPosition(kPictureTextAt);
    if (id_ == MSG_AIRPORT_BUILT) text_->setColor(colors::kBlack);
  } else {
    title_->setPosition(kTitleAt);
  }

  if (id_ == MSG_CONFIRM_PASSWORD_TO_LEAVE) {
    addLabel("Password : ", kLabelFont, 32, kPasswordCaptionAt, this);
    addImageScale("Image/Empty/1by1.png", kPasswordAt, kPasswordField.width, kPasswordField.height,
                  this);
    auto box = EditBox::create(kPasswordBox, nullptr);
    box->setPosition(kPasswordAt);
    box->setFont(kLabelFont, 28);
    box->setFontColor(colors::kBlack);
    box->setMaxLength(kPasswordMaxLength);
    box->setInputFlag(EditBox::InputFlag::kPassword);
    box->setTouchPriority(kPasswordPriority);
    passwordBox_ = box.get();
    addChild(box);
  }

  menu_ = addMenu(this, kMenuTouchPriority, 1);

  if (kind_ == BOX_CONFIRM) {
    bool yesNo = id_ == MSG_CONFIRM_URGENT_DELIVERY || id_ == MSG_CONFIRM_APPROVE_MEMBER;
    ButtonLabels labels = (yesNo ? kYesNoLabels : kConfirmLabels)[language];
    float size = kButtonCaptionSize - g.fontSizeAdjust;
    // The tutorial holds some answers to OK: a held Cancel must look it, faded.
    okButton_ = addStrokeMenuItemImage(
        "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png", "Image/Button/yello_btn.png",
        [this](Node* sender) { Yes(sender); }, kOkAt, menu_, 1, 1, labels.ok, font, size);
    cancelButton_ = addStrokeMenuItemImage(
        "Image/Button/gray_btn.png", "Image/Button/gray_btn_dn.png", "Image/Button/gray_btn.png",
        [this](Node* sender) { No(sender); }, kCancelAt, menu_, 1, 1, labels.cancel, font, size);
    text_->setPosition(kConfirmTextAt);
    PlaySound_ok_button();
  } else {
    // One button of 600 by 380 without a caption, so the player can touch nearly anywhere on the
    // box to close it.
    closeButton_ = addMenuItemImageScale(
        "Image/Empty/1by1tp.png", "Image/Empty/1by1tp.png", {},
        [this](Node* sender) { Quit(sender); }, kCloseButtonAt, kCloseButtonSize.width,
        kCloseButtonSize.height, menu_);
    if (kind_ == BOX_ALERT) {
      PlaySound_warning_sorry();
    } else {
      PlaySound_ok_button();
    }
  }
  menu_->setTouchPriority(hasPicture(id_) ? kRaisedMenuPriority : kMenuPriority);
  setModal(kTouchPriority);
  // Has to follow the building of the buttons: it reads okButton_ and does nothing when that is
  // null, as it is for notices and alerts.
  coupleTutorial();
  return true;
}

// Forces the answer OK at certain tutorial steps by disabling Cancel and putting the tutorial's
// pointer beside OK. Step 14 holds any confirm box, and step 41 any but the duty-free one.
void Message::coupleTutorial() {
  Global& g = *global;
  if (!g.tutorialMode || !okButton_) return;
  bool hold = g.tutorialStep == kTutorialHoldStep ||
              (g.tutorialStep == kTutorialHoldStepLater && id_ != MSG_CONFIRM_DUTY_FREE);
  // Step 26 is set back to 25 before tutorialRun is called below, so the hub runs the tutorial
  // from the earlier step while this box is up.
  if (g.tutorialStep == kTutorialRepeatStep) {
    g.tutorialStep = kTutorialRepeatStep - 1;
    hold = true;
  }
  if (!hold) return;
  cancelButton_->setEnabled(false);
  Vec2 ok = okButton_->position();
  g.tutorialPointerPos = Vec2(ok.x + g.tutorialPointerOffsetX, ok.y);
  if (Hub* hub = runningHub()) hub->tutorialRun();
}

void Message::show(bool delayed) {
  fadeIn(kFadeSeconds, kShownOpacity, delayed ? kDelaySeconds : 0);
}

void Message::Quit(Node*) {
  if (closing_) return;
  // The screens told may take the box down with them; it lives to the end of this call.
  auto keep = self();
  // Comes before closeBox because the routes are looked up from parent(), which the box loses on
  // removal. If a screen told here has already closed the box, closeBox finds closing_ set and
  // does nothing.
  quitRouting();
  closeBox();
}

void Message::quitRouting() {
  // The tutorial waits at two of its steps for the notice that the work it started is done: the
  // aircraft delivered, the slots approved. Any other box closing then leaves it waiting; private
  // boxes never hold it.
  Global& g = *global;
  const bool delivered = g.tutorialStep == kTutorialCloseStep && id_ == MSG_PLANE_DELIVERED;
  const bool approved =
      g.tutorialStep == kTutorialCloseStepLater && id_ == MSG_SLOT_REQUEST_APPROVED;
  if (g.tutorialMode && (delivered || approved)) {
    if (delivered) g.tutorialPanelHidden = false;
    if (Hub* hub = runningHub()) hub->tutorialRun();
  }
  // The box is still on screen while the route runs; steps that need it gone belong in afterClose.
  if (Node* root = parent()) MessageCloseRoutes::instance().close(id_, *root);
}

void Message::Yes(Node*) {
  if (closing_) return;
  // The handler switches on the id of the box it answers, whatever was asked for since.
  global->messageId = static_cast<MessageId>(id_);
  global->messageKind = kind_;
  runConfirm();
}

// With a handler the box stays up until the handler closes it; without one, OK simply closes it.
// The handler is called through a local copy, so it does not depend on the member while it runs.
void Message::runConfirm() {
  if (yesHandler_) {
    // The handler may close the box and so release it: keep both alive for the call.
    auto keep = self();
    auto handler = yesHandler_;
    handler();
  } else {
    closeBox();
  }
}

void Message::No(Node*) {
  if (closing_) return;
  auto keep = self();
  // Needs the parent as well, so it too runs before the box is removed.
  cancelRouting();
  closeBox();
}

void Message::cancelRouting() {
  if (Node* root = parent()) MessageCloseRoutes::instance().cancel(id_, *root);
}

void Message::closeBox() {
  if (closing_) return;
  closeMessageVCAnimationDidStop();
}

void Message::closeMessageVCAnimationDidStop() {
  if (closing_) return;
  // Set before the removal: a nested call then returns at once, and sceneMessageBox stops counting
  // this box as shown.
  closing_ = true;
  auto keep = self();
  removeFromParent(true);
  // A private box ends here, so neither the root scene nor the steps after its id hear of it.
  if (!sceneWide_) return;
  // The root scene is told before the steps run. A step may open the next box, which reports
  // itself to the root scene, and a null sent after that would wipe out the report.
  if (Root* root = runningRoot()) root->messageBoxChanged(nullptr);
  MessageCloseRoutes::instance().afterClose(id_);
}

}  // namespace vantorra
