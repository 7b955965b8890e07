/*
 * Runs the form that founds the player's airline and takes it through to the server. Entries land
 * in the shared global state as they are made, and updateView redraws the logo from there. Next
 * tests the form and asks for confirmation, whose yes handler sends either the custom logo upload
 * or a plain name check. Both requests carry the same tag, so either answer goes through
 * nameCheckAnswered, which sends the registration when the name is free. registrationAnswered then
 * tells the player the result.
 */
#include "account/CompanyRegister.h"

#include <algorithm>

#include "account/LiveryEditor.h"
#include "account/RealLogoSelect.h"
#include "account/SetPhotoVC.h"
#include "core/protocol/FormBody.h"
#include "core/protocol/LogoCache.h"
#include "core/protocol/Reply.h"
#include "core/rules/EntryRules.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomControlSlider.h"
#include "core/ui/FadeCover.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Root.h"
#include "core/ui/Sound.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MoveBy.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

namespace vantorra {
namespace {

// The panel is a picture of 1136 by 920 points, laid out from its top; the screen shows its upper
// 640 points, or its lower 640 once it has slid up for the livery editor.
constexpr Size kPanelSize{1136, 920};
// The centre lies at 640 - 460 = 180, so the panel spans -280 to 640: its top meets the screen's
// top and 280 points hang below the edge. Raised by kPaintingRise it spans 0 to 920.
constexpr Vec2 kPanelAt{568, 640 - kPanelSize.height / 2};
// A point of the panel, `down` points below its top.
constexpr Vec2 onPanel(float x, float down) {
  // Heights count up from the panel's bottom, so 36 down becomes 920 - 36 = 884.
  return {x, kPanelSize.height - down};
}
// Where a point of the panel stands on the screen while the form is shown.
constexpr Vec2 onScreen(float x, float down) {
  // Agrees with onPanel while the panel is down: 190 down is 730 on the panel, whose bottom is at
  // -280, and 730 - 280 = 450 = 640 - 190.
  return {x, 640 - down};
}

constexpr Vec2 kHeadingAt = onPanel(36, 36);
// Field headings, boxes and the logo, in three cards.
constexpr float kFieldHeadingDown = 116;
constexpr float kBoxDown = 190;
constexpr float kNameCardLeft = 32;
constexpr float kCodeCardLeft = 304;
constexpr float kLogoCardLeft = 520;
constexpr float kHeadingInset = 18;
constexpr Vec2 kNameBoxAt = onScreen(162, kBoxDown);
constexpr Size kNameBoxSize{200, 60};
constexpr Vec2 kCodeBoxAt = onScreen(404, kBoxDown);
constexpr Size kCodeBoxSize{112, 60};
constexpr float kBoxFontSize = 34;
constexpr Vec2 kLogoAt = onPanel(590, 196);
constexpr float kLogoSide = 100;
constexpr Vec2 kSelectLogoAt = onPanel(760, 196);
constexpr Vec2 kCustomLogoAt = onPanel(980, 196);

// The livery: the preview hangs below the form, its style below it; the editor, below the
// panel's fold, is shown once the panel has slid up.
constexpr float kPlaneX = 520;
// The slider rows at 690, 770 and 850 down lie past the 640 points first shown. With the panel
// raised by 280, the lowest stands at 640 - 850 + 280 = 70 on the screen.
const LiveryLayout kLivery{
    .planeTop = onPanel(kPlaneX, 290),
    .planeScale = 0.74f,
    .areaWidth = 740,
    .areaHeights = {220, 164, 140},
    .areaTops = {onPanel(0, 290).y, onPanel(0, 292).y, onPanel(0, 294).y},
    .tailLogoOnPlane = {615, -63},
    .tailLogoScale = 0.46f,
    .nameOnPlane = {228, -128},
    .nameColor = {76, 76, 76},
    .nameSize = 16,
    .styleCaption = onPanel(kPlaneX, 556),
    .styleArrowSpread = 190,
    .captionSize = 36,
    .stylePicture = onPanel(230, 730),
    .partButtons = {onPanel(110, 860), onPanel(230, 860), onPanel(350, 860)},
    .partFontSize = 24,
    .sliderLabelX = 500,
    .sliderX = 700,
    .sliderRows = {onPanel(0, 690).y, onPanel(0, 770).y, onPanel(0, 850).y},
    .sliderScale = 1.5f,
    .translatedNames = true,
};

// Fixed at the foot of the screen.
constexpr Vec2 kPaintingAt{1020, 140};
constexpr Vec2 kNextAt{1064, 52};
constexpr Vec2 kBackAt{60, 52};
constexpr float kButtonFontSize = 28;

// The boxes and the fixed buttons stand over the panel, the picker over them, under the cover.
constexpr int kBoxZ = 5;
constexpr int kButtonsZ = 10;
constexpr int kPickerZ = 100;

constexpr char kNameCheckPath[] = "RU_Dodove/initial_set/check_companyname.php";
constexpr char kUploadPath[] = "RU_Dodove/initial_set/register_company_4.php";
constexpr char kRegisterPath[] = "RU_Dodove/initial_set/register_company_no_image_2.php";
constexpr char kNoPicture[] = "Image/Empty/1by1tp.png";
// A name check that finds the name free answers with exactly this many tokens.
constexpr std::size_t kFreeNameTokens = 3;

void alert(int id) {
  showMessageBox(BOX_ALERT, id);
}

// Serves the errors that follow a confirmed message box or a server reply; alert serves those
// raised directly by an entry or by Next.
void delayedAlert(int id) {
  showDelayMessageBox(BOX_ALERT, id);
}

}  // namespace

bool CompanyRegister::init() {
  if (!CVTLayer::init()) return false;
  setTag(TAG_MAIN_SCREEN);
  setModal(kTouchPriority);
  // The observer holds a bare this, so the destructor has to take it off again.
  NotificationCenter::instance().addObserver(*this, kCustomLogoNotice, [this] { updateView(); });
  logoChosen = false;
  paintingShown = false;
  createLayout();
  // The style goes back to 0 before the editor applies it. Both this and Part1 need livery_, which
  // exists once createLayout has run.
  global->planeStyle = 0;
  livery_->changePlaneStyle();
  Part1();
  customLogoButton->setVisible(false);
  customLogoButton->setEnabled(false);
  auto cover = FadeCover::create();
  fadeCover = cover.get();
  addChild(cover, FadeCover::kZOrder);
  return true;
}

CompanyRegister::~CompanyRegister() {
  NotificationCenter::instance().removeAllObservers(*this);
}

// --- layout -------------------------------------------------------------------------------

void CompanyRegister::createLayout() {
  const std::string font = fontForLanguage(global->language);
  // Points taken off the sizes of translated texts: an adjust of 2 turns a button's 28 into 26.
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/registercompany1_bg.jpg", Vec2(568, 320), this);
  // The panel and its menu come before createForm and createLivery, which hang their nodes on
  // them.
  panel = addImage("Image/Background/registercompany2_bg.png", kPanelAt, this);
  panelMenu_ = addMenu(panel, kControlPriority, 10);

  createForm(font, adjust);
  createLivery();

  menu_ = addMenu(this, kControlPriority, kButtonsZ);
  paintingButton = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png", [this](Node*) { EditColor(); },
      kPaintingAt, menu_, 1, 1, tr("Airplane Painting"), font, kButtonFontSize - adjust);
  nextButton = addMenuItemImage(
      "Image/Button/next_btn.png", "Image/Button/next_btn.png", [this](Node*) { Next(); }, kNextAt,
      menu_);
  backButton = addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn.png",
      [](Node*) {
        // Leaving is the root scene's work; without a running root the press does nothing.
        if (Root* root = runningRoot()) root->BackCompanyRegister();
      },
      kBackAt, menu_);
  backButton->setVisible(false);
}

