/*
 * Runs the title screen: a login form, the buttons around it and the panels that open over it.
 * Logging in and registering are handed to the running root scene, while this layer sends its own
 * requests for the earlier-channel check, the reset mail and the ID removal. Each request carries
 * a tag, by which responseFromServer picks the handler for the reply. The two form panels share
 * template helpers that load them, wire their buttons and disable the form while they are up.
 * Their OK buttons only raise a confirmation, and the request goes out from CloseMessageYes once
 * the player agrees.
 */
#include "account/Title.h"

#include "account/Credit.h"
#include "account/DeleteID.h"
#include "account/SearchPassword.h"
#include "core/protocol/FormBody.h"
#include "core/protocol/Reply.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/state/ServerAddress.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/FadeCover.h"
#include "core/ui/LoginMemory.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Root.h"
#include "core/ui/Sound.h"
#include "engine/CallFunc.h"
#include "engine/EditBox.h"
#include "engine/FadeTo.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "host/Host.h"

namespace vantorra {
namespace {

// Where things stand, in design points. The poster's glass card holds the form on the right
// half; the buttons of the credits and the previous game stand over the tarmac at the lower left,
// clear of the corner where the credits roll has its back button.
constexpr Vec2 kLogoAt{568, 552};
// Used with an anchor of (1, 0.5), so captions of different lengths grow to the left, away from
// the boxes.
constexpr float kLabelRight = 770;  // the field labels end here, left of the boxes
constexpr float kBoxLeft = 782;
constexpr float kIdRowY = 384;
constexpr float kPasswordRowY = 310;
constexpr Size kIdBoxSize{180, 48};
constexpr Size kPasswordBoxSize{220, 48};
// The wider password box reaches from 782 to 1002, which leaves room for buttons centred here.
constexpr float kSideButtonX = 1048;  // delete ID and reset password, right of the boxes
constexpr Vec2 kLoginAt{760, 218};
constexpr Vec2 kNewUserAt{956, 218};
constexpr Vec2 kCreditsAt{236, 60};
constexpr Vec2 kMoreGamesAt{236, 140};  // where "Previous Game" stands when it is shown
constexpr Vec2 kNewMarkAt{348, 168};
constexpr Vec2 kNewsLinkAt{48, 592};
constexpr Vec2 kCommunityLinkAt{112, 592};

constexpr float kBoxFontSize = 24;
constexpr float kCaptionSize = 30;
constexpr float kCaptionMargin = 14;
constexpr float kSymbolMargin = 32;  // the symbol at the left of "Previous Game"
constexpr Color3B kPreviousGameInk{0, 0, 0};

constexpr float kPanelSeconds = 0.4f;
constexpr float kCreditPause = 0.3f;
constexpr float kBlinkSeconds = 0.6f;
// Out of 255. The panels fade in to this value and are set back to it before they fade out.
constexpr std::uint8_t kPanelOpacity = 150;

constexpr char kPreChannelPath[] = "RU_Dodove/login/check_pre_channel.php";
constexpr char kResetMailPath[] = "RU_Dodove/message/send_message_2.php";
constexpr char kRemoveIdPath[] = "RU_Dodove/change_user_info/remove_userid.php";
// Replies are compared as whole strings; anything that differs in a single character counts as
// another answer.
constexpr char kYesPreChannel[] = "yes_pre_channel";
constexpr char kMessageSendOk[] = "message_send_ok";
constexpr char kRemoveOk[] = "remove_ok";
constexpr char kUserInfoMismatch[] = "userinfo_mismatch";
// The reset mail goes to the game's administrators, who answer at the address it carries.
constexpr char kResetMailRecipient[] = "admin";
constexpr char kResetMailSenderPrefix[] = "ID: ";

// Alert 15 with the reply in brackets, after the box that asked has gone.
void delayedCommunicationError(const std::string& reply) {
  Global::sharedGlobal().messageExtraText = bracketed(reply);
  showDelayMessageBox(BOX_ALERT, MSG_COMMUNICATION_ERROR);
}

}  // namespace

// The layout comes first, because the remembered login, the mark and the form all work on nodes it
// creates.
bool Title::init() {
  if (!CVTLayer::init()) return false;
  setTag(TAG_MAIN_SCREEN);
  setModal(kTouchPriority);
  createLayout();
  fillRememberedLogin();
  // Starting at opacity 0 makes the first run of newMarkOn a fade in, and keeps the mark unseen
  // when there are no new entries.
  newMark->setOpacity(0);
  if (UserDefault::instance().getInt(kNewGameCountKey, 0) > 0) newMarkOn();
  // Every login starts at the first game server; the server check moves it on.
  global->serverUrlFormat = configuredServerUrlFormat(0);
  global->serverIndex = 0;
  auto cover = FadeCover::create();
  // The raw pointer serves the root scene; the node itself is kept by being a child of this layer.
  fadeCover = cover.get();
  addChild(cover, FadeCover::kZOrder);
  return true;
}

void Title::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Title/title_bg.jpg", Vec2(568, 320), this);
  addImage("Image/Title/logo.png", kLogoAt, this);

