/*
 * Builds the account panel and joins its parts: the ID, nickname and logo rows, the livery editor
 * under a sliding preview, the logo picker, and the nickname and password panels. What the player
 * changes is shown from Global, which updateView reads again after a logo or a name has changed.
 * The tag of the back button gathers whether the livery or the logo was touched, and Back hands it
 * to the hub. Questions are asked through message boxes, and the action itself follows in
 * CloseMessageYes, chosen by the id of the box.
 */
#include "account/ChangeUserInfo.h"

#include "account/ChangeNickName.h"
#include "account/ChangePassword.h"
#include "account/RealLogoSelect.h"
#include "account/SetPhotoVC.h"
#include "core/protocol/LogoCache.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageInMail.h"
#include "core/ui/Sound.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MoveBy.h"
#include "engine/NotificationCenter.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace vantorra {
namespace {

// The panel covers the screen: a header band, a card for the ID and the nickname, a card for the
// logo, and below them the livery editor, which the preview covers until it slides up.
constexpr Vec2 kBackAt{60, 600};
constexpr Vec2 kTitleAt{568, 600};
constexpr Vec2 kPaintingAt{1010, 600};
// Captions end at 330 and values begin at 350, so the gap of 20 holds however long a translated
// caption is.
constexpr float kCaptionRight = 330;
constexpr float kValueLeft = 350;
constexpr float kIdY = 516;
constexpr float kNicknameY = 448;
constexpr float kLogoY = 344;
constexpr Vec2 kLogoAt{400, kLogoY};
constexpr float kLogoSide = 100;
constexpr Vec2 kPasswordAt{940, kIdY};
constexpr Vec2 kNicknameAt{940, kNicknameY};
constexpr Vec2 kSelectLogoAt{640, kLogoY};
constexpr Vec2 kCustomLogoAt{880, kLogoY};
constexpr float kButtonMargin = 12;
// The preview's layer, as high as its tallest colour area.
constexpr Size kPlaneLayerSize{1136, 272};
constexpr Color4B kPlaneLayerColor{23, 58, 84, 255};

// Each area top is the area's centre plus half its height: 150 + 220 / 2 = 260, 174 + 160 / 2 =
// 254, 186 + 140 / 2 = 256. A new height therefore needs a new top if the centre is to stay.
const LiveryLayout kLivery{
    .planeTop = {568, 262},
    .planeScale = 0.74f,
    .areaWidth = 740,
    .areaHeights = {220, 160, 140},
    // Centred 150, 174 and 186 points above the layer's foot.
    .areaTops = {260, 254, 256},
    .tailLogoOnPlane = {615, -63},
    .tailLogoScale = 0.46f,
    .nameOnPlane = {228, -128},
    .nameColor = {85, 85, 85},
    .nameSize = 16,
    .styleCaption = {290, 56},
    .styleArrowSpread = 170,
    .captionSize = 36,
    .stylePicture = {290, 188},
    .partButtons = {Vec2{640, 232}, Vec2{790, 232}, Vec2{940, 232}},
    .partFontSize = 30,
    .sliderLabelX = 600,
    .sliderX = 830,
    .sliderRows = {166, 108, 50},
    .sliderScale = 1.5f,
    .translatedNames = false,
};

constexpr char kNoPicture[] = "Image/Empty/1by1tp.png";
constexpr int kEditorZ = 1;
constexpr int kInfoZ = 1;
// The preview slides up over the information rows, so it must lie above them, and the header
// buttons above the preview, since the painting button is also what brings it down again.
constexpr int kPlaneZ = 2;
constexpr int kHeaderZ = 3;
constexpr int kPickerZ = 10;
constexpr int kSubPanelZ = 20;
constexpr float kSubPanelSeconds = 0.2f;
constexpr float kLogoRefreshDelay = 0.5f;

}  // namespace

bool ChangeUserInfo::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SETTING_PANEL);
  setModal(kTouchPriority);
  // The layout comes first: the steps below use the back button, the labels and the livery editor
  // that it creates.
  createLayout();
  backButton_->setTag(kUnchanged);
  global->logoChanged = false;
  // This must be stored before updateView, which compares the current id with it. Opened with logo
  // 4, the panel finds 4 against 4 and leaves logoChanged false.
  logoAtOpening_ = global->logoIds[0];
  updateView();
  livery_->changePlaneStyle();
  livery_->paintAreas();
  livery_->selectPart(1);
  // The editor lies under the preview at first, so its controls stay off until ColorEdit raises
  // the preview.
  livery_->setControlsEnabled(false);
  editingLivery_ = false;
  NotificationCenter::instance().addObserver(*this, kCustomLogoNotice,
                                             [this] { updateViewNoti(); });
  return true;
}