void CompanyRegister::createForm(const std::string& font, float adjust) {
  // The adjust counts double here: with 2 the size is 2 * 16 = 32, not 34.
  addGlowLabel(tr("Register Company"), font, 2 * (18 - adjust), kHeadingAt, Vec2(0, 0.5f), panel);
  const float headingSize = 30 - adjust;
  struct Field {
    const char* title;
    float left;
  };
  for (const Field& field :
       {Field{trNoop("Company Name"), kNameCardLeft}, Field{trNoop("Company Code"), kCodeCardLeft},
        Field{trNoop("Company Logo"), kLogoCardLeft}}) {
    // trNoop only marks the titles for the catalogue; they are translated here, when the form is
    // built.
    addGlowLabel(tr(field.title), font, headingSize,
                 onPanel(field.left + kHeadingInset, kFieldHeadingDown), Vec2(0, 0.5f), panel);
  }
  // One handler serves both boxes; checkEntry tells them apart by address.
  auto ended = [this](EditBox& box) { checkEntry(box); };
  // The boxes hang on the screen, not on the panel. That is why they are placed with onScreen, and
  // why EditColor has to move them along with the panel.
  nameBox = addEntryBox({kNameBoxSize, kLabelFont, kBoxFontSize, kMaxNameLength,
                         EditBox::InputFlag::kPlain, kControlPriority},
                        kNameBoxAt, ended, this, kBoxZ);
  codeBox = addEntryBox({kCodeBoxSize, kLabelFont, kBoxFontSize, kMaxCodeLength,
                         EditBox::InputFlag::kAllCapitals, kControlPriority},
                        kCodeBoxAt, ended, this, kBoxZ);

  // Backs the logo with a square of 100 by 100 points. It is added before the preview so that it
  // lies behind it, and updateView shows it only with a logo chosen.
  logoSquare_ = addImageScale("Image/Empty/1by1.png", kLogoAt, kLogoSide, kLogoSide, panel);
  logoSquare_->setVisible(false);
  logoPreview = addImage(kNoPicture, kLogoAt, panel);
  selectLogoButton = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png", [this](Node*) { RealLogo(); },
      kSelectLogoAt, panelMenu_, 1, 1, tr("Select Logo"), font, kButtonFontSize - adjust);
  customLogoButton = addStrokeMenuItemImage(
      "Image/Button/green_btn.png", "Image/Button/green_btn_dn.png", [this](Node*) { SetPhoto(); },
      kCustomLogoAt, panelMenu_, 1, 1, tr("Custom Logo"), font, kButtonFontSize - adjust);
}