  addColorLabel(tr("User ID"), font, 28 - adjust, Vec2(kLabelRight, kIdRowY), Vec2(1, 0.5f),
                colors::kWhite, this);
  addColorLabel(tr("Password"), font, 28 - adjust, Vec2(kLabelRight, kPasswordRowY), Vec2(1, 0.5f),
                colors::kWhite, this);
  idBox = addEntryBox(kIdBoxSize, kIdRowY, false);
  passwordBox = addEntryBox(kPasswordBoxSize, kPasswordRowY, true);

  menu = addMenu(this, kControlPriority);
  const float captionSize = kCaptionSize - adjust;
  loginButton = addStrokeMenuItemImage(
      "Image/Title/login_btn.png", "Image/Title/login_btn_dn.png",
      [this](Node*) { login(kLoginButtonTag); }, kLoginAt, menu, 1, 1, tr("LOGIN"), font,
      captionSize);
  // The tags are set on the buttons as well as passed to login, so a button can also be told by
  // its tag.
  loginButton->setTag(kLoginButtonTag);
  newUserButton = addStrokeMenuItemImage(
      "Image/Title/newuser_btn.png", "Image/Title/newuser_btn_dn.png",
      [](Node*) {
        if (Root* root = runningRoot()) root->NewUser();
      },
      kNewUserAt, menu, 1, 1, tr("NEW USER"), font, captionSize);
  moreGamesButton = addStrokeMenuItemImage(
      "Image/Title/moregame_btn.png", "Image/Title/moregame_btn_dn.png",
      [this](Node*) { MoreGames(); }, kMoreGamesAt, menu, 1, 1, tr("MORE GAMES"), font,
      captionSize);
  // It shares its place with the "Previous Game" button, so the two must not be visible together.
  moreGamesButton->setVisible(false);
  creditsButton = addStrokeMenuItemImage(
      "Image/Title/moregame_btn.png", "Image/Title/moregame_btn_dn.png",
      [this](Node*) { CreditAction(); }, kCreditsAt, menu, 1, 1, tr("CREDITS"), font, captionSize);
  // Two blanks leave the button's own symbol free at its left.
  previousGameButton = addMenuItemImageLabel(
      "Image/Title/pregamelogin_btn.png", "Image/Title/pregamelogin_btn_dn.png", {},
      [this](Node*) { login(kPreviousGameButtonTag); }, kMoreGamesAt, menu, 1, 1,
      "  " + tr("Previous Game"), font, kCaptionSize - adjust);
  // The caption is looked up by tag because the builder returns only the button; if there is no
  // label under it, the colour is left alone.
  if (auto* caption = dynamic_cast<Label*>(previousGameButton->childByTag(TAG_BUTTON_LABEL)))
    caption->setColor(kPreviousGameInk);
  previousGameButton->setTag(kPreviousGameButtonTag);
  for (MenuItemSprite* button : {loginButton, newUserButton, moreGamesButton, creditsButton})
    fitButtonLabel(button, kCaptionMargin);
  // This caption gets the wider margin so that, even when fitted, it keeps clear of the symbol.
  fitButtonLabel(previousGameButton, kSymbolMargin);
  // Hidden until the server confirms an earlier channel for the account in the boxes.
  previousGameButton->setVisible(false);