ChangeUserInfo::~ChangeUserInfo() {
  // The observer's callback holds a plain pointer to this panel; left registered, it would be
  // called on a destroyed object by the next notice.
  NotificationCenter::instance().removeAllObservers(*this);
}

// --- layout -------------------------------------------------------------------------------

void ChangeUserInfo::createLayout() {
  const std::string font = fontForLanguage(global->language);
  // The adjustment is taken off the font sizes for the chosen language: with 2, the title is set
  // at 2 * (18 - 2) = 32 and the painting caption at 28.
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/option_userinfo_pop.png", Vec2(568, 320), this);

  auto editor = std::make_shared<Node>();
  Menu* editorMenu = addMenu(editor.get(), kControlPriority, 20);
  auto plane = LayerColor::create(kPlaneLayerColor, kPlaneLayerSize.width, kPlaneLayerSize.height);
  planeLayer_ = plane.get();
  // The callback marks the back button, which is created further down, so it must not run before
  // createLayout has finished.
  livery_ = std::make_unique<LiveryEditor>(*global, kLivery, *plane, *editor, *editorMenu,
                                           kControlPriority, [this] { markChanged(); });
  addChild(editor, kEditorZ);
  addChild(plane, kPlaneZ);

  createInfo(font, adjust);

  Menu* header = addMenu(this, kControlPriority, kHeaderZ);
  addGlowLabel(tr("User Information"), font, 2 * (18 - adjust), kTitleAt, Vec2(0.5f, 0.5f), this);
  backButton_ = addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png", [this](Node*) { Back(); },
      kBackAt, header);
  paintingButton_ = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png", [this](Node*) { ColorEdit(); },
      kPaintingAt, header, 1, 1, trc("account", "Airplane Painting"), font, 30 - adjust);
  fitButtonLabel(paintingButton_, kButtonMargin);
}

void ChangeUserInfo::createInfo(const std::string& font, float adjust) {
  auto info = std::make_shared<Node>();
  Node* node = info.get();
  addChild(info, kInfoZ);
  const float captionSize = 32 - adjust;
  struct Line {
    const char* caption;
    float y;
  };
  for (const Line& line : {Line{trNoop("ID :"), kIdY}, Line{trNoop("Nickname :"), kNicknameY},
                           Line{trNoop("Company Logo :"), kLogoY}}) {
    addLabel(tr(line.caption), font, captionSize, Vec2(kCaptionRight, line.y), Vec2(1, 0.5f), node);
  }
  addColorLabel(global->userId, kScriptFont, 32, Vec2(kValueLeft, kIdY), Vec2(0, 0.5f),
                Color3B{255, 194, 61}, node);
  nicknameValue_ = addColorLabel("", kScriptFont, 32, Vec2(kValueLeft, kNicknameY), Vec2(0, 0.5f),
                                 Color3B{255, 194, 61}, node);
  logoSquare_ = addImageScale("Image/Empty/1by1.png", kLogoAt, kLogoSide, kLogoSide, node);
  logo_ = addImage(kNoPicture, kLogoAt, node);

  Menu* menu = addMenu(node, kControlPriority, 1);
  struct Button {
    MenuItemSprite** slot;
    const char* picture;
    const char* caption;
    void (ChangeUserInfo::*action)();
    Vec2 at;
  };
  // Each row names the member that receives the button, the stem of its pictures, its caption, its
  // handler and its place. The stem "blue" gives blue_btn.png and, for the pressed state,
  // blue_btn_dn.png.
  const Button buttons[] = {
      // The account panel words these two as the founding screen does not.
      {&selectLogoButton_, "yello", trcNoop("account", "Select Logo"), &ChangeUserInfo::RealLogo,
       kSelectLogoAt},
      {&customLogoButton_, "green", trcNoop("account", "Custom Logo"), &ChangeUserInfo::CustomLogo,
       kCustomLogoAt},
      {&passwordButton_, "blue", trNoop("Change Password"), &ChangeUserInfo::ChangePW, kPasswordAt},
      {&nicknameButton_, "green", trNoop("Change Nickname"), &ChangeUserInfo::ChangeNicknameAction,
       kNicknameAt},
  };
  // The handler is copied into the callback because this table is gone by the time a button is
  // pressed. The caption lookup must match the way the caption was marked: the password and
  // nickname captions have no context, the two logo captions have "account".
  for (const Button& b : buttons) {
    const std::string picture = std::string("Image/Button/") + b.picture + "_btn";
    *b.slot = addStrokeMenuItemImage(
        picture + ".png", picture + "_dn.png",
        [this, action = b.action](Node*) { (this->*action)(); }, b.at, menu, 1, 1,
        b.slot == &passwordButton_ || b.slot == &nicknameButton_ ? tr(b.caption)
                                                                 : trc("account", b.caption),
        font, 28 - adjust);
    fitButtonLabel(*b.slot, kButtonMargin);
  }
}

