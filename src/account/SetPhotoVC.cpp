/*
 * Turns a gallery picture into a company logo: the player moves and zooms it behind a window, and
 * what the window shows is drawn to a small image and saved. The host's answer arrives in two
 * static members, and a scheduled poll takes it from there, reads the file and sets up the
 * framing, which opens the gestures and the OK button. Touch handlers change only the stored
 * position and scale; drawPhoto then corrects the position and passes both to the sprite.
 * Confirming draws the sprite off screen, writes the file, updates the shared global state, posts
 * the notification and pops the scene, in that order.
 */
#include "account/SetPhotoVC.h"

#include <algorithm>
#include <cmath>

#include "account/GalleryPicture.h"
#include "core/protocol/LogoCache.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/NotificationCenter.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "host/Host.h"

namespace vantorra {
namespace {

// The key under which the poll is scheduled; checkImage and Back stop the poll with the same key.
constexpr char kPoll[] = "checkImage";
constexpr char kRegistrationLogo[] = "tmp.png";

// The screen, which is as large as the photo may be shown at first.
constexpr Size kScreen{1136, 640};
// A saved logo is 100 points wide, so twice its size fills the 200-point window exactly.
constexpr float kShownLogoScale = 2;
// Compared with photoScale_ itself, not with the scale the picture started at. One step may
// overshoot: 1.9 times a ratio of 1.2 gives 2.28, and only the next growing step is held.
constexpr float kMaxGrowingScale = 2;
// Stands in until a picture is read; resizeImage replaces it with the limit for that picture.
constexpr float kStartMinScale = 0.3f;

constexpr Vec2 kHeadingAt{40, 601};
constexpr Vec2 kCameraRollAt{430, 37};
constexpr float kCameraRollScaleX = 1.714f;
constexpr float kCameraRollScaleY = 1.176f;
constexpr Vec2 kOkAt{710, 37};
constexpr Vec2 kBackAt{63, 37};
constexpr float kCaptionSize = 32;
constexpr float kCaptionMargin = 14;

const char* const kNotAPicture =
    trNoop("This file cannot be used as a logo. Please choose a photo.");
const char* const kTooLarge =
    trNoop("This picture is too large for a logo. Please choose a smaller one.");
const char* const kNotSaved = trNoop("The logo could not be saved. Please try again.");

// The middle of the view, where the window is.
constexpr Vec2 viewCentre() {
  return {SetPhotoVC::kViewSize.width / 2, SetPhotoVC::kViewSize.height / 2};
}

// The constants hold the English text; it is translated here, when the alert is raised.
void alertWith(const char* english) {
  Global::sharedGlobal().messageExtraText = tr(english);
  showMessageBox(BOX_ALERT, MSG_EXTRA_TEXT_ONLY);
}

// The custom logo file of this moment: the company's cache file while the account screen is
// open, the registration's own file before there is a company.
std::string customLogoPath(const Global& global) {
  if (global.userInfoOpen)
    return LogoCache::inWritableFolder().pathFor(global.channel, global.companyNames[0]);
  return registrationLogoPath();
}

}  // namespace

std::string registrationLogoPath() {
  return FileUtils::instance().writablePath() + kRegistrationLogo;
}

Image drawLogoPicture(Node& node) {
  auto target = RenderTexture::create(SetPhotoVC::kLogoSide, SetPhotoVC::kLogoSide, 1);
  // Clearing to alpha 0 keeps the parts that the node does not cover transparent in the image.
  target->beginWithClear(Color4B{0, 0, 0, 0});
  target->drawNode(node);
  target->end();
  return target->newImage();
}

// --- framing ------------------------------------------------------------------------------

float photoStartScale(Size picture) {
  // Only the longer side is measured against the screen. A picture of 2272 by 1000 starts at 1136
  // / 2272 = 0.5, one of 600 by 1280 at 640 / 1280 = 0.5; a square one is judged by its height.
  if (picture.width > picture.height)
    return picture.width > kScreen.width ? kScreen.width / picture.width : 1;
  return picture.height > kScreen.height ? kScreen.height / picture.height : 1;
}

// The larger ratio wins, so the shorter side just fills the window: 800 by 400 gives max(0.25,
// 0.5) = 0.5, shown as 400 by 200. Both sides must be above zero.
float photoMinScale(Size picture) {
  return std::max(SetPhotoVC::kWindowSide / picture.width,
                  SetPhotoVC::kWindowSide / picture.height);
}

// In the 888 by 488 view the margins are 344 and 144, so the window spans x 344 to 544 and y 144
// to 344. A 400-point square at y = 400 has its bottom edge at 200, above 144, and is put back to
// y = 344. The axes are corrected separately; when both scaled sides are at least 200, at most one
// edge per axis can be out, so one correction per axis is enough.
Vec2 keepWindowCovered(Vec2 position, float scale, Size picture, Size view) {
  const float halfWidth = scale * picture.width / 2, halfHeight = scale * picture.height / 2;
  const float marginX = view.width / 2 - SetPhotoVC::kWindowSide / 2;
  const float marginY = view.height / 2 - SetPhotoVC::kWindowSide / 2;
  if (position.y - halfHeight > marginY) {
    position.y = halfHeight + marginY;  // its bottom edge on the window's bottom
  } else if (position.y + halfHeight < view.height - marginY) {
    position.y = view.height - marginY - halfHeight;  // its top edge on the window's top
  }
  if (position.x - halfWidth > marginX) {
    position.x = halfWidth + marginX;
  } else if (position.x + halfWidth < view.width - marginX) {
    position.x = view.width - marginX - halfWidth;
  }
  return position;
}

// --- building -----------------------------------------------------------------------------

std::string SetPhotoVC::image_path;
std::int32_t SetPhotoVC::is_done = 0;

// The path is written before the flag, because checkImage reads the path as soon as it finds the
// flag at 1.
void SetPhotoVC::setImagePath(const std::string& path) {
  image_path = path;
  is_done = 1;
}

std::shared_ptr<Scene> SetPhotoVC::scene() {
  auto scene = Scene::create();
  if (auto screen = create()) scene->addChild(screen, 0, kTag);
  return scene;
}

SetPhotoVC::~SetPhotoVC() = default;

bool SetPhotoVC::init() {
  if (!VTLayer::init()) return false;
  setTag(kTag);
  setMultiTouchEnabled(true, kTouchPriority);
  createLayout();
  photoScale_ = 1;
  minPhotoScale_ = kStartMinScale;
  // Drops an answer left in the statics by an earlier logo maker, which the first poll would
  // otherwise load.
  is_done = 0;
  // Must come before loadPhotoImage, which places the sprite at this position.
  photoPosition_ = viewCentre();
  loadPhotoImage();
  okButton_->setEnabled(false);
  return true;
}

void SetPhotoVC::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/registercompany_logo2_bg.jpg", Vec2(568, 320), this);

