// The kit's rendered pictures in place: the message boxes with their title, text and buttons at
// the game's positions, and the option controls, over a dimmed screen.
#include "ShotCatalogue.h"
#include "engine/ControlSlider.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

constexpr const char* kFont = "Font/Futura-CondensedMedium.ttf";
constexpr Color4B kGround{7, 19, 31, 255};
// A message box is a black veil at opacity 150 under its picture.
constexpr Color4B kVeil{0, 0, 0, 150};

// Shared by the captions, the text lines and the shadows; the text stays on one unwrapped line,
// while the longer box texts call Label::create directly with a size to wrap in.
std::shared_ptr<Label> label(const std::string& text, float size, Vec2 at,
                             Color3B color = colors::kWhite) {
  auto l = Label::create(text, kFont, size);
  l->setColor(color);
  l->setPosition(at);
  return l;
}

// A caption with a black copy two points to the lower right, as on the game's buttons.
std::shared_ptr<Label> strokeLabel(const std::string& text, float size, Vec2 at) {
  auto caption = label(text, size, at);
  // The shadow starts at a dummy position, because its real one depends on the caption's measured
  // size, read after creation.
  auto shadow = label(text, size, Vec2(0, 0), colors::kBlack);
  Size s = caption->contentSize();
  // The place is relative to the caption's own corner, not the screen: a caption of 80 by 40
  // points puts the shadow's centre at (42, 18), right of and below the caption's centre at (40,
  // 20).
  shadow->setPosition(s.width / 2 + 2, s.height / 2 - 2);
  // The negative order keeps the black copy behind the white text; in front, it would cover most
  // of it.
  caption->addChild(shadow, -1);
  return caption;
}

// The order of adding matters: ground, then text lines, then veil, so that the veil darkens both.
// What a caller adds to the returned scene afterwards lies above the veil and keeps its full
// brightness.
std::shared_ptr<Scene> dimmedScreen() {
  auto scene = Scene::create();
  scene->addChild(LayerColor::create(kGround));
  // Something of a screen under the veil, to judge the box against.
  for (int row = 0; row < 9; ++row) {
    // Row 0 stands at y 600 and row 8 at 600 - 8 * 68 = 56, so lines run down the whole screen and
    // show around the box as well as behind it.
    auto line = label("Seoul – Tokyo    B737-800    Daily    $ 1,240 K", 26,
                      Vec2(568, 600 - row * 68), Color3B{120, 160, 190});
    scene->addChild(line);
  }
  scene->addChild(LayerColor::create(kVeil));
  return scene;
}

// The kind selects both the background picture and the layout. The two strings are borrowed, not
// copied, so they must outlive the messageBox call; the shots below pass literals.
struct Box {
  int kind;  // 1 notice, 2 alert, 3 confirm
  const char* title;
  const char* text;
};

std::shared_ptr<Scene> messageBox(const Box& box) {
  auto scene = dimmedScreen();
  // The kind becomes part of the file name, so kind 2 loads msg_2_bg.png; a new kind needs a
  // picture with its number.
  auto background = Sprite::create("Image/Background/msg_" + std::to_string(box.kind) + "_bg.png");
  background->setPosition(568, 320);
  scene->addChild(background);
  scene->addChild(label(box.title, 34, Vec2(386, 458)));
  // A confirm box has buttons at y 200, so its text moves up 20 points to stay clear of them.
  float textY = box.kind == 3 ? 340 : 320;
  // The text wraps inside a fixed area of 516 by 220 points and is centred both ways, so a short
  // text sits in the middle instead of clinging to the top.
  auto text = Label::create(box.text, kFont, 30, Size(516, 220), TextAlignment::kCenter,
                            VerticalAlignment::kCenter);
  text->setPosition(568, textY);
  scene->addChild(text);
  if (box.kind == 3) {
    auto menu = Menu::create();
    // With the menu at the origin, the item positions below can be read as scene coordinates.
    menu->setPosition(0, 0);
    struct Button {
      const char *normal, *pressed, *caption;
      Vec2 at;
    };
    // The buttons lie evenly about the box's centre at x 568: Cancel 116 points to the left at
    // 452, OK 116 to the right at 684. They get no callback, as they are here to be seen.
    for (const Button& b : {Button{"Image/Button/gray_btn.png", "Image/Button/gray_btn_dn.png",
                                   "Cancel", Vec2(452, 200)},
                            Button{"Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png",
                                   "OK", Vec2(684, 200)}}) {
      auto item = MenuItemImage::create(b.normal, b.pressed);
      item->setPosition(b.at);
      Size s = item->contentSize();
      // The caption is a child of its button, so half the button's size is the button's middle,
      // and the caption follows when the button moves.
      item->addChild(strokeLabel(b.caption, 32, Vec2(s.width / 2, s.height / 2)));
      menu->addItem(item);
    }
    scene->addChild(menu);
  }
  return scene;
}

