#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EditBox.h"
#include "engine/Geometry.h"
#include "engine/Label.h"
#include "engine/Menu.h"

namespace vantorra {

class MenuItem;
class MenuItemSprite;
class MenuItemToggle;
class Node;
class Sprite;

// The builders make one node each, place it, add it to the parent (or menu) and return it; the
// node belongs to the scene graph.

// What a button runs when it is tapped; the sender is the button.
using ButtonHandler = std::function<void(Node* sender)>;

// The halo behind glow labels.
constexpr Color3B kGlowColor{0, 255, 252};
constexpr std::uint8_t kGlowOpacity = 40;
constexpr float kGlowSizeDivisor = 7;
// The tag of the halo under its label.
constexpr int kGlowTag = 10;
// Pressed pictures made from the normal one are darkened to this; disabled ones are faded.
constexpr Color3B kPressedTint{100, 100, 100};
constexpr std::uint8_t kDisabledOpacity = 120;
// Where a stroke label's dark copy sits from the centre of its label.
constexpr Vec2 kShadowOffset{2, -2};

// A menu at the parent's origin, taking touches at the priority.
Menu* addMenu(Node* parent, int priority = kMenuTouchPriority, int z = 0, int tag = kNoTag);

Label* addLabel(const std::string& text, const std::string& font, float size, Vec2 position,
                Node* parent);
Label* addLabel(const std::string& text, const std::string& font, float size, Vec2 position,
                Vec2 anchor, Node* parent);
Label* addColorLabel(const std::string& text, const std::string& font, float size, Vec2 position,
                     Vec2 anchor, Color3B color, Node* parent);
// Wrapped in a box of the given dimensions, anchored at its centre.
Label* addSizeLabel(const std::string& text, const std::string& font, float size, Vec2 position,
                    Size dimensions, TextAlignment horizontal, VerticalAlignment vertical,
                    Node* parent);
Label* addGlowLabel(const std::string& text, const std::string& font, float size, Vec2 position,
                    Vec2 anchor, Node* parent);
Label* addGlowLabel(const std::string& text, const std::string& font, float size, Vec2 position,
                    Vec2 anchor, Color3B color, Node* parent);
// A glow label wrapped in a box of the given dimensions, anchored at its centre.
Label* addGlowSizeLabel(const std::string& text, const std::string& font, float size, Vec2 position,
                        Size dimensions, TextAlignment horizontal, VerticalAlignment vertical,
                        Node* parent);
Label* addStrokeLabel(const std::string& text, const std::string& font, float size, Vec2 position,
                      Vec2 anchor, Node* parent);

Sprite* addImage(const std::string& file, Vec2 position, Node* parent);
Sprite* addImageScale(const std::string& file, Vec2 position, float scaleX, float scaleY,
                      Node* parent);

// An empty disabled file leaves the disabled state to the normal picture.
MenuItemSprite* addMenuItemImage(const std::string& normal, const std::string& pressed,
                                 ButtonHandler handler, Vec2 position, Menu* menu);
MenuItemSprite* addMenuItemImage(const std::string& normal, const std::string& pressed,
                                 const std::string& disabled, ButtonHandler handler, Vec2 position,
                                 Menu* menu);
MenuItemSprite* addMenuItemImageScale(const std::string& normal, const std::string& pressed,
                                      const std::string& disabled, ButtonHandler handler,
                                      Vec2 position, float scaleX, float scaleY, Menu* menu);
// A button with a caption (TAG_BUTTON_LABEL) kept at its own size whatever the item's scale.
MenuItemSprite* addMenuItemImageLabel(const std::string& normal, const std::string& pressed,
                                      const std::string& disabled, ButtonHandler handler,
                                      Vec2 position, Menu* menu, float scaleX, float scaleY,
                                      const std::string& caption, const std::string& font,
                                      float size);
// The same with a stroke caption.
MenuItemSprite* addStrokeMenuItemImage(const std::string& normal, const std::string& pressed,
                                       ButtonHandler handler, Vec2 position, Menu* menu,
                                       float scaleX, float scaleY, const std::string& caption,
                                       const std::string& font, float size);
MenuItemSprite* addStrokeMenuItemImage(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled, ButtonHandler handler,
                                       Vec2 position, Menu* menu, float scaleX, float scaleY,
                                       const std::string& caption, const std::string& font,
                                       float size);
// Off (sub-item 0) and on (sub-item 1); both press and disable to the darkened off picture.
MenuItemToggle* addMenuItemToggle(const std::string& off, const std::string& on,
                                  ButtonHandler handler, Vec2 position, float scaleX, float scaleY,
                                  Menu* menu);

// A switch whose sub-item i shows faces[i]: its picture at the scales, the pressed state tinted
// grey, and its caption centred at its own size over a dark copy.
struct ToggleFace {
  std::string picture;
  std::string caption;
};
MenuItemToggle* addStrokeMenuItemToggle(const std::vector<ToggleFace>& faces, ButtonHandler handler,
                                        Vec2 position, float scaleX, float scaleY,
                                        const std::string& font, float size, Menu* menu);

// A one-line entry box of white text at the touch priority; `ended` runs when its editing ends.
struct EntryBoxStyle {
  Size size;
  std::string font;
  float fontSize = 0;
  int maxLength = 0;
  EditBox::InputFlag flag = EditBox::InputFlag::kPlain;
  int priority = EditBox::kDefaultTouchPriority;
};
EditBox* addEntryBox(const EntryBoxStyle& style, Vec2 position, std::function<void(EditBox&)> ended,
                     Node* parent, int z = 0);
// Shrinks a button's caption (TAG_BUTTON_LABEL), shadow and all, until it keeps `margin` points
// clear of the button's sides; a caption that fits stays as it is.
void fitButtonLabel(MenuItem* button, float margin);

// Shrinks a label that is wider than `width` to that width (and back to its size when it fits).
void fitLabelWidth(Label* label, float width);
// Sets a wrapped label's text at `size`, or at the largest smaller whole size down to `smallest`
// whose lines fit the height of its box.
void setTextFittingBox(Label* label, const std::string& text, float size, float smallest);

// Replaces a glow label by a new one with the text; only the returned label is valid after.
Label* changeGlowLabel(Label* old, const std::string& text);
void changeStrokeLabel(Label* label, const std::string& text);
void changeStrokeButtonLabel(MenuItem* button, const std::string& text);
void changeStrokeButtonLabel(MenuItem* button, const std::string& text, const std::string& font);
// One picture, the rectangle of the file, for every state of the item.
void changeButtonImage(MenuItemSprite* button, const std::string& file, Rect rect);

// The halo: the sprite drawn 24 times round a circle of the radius, added behind it under
// kGlowTag. The sprite's colour, opacity, position and blending are as they were afterwards.
Node* createStroke(Sprite* sprite, float radius, Color3B color, std::uint8_t opacity);
// One rendering of the node as a new sprite, added nowhere.
std::shared_ptr<Sprite> createRenderView(Node* node);
// Lets the node's opacity reach every node under it, halos included, so that fading the node
// fades all it holds.
void cascadeOpacityThrough(Node* node);

}  // namespace vantorra

namespace vantorra {

// The game's two label faces: the condensed face, and the one that Korean, both Chinese,
// Japanese and Russian texts switch to.
constexpr const char* kLabelFont = "Font/Futura-CondensedMedium.ttf";
constexpr const char* kScriptFont = "Font/helvetica regular.ttf";
bool usesScriptFont(int language);
// kScriptFont for those languages, else kLabelFont.
const char* fontForLanguage(int language);

}  // namespace vantorra