  auto view = ScrollView::create(kViewSize);
  view->setPosition(kViewAt);
  // The scroll view does no scrolling of its own; this layer's touch handlers move the sprite
  // inside its container.
  view->setTouchEnabled(false);
  auto sprite = Sprite::create("Image/Empty/1by1tp.png");
  photoSprite_ = sprite.get();
  view->container()->addChild(sprite);
  photoView_ = view.get();
  addChild(view);
  addImage("Image/Background/registercompany_logo2_1_bg.png", kViewAt + viewCentre(), this);
  addGlowLabel(tr("Company Logo"), font, 2 * (18 - adjust), kHeadingAt, Vec2(0, 0.5f), this);

  menu_ = addMenu(this, kMenuPriority);
  MenuItemSprite* cameraRoll = addStrokeMenuItemImage(
      "Image/Button/bulesmall_btn.png", "Image/Button/bulesmall_btn_dn.png",
      [this](Node*) { CameraRoll(); }, kCameraRollAt, menu_, kCameraRollScaleX, kCameraRollScaleY,
      tr("CameraRoll"), font, kCaptionSize);
  fitButtonLabel(cameraRoll, kCaptionMargin);
  okButton_ = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png", "Image/Button/yello_btn.png",
      [this](Node*) { PhotoOK(); }, kOkAt, menu_, 1, 1, tr("OK"), font, kCaptionSize);
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn.png", [this](Node*) { Back(); }, kBackAt,
      menu_);
}

// The company's logo of now, doubled in the window; gestures wait for a gallery picture.
void SetPhotoVC::loadPhotoImage() {
  photoLoaded_ = false;
  // An index of zero or more names a frame from the sprite sheets; a negative one means a custom
  // logo read from its file. If neither can be found, the sprite keeps its placeholder image.
  if (global->logoIds[0] >= 0) {
    auto frame =
        SpriteFrameCache::instance().frame("logo_" + std::to_string(global->logoIds[0]) + ".png");
    if (frame) photoSprite_->setSpriteFrame(frame);
  } else {
    Image current = Image::load(customLogoPath(*global));
    if (!current.empty()) {
      photoSprite_->setTexture(Texture2D::fromImage(current));
      photoSprite_->setTextureRect(Rect(0, 0, kLogoSide, kLogoSide));
    }
  }
  photoScale_ = kShownLogoScale;
  photoSprite_->setAnchorPoint(Vec2(0.5f, 0.5f));
  photoSprite_->setScale(photoScale_);
  photoSprite_->setPosition(photoPosition_);
}

