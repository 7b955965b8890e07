#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/VTLayer.h"
#include "engine/Geometry.h"
#include "engine/Image.h"

namespace vantorra {

class Menu;
class MenuItemSprite;
class Scene;
class ScrollView;
class Sprite;

class Node;

// Posted once a custom logo has been saved.
inline constexpr char kCustomLogoNotice[] = "updateCustomLogo";
// The custom logo made during the company registration, before the company exists.
std::string registrationLogoPath();
// The node drawn into a logo picture of 100 by 100 pixels, transparent where it draws nothing;
// the node stands in the picture's own points.
Image drawLogoPicture(Node& node);

// Where a picture of w by h starts in the logo maker, and how far it may shrink: never below
// covering the 200-point window.
float photoStartScale(Size picture);
float photoMinScale(Size picture);
// The position nearest `position` at which a picture of that size and scale covers the window in
// the middle of a view of `view` size (both in the view's container points).
Vec2 keepWindowCovered(Vec2 position, float scale, Size picture, Size view);

// The logo maker: a picture from the device's gallery, moved and zoomed behind a 200-point window
// and saved as a 100 by 100 pixel PNG. A scene of its own, pushed over the parent's; it tells the
// parent through the notification "updateCustomLogo".
class SetPhotoVC : public VTLayer {
 public:
  static constexpr int kTouchPriority = -167;
  static constexpr int kMenuPriority = -168;
  static constexpr int kTag = 204;
  static constexpr Vec2 kViewAt{126, 74};
  static constexpr Size kViewSize{888, 488};
  static constexpr float kWindowSide = 200;
  static constexpr float kLogoSide = 100;
  static constexpr float kPollSeconds = 0.5f;

  // The host's answer: written when the player has chosen a picture, taken by the poll.
  static std::string image_path;
  static std::int32_t is_done;
  static void setImagePath(const std::string& path);

  // A new scene holding a new logo maker.
  static std::shared_ptr<Scene> scene();
  static std::shared_ptr<SetPhotoVC> create() { return createScreen<SetPhotoVC>(); }
  bool init() override;
  ~SetPhotoVC() override;

  // Buttons.
  void CameraRoll();
  void PhotoOK();
  void Back();
  // The 0.5 s poll for the host's answer.
  void checkImage();

  void touchesBegan(const std::vector<Touch*>& touches) override;
  void touchesMoved(const std::vector<Touch*>& touches) override;

  static Vec2 getCenterPoint(Vec2 a, Vec2 b);
  static Vec2 getScaledDifferencePoint(Vec2 a, Vec2 b, float factor);
  static float getDistanceTwoPoint(Vec2 a, Vec2 b);

  bool photoLoaded() const { return photoLoaded_; }
  float photoScale() const { return photoScale_; }
  float minPhotoScale() const { return minPhotoScale_; }
  Vec2 photoPosition() const { return photoPosition_; }
  Sprite* photoSprite() const { return photoSprite_; }
  MenuItemSprite* okButton() const { return okButton_; }

 private:
  void createLayout();
  void loadPhotoImage();
  void resizeImage(const Image& picture);
  void initPhoto();
  void drawPhoto();
  // Writes the drawn logo; false, with the old logo kept, when it could not be written.
  bool saveImgFile(const Image& logo);
  // A message box is up: it comes after this screen's buttons, which must leave it alone.
  bool boxShown() const;

  ScrollView* photoView_ = nullptr;
  Sprite* photoSprite_ = nullptr;
  Menu* menu_ = nullptr;
  MenuItemSprite* okButton_ = nullptr;
  bool photoLoaded_ = false;
  float photoScale_ = 1;
  float minPhotoScale_ = 0.3f;
  Size pictureSize_;
  Vec2 photoPosition_;
  Vec2 lastTouchPoint_;
  Vec2 pinchCenter_;
  float pinchDistance_ = 0;
  int touchMode_ = 1;
};

}  // namespace vantorra