// A picture of work done, shown scaled, with its text to the right of its picture.
std::shared_ptr<Scene> completeBox(const std::string& picture, const char* text, bool darkText) {
  auto scene = dimmedScreen();
  auto background = Sprite::create("Image/Background/" + picture);
  // The two factors differ slightly, so the picture is stretched a little more in height than in
  // width. The text is added to the scene and not to this sprite, which keeps the stretch off the
  // letters.
  background->setScale(1.3053435f, 1.3103448f);
  background->setPosition(568, 320);
  scene->addChild(background);
  // This local variable hides the helper function of the same name for the rest of the method, so
  // the helper can't be called below this point.
  auto label = Label::create(text, kFont, 30, Size(516, 220), TextAlignment::kCenter,
                             VerticalAlignment::kCenter);
  // The caller picks the colour to suit the picture: white on the aircraft's, black on the
  // airport's.
  label->setColor(darkText ? colors::kBlack : colors::kWhite);
  // The text's centre is 60 points right of the background's centre at 568.
  label->setPosition(628, 320);
  scene->addChild(label);
  return scene;
}

// The option panel's controls: switches with their captions, the slider at twice its size, the
// connecting spinner.
std::shared_ptr<Scene> controls() {
  auto scene = dimmedScreen();
  auto menu = Menu::create();
  menu->setPosition(0, 0);
  const char* faces[] = {"Image/Button/on_btn.png", "Image/Button/off_btn.png"};
  const char* captions[] = {"ON", "OFF"};
  // Index 0 is Music, switched on, at y 460; index 1 is Sound, switched off, at y 360. One picture
  // serves as both faces of an item, so pressing would not change its look.
  for (int i = 0; i < 2; ++i) {
    scene->addChild(label(i ? "Sound" : "Music", 28, Vec2(300, 460 - i * 100)));
    auto item = MenuItemImage::create(faces[i], faces[i]);
    item->setPosition(752, 460 - i * 100);
    item->setScale(1, 1.143f);
    Size s = item->contentSize();
    auto caption = strokeLabel(captions[i], 30, Vec2(s.width / 2, s.height / 2));
    // The item's vertical stretch also applies to its children; the inverse factor cancels it,
    // 1.143 * (1 / 1.143) = 1, and the letters keep their proportions.
    caption->setScale(1, 1 / 1.143f);
    item->addChild(caption);
    menu->addItem(item);
  }
  scene->addChild(menu);
  auto slider =
      ControlSlider::create("Image/Button/sliderTrack2.png", "Image/Button/sliderProgress2.png",
                            "Image/Button/sliderThumb.png");
  slider->setScale(2);
  slider->setPosition(500, 260);
  slider->setValue(0.62f);
  scene->addChild(slider);
  scene->addChild(label("Volume", 28, Vec2(200, 260)));
  auto spinner = Sprite::create("Image/Empty/activity_indicator.png");
  spinner->setPosition(568, 120);
  // A fixed angle with no action running stands for one moment of the turning.
  spinner->setRotation(40);
  scene->addChild(spinner);
  return scene;
}

// The first three entries share messageBox and differ in kind; kind 3 is the one that brings
// buttons.
const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"KitMessageBox",
                       [] {
                         return messageBox({3, "Confirm",
                                            "Sell this aircraft for $ 12,400 K?\nThe buyer "
                                            "pays at once."});
                       }}},
    ShotRegistrar{Shot{"KitMessageBox-notice",
                       [] {
                         return messageBox({1, "Notice",
                                            "Your route Seoul – Tokyo has opened.\nThe first "
                                            "flight leaves at the next turn."});
                       }}},
    ShotRegistrar{Shot{"KitMessageBox-alert",
                       [] {
                         return messageBox({2, "Alert",
                                            "Communication Error!\n[Sorry. The server did not "
                                            "answer.]"});
                       }}},
    ShotRegistrar{Shot{"KitMessageBox-plane",
                       [] {
                         return completeBox("msg_complete_plane.png",
                                            "Your new B737-800 has been delivered.\nIt waits at "
                                            "Incheon.",
                                            false);
                       }}},
    ShotRegistrar{Shot{"KitMessageBox-airport",
                       [] {
                         return completeBox("msg_complete_airport2.png",
                                            "The upgrade of Incheon Airport is complete.\nIt "
                                            "now has 12 slots.",
                                            true);
                       }}},
    ShotRegistrar{Shot{"KitControls", controls}},
};

}  // namespace
}  // namespace vantorra