void CompanyRegister::createLivery() {
  livery_ = std::make_unique<LiveryEditor>(*global, kLivery, *panel, *panel, *panelMenu_,
                                           kControlPriority, nullptr);
  // These members repeat the editor's own nodes for direct access: checkEntry writes the name
  // through nameOnPlane, and updateView the logo through tailLogo.
  sliders = livery_->sliders();
  liveryAreas = livery_->areas();
  partButtons = livery_->partButtons();
  styleCaption = livery_->styleCaption();
  stylePicture = livery_->stylePicture();
  tailLogo = livery_->tailLogo();
  nameOnPlane = livery_->nameOnPlane();
  // Every area starts in the sliders' colour: white.
  for (auto& area : global->planeColors) area.fill(255);
  // Painted after the fill, so the preview does not keep colours left in the global state.
  livery_->paintAreas();
}

// --- entries ------------------------------------------------------------------------------

void CompanyRegister::checkEntry(EditBox& box) {
  const std::string& text = box.text();
  if (&box == nameBox) {
    if (checkValidString2(text)) {
      // Slot 0 is the company being registered; the name check and the logo file's path read the
      // name from here.
      global->companyNames[0] = text;
      nameOnPlane->setString(text);
    } else {
      alert(MSG_ILLEGAL_TEXT_CHARACTERS);
      // Only the box is emptied: the global state and the aircraft keep the last accepted name.
      // Next goes by the box, so an empty one stops the form before that older name is sent.
      box.setText("");
    }
  } else if (&box == codeBox) {
    if (checkValidCode(text)) {
      global->companyCodes[0] = text;
    } else {
      alert(MSG_ILLEGAL_CODE_CHARACTERS);
      box.setText("");
    }
  }
}

// --- the logo -----------------------------------------------------------------------------

void CompanyRegister::RealLogo() {
  // One picker at a time: a second press while it is open changes nothing.
  if (picker_) return;
  picker_ = RealLogoSelect::create();
  addChild(picker_, kPickerZ);
  lockForm(true);
}