  deleteIdButton = addMenuItemImage(
      "Image/Title/id_delete_btn.png", "Image/Title/id_delete_btn.png",
      [this](Node*) { DeleteIDAction(); }, Vec2(kSideButtonX, kIdRowY), menu);
  resetPasswordButton = addMenuItemImage(
      "Image/Title/password_btn.png", "Image/Title/password_btn.png", [this](Node*) { SearchID(); },
      Vec2(kSideButtonX, kPasswordRowY), menu);
  twitterButton = addMenuItemImage(
      "Image/Title/twitter_btn.png", "Image/Title/twitter_btn.png", [this](Node*) { Twitter(); },
      kNewsLinkAt, menu);
  facebookButton = addMenuItemImage(
      "Image/Title/facebook_btn.png", "Image/Title/facebook_btn.png", [this](Node*) { Facebook(); },
      kCommunityLinkAt, menu);
  newMark = addImage("Image/MoreGames/new_mark.png", kNewMarkAt, this);
}

EditBox* Title::addEntryBox(Size size, float y, bool password) {
  // The qualifier is needed because this member hides the free function of the same name. The x
  // given is the box's centre, so boxes of different widths share their left edge: 782 + 90 = 872
  // for the ID and 782 + 110 = 892 for the password.
  return vantorra::addEntryBox(
      {size, kScriptFont, kBoxFontSize, kMaxEntryLength,
       password ? EditBox::InputFlag::kPassword : EditBox::InputFlag::kSensitive, kControlPriority},
      Vec2(kBoxLeft + size.width / 2, y),
      [this](EditBox&) {
        // Runs when an entry ends, in either box, so the check always goes with the current text
        // of both; without a network nothing is sent.
        if (global->networkAvailable == 1) checkPreGame();
      },
      this);
}

// The remembered ID at once; its password when the keyring answers, unless the player has
// typed one or another ID meanwhile.
void Title::fillRememberedLogin() {
  const std::string id = rememberedId();
  if (id.empty()) return;
  idBox->setText(id);
  // The password may arrive after the title has gone. The weak pointer is tested before `this` is
  // used, and it does not keep the title alive.
  std::weak_ptr<Node> alive = self();
  readRememberedPassword([this, alive, id](const std::string& password) {
    if (alive.expired() || password.empty()) return;
    if (idBox->text() == id && passwordBox->text().empty()) passwordBox->setText(password);
  });
}

// Boxes, menu and the layer's own touch handling are switched together. Enabling goes through
// setModal with the priority used in init, so the title gets back the state it started with.
void Title::setFormEnabled(bool enabled) {
  idBox->setEnabled(enabled);
  passwordBox->setEnabled(enabled);
  menu->setEnabled(enabled);
  if (enabled) {
    setModal(kTouchPriority);
  } else {
    setTouchEnabled(false);
  }
}

// --- what the two form panels share ------------------------------------------------------

template <class Panel>
void Title::loadPanel(std::shared_ptr<Panel>& slot, void (Title::*ok)(), void (Title::*cancel)()) {
  // The callbacks are set only when the loader reports success. The handlers come as member
  // pointers, so one template serves both panels although their OK and cancel actions differ.
  if (!loadChildScreen(slot, 0, TAG_TITLE_PANEL)) return;
  slot->onOk = [this, ok] { (this->*ok)(); };
  slot->onCancel = [this, cancel] { (this->*cancel)(); };
}

// A form panel with the remembered ID on it.
template <class Panel>
void Title::openPanel(std::shared_ptr<Panel>& slot, void (Title::*load)()) {
  (this->*load)();
  // The ID is read anew at each opening, so the panel shows what is remembered now. The requests
  // later take the ID from this label, not from the title's box.
  slot->storedIdLabel->setString(rememberedId());
  showPanel(slot, 1);
}

template <class Panel>
void Title::cancelPanel(std::shared_ptr<Panel>& slot) {
  PlaySound_back_button();
  showPanel(slot, 0);
}

// The form panels make the title inert while they are up.
template <class Panel>
void Title::showPanel(std::shared_ptr<Panel>& slot, int flag) {
  // An empty slot returns before the form is touched; otherwise closing a panel that was never
  // loaded could enable the form, or opening one could leave it disabled with nothing on top.
  if (!slot) return;
  setFormEnabled(!flag);
  if (flag) {
    slot->fadeIn(kPanelSeconds, kPanelOpacity);
  } else {
    // The fade out starts from the full panel opacity, even if the fade in had not finished.
    slot->setOpacity(kPanelOpacity);
    closeChildScreen(slot, kPanelSeconds);
  }
}