// Runs for each picture accepted from the gallery. Size and scale are set before drawPhoto, which
// needs them to correct the position. A picture of 2000 by 1000 starts at 0.568 and may shrink to
// 0.2.
void SetPhotoVC::resizeImage(const Image& picture) {
  pictureSize_ = Size(static_cast<float>(picture.width()), static_cast<float>(picture.height()));
  photoScale_ = photoStartScale(pictureSize_);
  minPhotoScale_ = photoMinScale(pictureSize_);
  // The texture is made from the file just read, never an older picture of the same name.
  photoSprite_->setTexture(Texture2D::fromImage(picture));
  photoSprite_->setTextureRect(Rect(0, 0, pictureSize_.width, pictureSize_.height));
  initPhoto();
  drawPhoto();
  okButton_->setEnabled(true);
}

void SetPhotoVC::initPhoto() {
  photoPosition_ = viewCentre();
  // From here on the touch handlers react and PhotoOK saves instead of just leaving.
  photoLoaded_ = true;
}

void SetPhotoVC::drawPhoto() {
  // The corrected position is stored back, so a drag past the edge does not pile up: the photo
  // moves again as soon as the finger turns round.
  photoPosition_ = keepWindowCovered(photoPosition_, photoScale_, pictureSize_, kViewSize);
  photoSprite_->setPosition(photoPosition_);
  photoSprite_->setScale(photoScale_);
}

bool SetPhotoVC::boxShown() const {
  return sceneMessageBox() != nullptr;
}

// --- the gallery --------------------------------------------------------------------------

void SetPhotoVC::CameraRoll() {
  if (boxShown()) return;
  schedule(
      kPoll, [this](float) { checkImage(); }, kPollSeconds);
  if (Host* host = installedHost()) {
    // A cancelled choice answers nothing; the poll then waits until the player leaves.
    host->pickGalleryPhoto([](std::optional<std::string> path) {
      // The callback captures nothing of this screen, so an answer that comes after the screen has
      // gone touches only the statics.
      if (path) setImagePath(*path);
    });
  }
}

void SetPhotoVC::checkImage() {
  // The flag is cleared and the poll stopped before the file is read, so one answer is handled
  // once. After a refused picture the player has to press the gallery button again; a picture
  // loaded earlier stays in the window with its framing.
  if (is_done != 1) return;
  is_done = 0;
  unschedule(kPoll);
  GalleryPicture chosen = readGalleryPicture(image_path);
  switch (chosen.problem) {
    case GalleryProblem::kNone:
      resizeImage(chosen.image);
      break;
    case GalleryProblem::kNotAPicture:
      alertWith(kNotAPicture);
      break;
    case GalleryProblem::kTooLarge:
      alertWith(kTooLarge);
      break;
  }
}

// --- gestures -----------------------------------------------------------------------------

Vec2 SetPhotoVC::getCenterPoint(Vec2 a, Vec2 b) {
  return (a + b) / 2;
}

// With a factor of ratio - 1 this is how far `a` must move for `b` to stay fixed during a zoom: a
// = (300, 200), b = (200, 200) and a ratio of 1.5 give (50, 0).
Vec2 SetPhotoVC::getScaledDifferencePoint(Vec2 a, Vec2 b, float factor) {
  return (a - b) * factor;
}