void CompanyRegister::CloseRealLogo() {
  // Called with no picker open, this still unlocks the form and redraws the logo.
  if (picker_) {
    picker_->removeFromParent();
    picker_.reset();
  }
  lockForm(false);
  updateView();
}

void CompanyRegister::lockForm(bool locked) {
  nameBox->setEnabled(!locked);
  codeBox->setEnabled(!locked);
  backButton->setEnabled(!locked);
  nextButton->setEnabled(!locked);
}

void CompanyRegister::SetPhoto() {
  // The photo scene is pushed over this one, so the form and its entries stay as they are beneath
  // it. A kCustomLogoNotice then brings the new picture in through updateView.
  Director::instance().pushScene(SetPhotoVC::scene());
}

void CompanyRegister::updateView() {
  // Taken as chosen until showLogo finds nothing to show. showLogo only ever clears the flag, so a
  // failure in either call leaves it false.
  logoChosen = true;
  showLogo(*logoPreview);
  showLogo(*tailLogo);
  logoSquare_->setVisible(logoChosen);
}

void CompanyRegister::showLogo(Sprite& sprite) {
  // An id of 0 or more names a preset, so 7 looks up the frame "logo_7.png"; a negative id stands
  // for the custom picture.
  if (global->logoIds[0] >= 0) {
    auto frame =
        SpriteFrameCache::instance().frame("logo_" + std::to_string(global->logoIds[0]) + ".png");
    if (frame) {
      sprite.setSpriteFrame(frame);
      return;
    }
    logoChosen = false;
  } else {
    // The custom picture made for this registration, read afresh: it may have been redone.
    Image custom = Image::load(registrationLogoPath());
    if (!custom.empty()) {
      sprite.setTexture(Texture2D::fromImage(custom));
      // The sprite may still carry the placeholder's 1 by 1 rect, so the full 100 by 100 is set
      // along with the texture.
      sprite.setTextureRect(Rect(0, 0, kLogoSide, kLogoSide));
      return;
    }
    logoChosen = false;
  }
  // Both failures above fall through to here: the sprite gets the one-point placeholder, with its
  // rect cut to match.
  sprite.setTexture(Director::instance().textureCache().addImage(kNoPicture));
  sprite.setTextureRect(Rect(0, 0, 1, 1));
}

bool CompanyRegister::saveImgFile(Sprite& preview) {
  Vec2 at = preview.position();
  // The preview is drawn at its own position, so it moves to (50, 50), the middle of a 100 by 100
  // picture, and goes back to its place on the panel before the file is stored.
  preview.setPosition(Vec2(kLogoSide / 2, kLogoSide / 2));
  Image logo = drawLogoPicture(preview);
  preview.setPosition(at);
  return LogoCache::inWritableFolder().storeOwn(*global, logo);
}

// --- livery -------------------------------------------------------------------------------

void CompanyRegister::ChangeRight() {
  livery_->ChangeRight();
}

void CompanyRegister::ChangeLeft() {
  livery_->ChangeLeft();
}

void CompanyRegister::selectPart(int part) {
  livery_->selectPart(part);
}

void CompanyRegister::ChangeColor() {
  livery_->ChangeColor();
}

void CompanyRegister::EditColor() {
  // A slide takes 0.3 seconds. A press while the panel or a box still moves is ignored, so the
  // three stay in step and come to rest at one of two places.
  if (panel->numberOfRunningActions() > 0 || nameBox->numberOfRunningActions() > 0 ||
      codeBox->numberOfRunningActions() > 0)
    return;
  paintingShown = !paintingShown;
  // Opening adds 280 and closing takes it off again. The name box goes from 450 to 730, past the
  // screen's top edge at 640, and so out of the editor's way.
  const float rise = paintingShown ? kPaintingRise : -kPaintingRise;
  changeStrokeButtonLabel(paintingButton, paintingShown ? tr("Done") : tr("Airplane Painting"));
  // The casts give the braced list a single element type, which the loop needs.
  for (Node* node :
       {static_cast<Node*>(panel), static_cast<Node*>(nameBox), static_cast<Node*>(codeBox)}) {
    node->runAction(MoveBy::create(kPaintingSeconds, Vec2(0, rise)));
  }
}