// --- the view -----------------------------------------------------------------------------

void ChangeUserInfo::updateView() {
  const bool shown = showLogo(*logo_);
  showLogo(*livery_->tailLogo());
  // The square behind the logo shows only together with a logo, so the empty picture leaves no
  // blank square.
  logoSquare_->setVisible(shown);
  // Built-in logos are compared by id: opened with 4, picking 7 sets the flag and picking 4 again
  // clears it. A negative id cannot tell one custom picture from another, so the flag that
  // updateViewNoti has set is left as it is.
  if (global->logoIds[0] >= 0) global->logoChanged = global->logoIds[0] != logoAtOpening_;
  nicknameValue_->setString(global->nickname);
  livery_->nameOnPlane()->setString(global->companyNames[0]);
}

bool ChangeUserInfo::showLogo(Sprite& sprite) {
  Global& g = *global;
  if (g.logoIds[0] >= 0) {
    // Logo 7 is looked up as logo_7.png. If the frame is not loaded, the code falls through to the
    // empty picture, as it does for an unreadable custom file.
    if (auto frame =
            SpriteFrameCache::instance().frame("logo_" + std::to_string(g.logoIds[0]) + ".png")) {
      sprite.setSpriteFrame(frame);
      return true;
    }
  } else {
    Image custom = LogoCache::inWritableFolder().loadOwn(g);
    if (!custom.empty()) {
      auto texture = Texture2D::fromImage(custom);
      g.logoImages[0] = texture;
      sprite.setTexture(texture);
      // The rectangle is set along with the texture, because the sprite may still carry the 1 by 1
      // area of the empty picture or that of a built-in frame.
      sprite.setTextureRect(Rect(0, 0, kLogoSide, kLogoSide));
      return true;
    }
  }
  sprite.setTexture(Director::instance().textureCache().addImage(kNoPicture));
  sprite.setTextureRect(Rect(0, 0, 1, 1));
  return false;
}

void ChangeUserInfo::updateViewNoti() {
  // The flag and the mark are set at once and only the redraw waits half a second, so leaving the
  // panel in between still reports the change.
  global->logoChanged = true;
  markChanged();
  runAction(Sequence::create(DelayTime::create(kLogoRefreshDelay),
                             CallFunc::create([this] { updateView(); })));
}

// The mark goes one way: after init nothing here resets it, so undoing an edit still leaves the
// panel marked as changed.
void ChangeUserInfo::markChanged() {
  backButton_->setTag(kChanged);
}

int ChangeUserInfo::changedMark() const {
  return backButton_->tag();
}

// --- the livery ---------------------------------------------------------------------------

void ChangeUserInfo::ColorEdit() {
  PlaySound_main_menu();
  // The slide is relative, so a rise of 280 and a fall of 280 cancel out only when both run to
  // their end. A press during a slide is dropped before the flag flips, which keeps the flag in
  // step with the preview's place.
  if (planeLayer_->numberOfRunningActions() > 0) return;
  editingLivery_ = !editingLivery_;
  planeLayer_->runAction(
      MoveBy::create(kPaintingSeconds, Vec2(0, editingLivery_ ? kPaintingRise : -kPaintingRise)));
  setInfoButtonsEnabled(!editingLivery_);
  livery_->setControlsEnabled(editingLivery_);
}