float SetPhotoVC::getDistanceTwoPoint(Vec2 a, Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

void SetPhotoVC::touchesBegan(const std::vector<Touch*>& touches) {
  if (!photoLoaded_ || touches.empty()) return;
  // Touches are converted to the container's space, the one photoPosition_ is kept in.
  Node& space = *photoView_->container();
  Vec2 first = space.convertToNodeSpace(touches[0]->location);
  if (touches.size() == 1) {
    pinchCenter_ = lastTouchPoint_ = first;
    touchMode_ = 1;
  } else {
    Vec2 second = space.convertToNodeSpace(touches[1]->location);
    pinchDistance_ = getDistanceTwoPoint(first, second);
    lastTouchPoint_ = getCenterPoint(first, second);
    touchMode_ = 2;
  }
}

void SetPhotoVC::touchesMoved(const std::vector<Touch*>& touches) {
  if (!photoLoaded_ || touches.empty()) return;
  Node& space = *photoView_->container();
  Vec2 first = space.convertToNodeSpace(touches[0]->location);
  if (touches.size() == 1) {
    // The first one-finger move after a pinch only sets a new reference point. Otherwise the photo
    // would jump by the distance from the old middle to the remaining finger.
    if (touchMode_ == 1) {
      photoPosition_ = photoPosition_ + (first - lastTouchPoint_);
      drawPhoto();
    }
    lastTouchPoint_ = first;
    touchMode_ = 1;
    return;
  }
  Vec2 second = space.convertToNodeSpace(touches[1]->location);
  float distance = getDistanceTwoPoint(first, second);
  Vec2 middle = getCenterPoint(first, second);
  // A second finger has joined a drag: distance and middle start afresh, so this event has ratio 1
  // and no shift.
  if (touchMode_ == 1) {
    pinchDistance_ = distance;
    lastTouchPoint_ = middle;
  }
  float ratio = pinchDistance_ > 0 ? distance / pinchDistance_ : 1;
  // Past twice its start the picture grows no more; it may still shrink.
  if (photoScale_ > kMaxGrowingScale && ratio > 1) ratio = 1;
  // The ratio covers one event only, since pinchDistance_ follows the fingers: from 100 to 110
  // points apart multiplies the scale by 1.1.
  photoScale_ *= ratio;
  // At the lower limit the reference distance and middle stay where they were. If the limit was
  // hit with 100 as reference, fingers going to 80 and back to 90 change nothing; beyond 100 the
  // photo grows again.
  if (photoScale_ < minPhotoScale_) {
    photoScale_ = minPhotoScale_;
  } else {
    // For a middle resting at x = 444, a photo at x = 400 and a ratio of 1.5, the shift is (400 -
    // 444) * 0.5 = -22. The photo goes to 378, 66 points from the middle instead of 44.
    pinchDistance_ = distance;
    // It follows the fingers and zooms about their middle.
    photoPosition_ = photoPosition_ + (middle - lastTouchPoint_) +
                     getScaledDifferencePoint(photoPosition_, middle, ratio - 1);
    lastTouchPoint_ = middle;
  }
  touchMode_ = 2;
  drawPhoto();
}

// --- the logo -----------------------------------------------------------------------------

void SetPhotoVC::PhotoOK() {
  if (boxShown()) return;
  PlaySound_ok_button();
  if (!photoLoaded_) {
    Back();
    return;
  }
  // The window's centre becomes the picture's anchor, and the window the 100-pixel logo.
  Rect box = photoSprite_->boundingBox();
  // A 400-point wide photo centred at x = 500 has its left edge at 300, so the anchor is (444 -
  // 300) / 400 = 0.36. At half scale that point lands on x = 50 of the logo, and the window's left
  // edge on x = 0.
  Vec2 centre = viewCentre();
  photoSprite_->setAnchorPoint(
      Vec2((centre.x - box.minX()) / box.size.width, (centre.y - box.minY()) / box.size.height));
  photoSprite_->setScale(photoScale_ / 2);
  photoSprite_->setPosition(Vec2(kLogoSide / 2, kLogoSide / 2));
  Image logo = drawLogoPicture(*photoSprite_);
  // Back in the window, for another try should the file not be written.
  photoSprite_->setAnchorPoint(Vec2(0.5f, 0.5f));
  // The drawing above changed only the sprite, so photoPosition_ and photoScale_ still hold the
  // framing to restore.
  drawPhoto();
  if (!saveImgFile(logo)) {
    alertWith(kNotSaved);
    return;
  }
  // Posted after saveImgFile has updated the global state, so observers already find the custom
  // logo marked there.
  NotificationCenter::instance().post(kCustomLogoNotice);
  Back();
}

bool SetPhotoVC::saveImgFile(const Image& logo) {
  bool saved = global->userInfoOpen ? LogoCache::inWritableFolder().storeOwn(*global, logo)
                                    : logo.savePng(customLogoPath(*global));
  if (!saved) return false;
  // Marks the logo as custom, which makes loadPhotoImage read the file the next time.
  global->logoIds[0] = -1;
  // The count is clamped so that the loop stays inside the ranking arrays, even for a negative or
  // too large value.
  const auto ranked = std::clamp<std::int32_t>(global->rankingCounts[0], 0, kRankingEntries);
  for (std::int32_t i = 0; i < ranked; ++i) {
    // The company's own row is found by name, and the search ends at the first match.
    if (global->rankingCompanyNames[0][static_cast<std::size_t>(i)] == global->companyNames[0]) {
      global->rankings[0][static_cast<std::size_t>(i)].logoIndex = -1;
      break;
    }
  }
  return true;
}

void SetPhotoVC::Back() {
  if (boxShown()) return;
  PlaySound_back_button();
  // Stops a poll still waiting for an answer before the scene is popped.
  unschedule(kPoll);
  Director::instance().popScene();
}

}  // namespace vantorra
