// Four edit boxes in a real window (a name, a password, a code in capitals, a long banner), to
// try typing, input methods and paste by hand. The bottom line tells what a box reported last.
#include <cstdio>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"

namespace vantorra {
namespace {

constexpr Color4B kGround{7, 19, 31, 255};
constexpr Color4B kPanel{23, 58, 84, 255};
constexpr Color3B kText{238, 243, 247};
constexpr Color3B kHint{91, 107, 122};
constexpr Color3B kGlow{0, 255, 252};
const std::string kFont = "Font/Futura-CondensedMedium.ttf";

// Builds the scene once the application has launched. The boxes report through callbacks that
// write to the line at the bottom.
class Demo : public Application {
 public:
  bool applicationDidFinishLaunching() override {
    auto scene = Scene::create();
    scene->addChild(LayerColor::create(kGround));
    auto title = Label::create("Edit boxes", kFont, 40);
    title->setColor(kGlow);
    title->setPosition(568, 560);
    scene->addChild(title);

    status_ = Label::create("Tap a box and type.", kFont, 26);
    status_->setColor(kHint);
    status_->setPosition(568, 90);
    scene->addChild(status_);

    // Each row hands addRow a function with its own settings, applied after the common font and
    // colours.
    addRow(*scene, "Captain", 460, Size(420, 56), [](EditBox& b) {
      b.setPlaceholder("<Type Captain Name>");
      b.setMaxLength(15);
    });
    addRow(*scene, "Password", 380, Size(420, 56), [](EditBox& b) {
      b.setPlaceholder("6 - 12 characters");
      b.setInputFlag(EditBox::InputFlag::kPassword);
      b.setMaxLength(12);
    });
    addRow(*scene, "IATA Code", 300, Size(90, 56), [](EditBox& b) {
      b.setPlaceholder("ABC");
      b.setInputFlag(EditBox::InputFlag::kAllCapitals);
      b.setMaxLength(3);
    });
    addRow(*scene, "Banner", 220, Size(420, 56), [](EditBox& b) {
      b.setPlaceholder("Up to 50 characters");
      b.setMaxLength(50);
    });
    Director::instance().runWithScene(scene);
    return true;
  }
  // Nothing has to be paused or resumed for the demo.
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}

 private:
  // A template, so each lambda is passed as its own type. It is called once, before addRow
  // returns, and need not be kept.
  template <class Setup>
  void addRow(Scene& scene, const std::string& caption, float y, Size size, Setup setup) {
    auto label = Label::create(caption, kFont, 30);
    // The caption ends at x = 340 and the box begins at 370, so the gap stays 30 points whatever
    // the length of the caption or width of the box.
    label->setAnchorPoint(Vec2(1, 0.5f));
    label->setColor(kText);
    label->setPosition(340, y);
    scene.addChild(label);

    auto box = EditBox::create(size, LayerColor::create(kPanel));
    box->setAnchorPoint(Vec2(0, 0.5f));
    box->setPosition(370, y);
    box->setFont(kFont, 30);
    box->setFontColor(kText);
    box->setPlaceholderFontColor(kHint);
    setup(*box);
    // The caption is captured by value because the callbacks outlive this call, while the
    // parameter refers to a string that may be gone by then.
    auto say = [this, caption](const std::string& what) {
      status_->setString(caption + ": " + what);
      std::printf("%s: %s\n", caption.c_str(), what.c_str());
      // Output to a pipe or file is buffered, so without the flush the events would appear late.
      std::fflush(stdout);
    };
    // The handlers are given by position: begin, change, end, return. The change brings the new
    // text with it, while the end reads it from the box.
    box->setDelegate({
        [say](EditBox&) { say("editing did begin"); },
        [say](EditBox&, const std::string& text) { say("text changed to \"" + text + "\""); },
        [say](EditBox& b) { say("editing did end with \"" + b.text() + "\""); },
        [say](EditBox&) { say("return"); },
    });
    scene.addChild(box);
  }

  // Shared with the scene, so the callbacks can change the text while it is shown.
  std::shared_ptr<Label> status_;
};

}  // namespace
}  // namespace vantorra

int main() {
  using namespace vantorra;
  Director& director = Director::instance();
  // A returned value is the error text; an empty result means the window is open.
  if (auto error = director.open(WindowOptions{"Edit boxes", 1136, 640, true})) {
    std::fprintf(stderr, "%s\n", error->c_str());
    return 1;
  }
  Demo demo;
  // Runs until the application ends; its result becomes the exit code once the window is closed.
  int code = director.run(demo);
  director.close();
  return code;
}