// --- handlers ---------------------------------------------------------------------------

void Title::login(int buttonTag) {
  // Without a running root scene the press does nothing. The boxes are read at the moment of the
  // press, so the root gets the text as it stands then.
  if (Root* root = runningRoot())
    root->RequestLogin(buttonTag, {idBox->text(), passwordBox->text()});
}

void Title::CreditAction() {
  PlaySound_moregame_credits_help();
  // Loading comes first, because showCreditVC ignores an empty slot.
  loadCreditVC();
  showCreditVC(1);
}

void Title::CloseCredit() {
  PlaySound_back_button();
  showCreditVC(0);
}

void Title::DeleteIDAction() {
  openPanel(deleteId_, &Title::loadDeleteIDVC);
}

// The panel stays open behind the confirmation, since sendRemoveId still has to read the ID and
// password from it.
void Title::OKFromDeleteID() {
  askToConfirm(MSG_CONFIRM_DELETE_ID);
}

void Title::CloseDeleteID() {
  cancelPanel(deleteId_);
}

void Title::SearchID() {
  openPanel(searchPassword_, &Title::loadSearchPasswordVC);
}

void Title::OKFromSearchPW() {
  askToConfirm(MSG_CONFIRM_SEND_MAIL);
}

void Title::CloseSearchID() {
  cancelPanel(searchPassword_);
}

void Title::askToConfirm(int messageId) {
  // There is one handler for the whole program, so it is set anew before each confirmation. Both
  // questions lead to the same method, which tells them apart by the message number.
  global->messageYesHandler = [this] { CloseMessageYes(); };
  showMessageBox(BOX_CONFIRM, messageId);
}

void Title::CloseMessageYes() {
  showMessageVC(false, false);
  // The message number is read after the box has been closed, so closing must leave it in place.
  // The panel is tested as well, because the senders read their fields from it without a check of
  // their own.
  if (global->messageId == MSG_CONFIRM_SEND_MAIL && searchPassword_) {
    sendResetMail();
  } else if (global->messageId == MSG_CONFIRM_DELETE_ID && deleteId_) {
    sendRemoveId();
  }
}

// The other games' list comes with a later version; its button stays hidden until then.
void Title::MoreGames() {
  PlaySound_moregame_credits_help();
}

void Title::Twitter() {
  openLinkPage(kNewsPageKey, kDefaultNewsPage);
}

void Title::Facebook() {
  openLinkPage(kCommunityPageKey, kDefaultCommunityPage);
}

void Title::openLinkPage(const char* key, const char* fallback) {
  // The address is looked up at each press, so a changed setting takes effect without rebuilding
  // the title; the built-in page is used when none is stored.
  if (Host* host = installedHost())
    host->openWebPage(UserDefault::instance().getString(key, fallback));
}

// --- the panels -----------------------------------------------------------------------------

void Title::loadCreditVC() {
  // The credits need only a way back, so they are wired here and not through loadPanel. They also
  // leave the form's enabled state alone.
  if (loadChildScreen(credit_, 0, kNoTag)) credit_->onBack = [this] { CloseCredit(); };
}

void Title::showCreditVC(int flag) {
  if (!credit_) return;
  if (flag) {
    credit_->fadeIn(kPanelSeconds, kPanelOpacity, kCreditPause);
  } else {
    // The roll is stopped before the fade, which runs with the same pause as the fade in.
    credit_->stopRolling();
    credit_->setOpacity(kPanelOpacity);
    closeChildScreen(credit_, kPanelSeconds, kCreditPause);
  }
}

void Title::loadDeleteIDVC() {
  loadPanel(deleteId_, &Title::OKFromDeleteID, &Title::CloseDeleteID);
}

void Title::showDeleteIDVC(int flag) {
  showPanel(deleteId_, flag);
}

void Title::loadSearchPasswordVC() {
  loadPanel(searchPassword_, &Title::OKFromSearchPW, &Title::CloseSearchID);
}

void Title::showSearchPasswordVC(int flag) {
  showPanel(searchPassword_, flag);
}