// --- registering --------------------------------------------------------------------------

void CompanyRegister::Next() {
  PlaySound_next_button();
  // The first test that fails is the one the player hears of. The last also acts: for a custom
  // logo it writes the file, and it does so only once the name and the code have passed. A preset
  // skips the writing.
  if (nameBox->text().empty()) {
    alert(MSG_ENTER_COMPANY_NAME);
  } else if (codeBox->text().size() < kMinCodeLength) {
    alert(MSG_ENTER_COMPANY_CODE);
  } else if (!logoChosen || (global->logoIds[0] < 0 && !saveImgFile(*logoPreview))) {
    // No logo, or a custom one that could not be written where the upload reads it.
    alert(MSG_CHOOSE_LOGO);
  } else {
    // Set before the box is shown, so that a yes finds its handler.
    global->messageYesHandler = [this] { CloseMessageYes(); };
    showMessageBox(BOX_CONFIRM, MSG_CONFIRM_REGISTER_COMPANY);
  }
}

CompanyDetails CompanyRegister::details() const {
  return ownCompanyDetails(*global);
}

void CompanyRegister::CloseMessageYes() {
  showMessageVC(false, false);
  // The upload is for a custom logo marked as changed. A preset, say id 4, or an unchanged custom
  // logo goes straight to the name check.
  if (global->logoIds[0] < 0 && global->logoChanged) {
    uploadCompanyInfotoServer(kUploadPath, details());
  } else {
    sendNameCheck();
  }
}

void CompanyRegister::uploadCompanyInfotoServer(const std::string& path,
                                                const CompanyDetails& company) {
  std::string png;
  const std::string file =
      LogoCache::inWritableFolder().pathFor(global->channel, global->companyNames[0]);
  // The picture is read back from the file saveImgFile wrote, not from the preview. An empty file
  // counts as a missing one.
  if (!FileUtils::instance().readFile(file, png) || png.empty()) {
    // Nothing is sent without the logo; the player is asked for it again.
    delayedAlert(MSG_CHOOSE_LOGO);
    return;
  }
  // Sent under the name check's tag, so its reply must have the same form: three tokens lead on to
  // the registration.
  requestToServer(logoUploadRequest(*global, path, kNameCheckTag, company, png));
}

void CompanyRegister::sendNameCheck() {
  requestToServer(kNameCheckTag, kNameCheckPath,
                  FormBody::login(*global).add("name", global->companyNames[0]));
}

void CompanyRegister::responseFromServer(const std::string& reply) {
  // requestTag tells which request this answers; a reply under another tag is ignored.
  if (requestTag == kNameCheckTag) {
    nameCheckAnswered(reply);
  } else if (requestTag == kRegisterTag) {
    registrationAnswered(reply);
  }
}

void CompanyRegister::nameCheckAnswered(const std::string& reply) {
  // These replies are tested before the token count, which could otherwise report them as a taken
  // name.
  if (reply == "userinfo_mismatch" || isTurnoverRunning(reply)) {
    // Alert 15 with the reply in brackets, or 122 while the turn changes.
    replyFailed(reply, true);
  } else if (splitReply(reply).size() != kFreeNameTokens) {
    delayedAlert(MSG_COMPANY_NAME_TAKEN);
  } else {
    // The second request of the chain. It goes out under its own tag, which sends the next reply
    // to registrationAnswered.
    requestToServer(kRegisterTag, kRegisterPath, companyForm(*global, details()));
  }
}

void CompanyRegister::registrationAnswered(const std::string& reply) {
  // The whole reply must match; anything but these three words goes to replyFailed.
  if (reply == "register_ok") {
    showDelayMessageBox(BOX_NOTICE, MSG_COMPANY_REGISTERED);
  } else if (reply == "used_company_code") {
    delayedAlert(MSG_COMPANY_CODE_TAKEN);
  } else if (reply == "used_company_name") {
    delayedAlert(MSG_COMPANY_NAME_TAKEN);
  } else {
    replyFailed(reply, true);
  }
}

}  // namespace vantorra