void ChangeUserInfo::setInfoButtonsEnabled(bool enabled) {
  for (MenuItemSprite* button : {passwordButton_, selectLogoButton_, customLogoButton_})
    button->setEnabled(enabled);
}

// --- the logo -----------------------------------------------------------------------------

void ChangeUserInfo::RealLogo() {
  // The pointer doubles as the sign that the picker is open, so a second press adds no second
  // picker.
  if (picker_) return;
  picker_ = RealLogoSelect::create();
  addChild(picker_, kPickerZ);
  // The panel cannot be left from under the picker; CloseRealLogo turns the button on again.
  backButton_->setEnabled(false);
}

void ChangeUserInfo::CloseRealLogo() {
  PlaySound_back_button();
  if (picker_) {
    picker_->removeFromParent();
    picker_.reset();
  }
  backButton_->setEnabled(true);
  updateView();
}

void ChangeUserInfo::CustomLogo() {
  // Exactly 10 credits are enough, 9 are not. Nothing is deducted here; agreeing to the question
  // only opens the photo scene.
  if (global->credits < kCustomLogoCredits) {
    showMessageBox(BOX_ALERT, MSG_CUSTOM_LOGO_NEEDS_CREDITS);
  } else {
    showMessageBox(BOX_CONFIRM, MSG_CONFIRM_CUSTOM_LOGO);
  }
}

// --- the nickname and password panels -----------------------------------------------------

void ChangeUserInfo::ChangeNicknameAction() {
  // Both cases ask a question, and CloseMessageYes tells them apart: with 5 credits a yes opens
  // the nickname panel, with 4 it leads to the credit view.
  showMessageBox(BOX_CONFIRM, global->credits >= kRenameCredits ? MSG_CONFIRM_RENAME_COST
                                                                : MSG_NOT_ENOUGH_CREDITS);
}

void ChangeUserInfo::ChangePW() {
  if (passwordPanel_) return;
  if (ChangePassword* panel = loadChildScreen(passwordPanel_, kSubPanelZ, TAG_ACCOUNT_PANEL))
    panel->fadeIn(kSubPanelSeconds);
}

void ChangeUserInfo::CloseChangePW() {
  PlaySound_back_button();
  closeChildScreen(passwordPanel_, kSubPanelSeconds);
}

void ChangeUserInfo::CloseChangeNickname() {
  PlaySound_back_button();
  closeChildScreen(nicknamePanel_, kSubPanelSeconds);
}

void ChangeUserInfo::CloseMessageYes() {
  MessageInMail* box = messageBox();
  if (!box) return;
  // The id is read before the box is closed, as the choice below still needs it.
  const int id = box->id();
  showMessageVC(false, false);
  switch (id) {
    case MSG_CONFIRM_CUSTOM_LOGO:
      Director::instance().pushScene(SetPhotoVC::scene());
      break;
    case MSG_CONFIRM_RENAME_COST:
      if (nicknamePanel_) break;
      if (ChangeNickName* panel = loadChildScreen(nicknamePanel_, kSubPanelZ, TAG_ACCOUNT_PANEL))
        panel->fadeIn(kSubPanelSeconds);
      break;
    case MSG_NOT_ENOUGH_CREDITS:
      // changeView takes no argument, so the target view has to be in Global before the call.
      global->viewId = VIEW_CREDIT_FROM_ACCOUNT;
      if (Hub* hub = runningHub()) hub->changeView();
      break;
    default:
      break;
  }
}

void ChangeUserInfo::ChangeViewByMessageClose(int messageId) {
  // Only the two success notices close their panel; after any other message it stays open for
  // another try. A new password shows nowhere on this panel, so only the name change needs a
  // redraw.
  if (messageId == MSG_PASSWORD_CHANGED) {
    closeChildScreen(passwordPanel_, kSubPanelSeconds);
  } else if (messageId == MSG_CHANGE_APPLIED) {
    closeChildScreen(nicknamePanel_, kSubPanelSeconds);
    updateView();
  }
}

void ChangeUserInfo::Back() {
  // The panel does not remove itself: the hub closes it and receives the mark, 0 for unchanged or
  // 1 for changed.
  if (Hub* hub = runningHub()) hub->CloseChangeUserInfo(changedMark());
}

}  // namespace vantorra