// --- the blinking mark ----------------------------------------------------------------------

void Title::newMarkOn() {
  // The direction comes from the present opacity: 0 goes to 255, anything else to 0. Each run is
  // one half of a blink, so a full blink takes 2 * 0.6 = 1.2 seconds.
  std::uint8_t target = newMark->opacity() != 0 ? 0 : 255;
  newMark->runAction(
      Sequence::create(FadeTo::create(kBlinkSeconds, target),
                       CallFunc::create([this] { endnewMarkOnAnimationDidStop(); })));
}

void Title::endnewMarkOnAnimationDidStop() {
  // Each finished fade starts the next one. Once the title is no longer showing the chain ends
  // after the current fade, and newMarkOn has to be called to start it again.
  if (global->titleShowing) newMarkOn();
}

// --- requests and replies ---------------------------------------------------------------

// Sent whenever an entry ends, often on the way to a button: without the overlay, which would
// take that tap.
void Title::checkPreGame() {
  // The reply returns through responseFromServer under this tag, or through requestFailed if none
  // came; both set the button's visibility.
  requestQuietly(
      {.path = kPreChannelPath,
       .body = FormBody().add("userid", idBox->text()).add("passwd", passwordBox->text()),
       .tag = kPreChannelTag});
}

void Title::sendResetMail() {
  // Taken from the panel's label, so the mail is sent for the ID the player saw when confirming.
  const std::string id = searchPassword_->storedIdLabel->string();
  requestToServer(kResetMailTag, kResetMailPath,
                  FormBody()
                      .add("userid", id)
                      .add("passwd", UserDefault::instance().getString(kResetMailPasswordKey,
                                                                       kDefaultResetMailPassword))
                      .add("from_nickname", kResetMailSenderPrefix + id)
                      .add("from_companyname", "")
                      .add("to_nickname", kResetMailRecipient)
                      .add("content", searchPassword_->emailBox->text()));
}

// Sends the password typed into the panel, not the one in the title's box, so the player has to
// enter it again to delete the ID.
void Title::sendRemoveId() {
  requestToServer(kRemoveIdTag, kRemoveIdPath,
                  FormBody()
                      .add("userid", deleteId_->storedIdLabel->string())
                      .add("passwd", deleteId_->deletePasswordBox->text()));
}

void Title::responseFromServer(const std::string& reply) {
  switch (requestTag) {
    case kPreChannelTag:
      // Set both ways on each reply: an account without an earlier channel hides the button that a
      // previous account had brought up.
      previousGameButton->setVisible(reply == kYesPreChannel);
      break;
    case kResetMailTag:
      resetMailAnswered(reply);
      break;
    case kRemoveIdTag:
      removeIdAnswered(reply);
      break;
    default:
      break;
  }
}

void Title::resetMailAnswered(const std::string& reply) {
  // On any other reply the panel stays open with the typed address, so the player can try again.
  // Only success closes it, which also enables the form.
  if (reply != kMessageSendOk) {
    delayedCommunicationError(reply);
    return;
  }
  showSearchPasswordVC(0);
  showDelayMessageBox(BOX_NOTICE, MSG_PASSWORD_MAIL_SENT);
}

void Title::removeIdAnswered(const std::string& reply) {
  // A wrong password gets its own message, and other unexpected replies are shown in brackets. In
  // both cases the panel stays open and the remembered login is kept.
  if (reply == kUserInfoMismatch) {
    showDelayMessageBox(BOX_ALERT, MSG_PASSWORD_NOT_CONFIRMED);
  } else if (reply != kRemoveOk) {
    delayedCommunicationError(reply);
  } else {
    showDelayMessageBox(BOX_NOTICE, MSG_ID_DELETED);
    // The stored login and both boxes are cleared together, so the deleted ID is neither offered
    // at the next start nor left in the form that showDeleteIDVC(0) enables again.
    forgetLogin();
    idBox->setText("");
    passwordBox->setText("");
    showDeleteIDVC(0);
  }
}

void Title::requestFailed(const Completion& completion) {
  // The button follows the last answer; a check that got none leaves it hidden.
  if (completion.tag == kPreChannelTag) previousGameButton->setVisible(false);
}

}  // namespace vantorra
