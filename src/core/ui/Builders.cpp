/*
 * Creates the pieces of a screen, such as menus, labels, pictures, buttons, toggles and edit
 * boxes, places them and hands them to a parent, returning a plain pointer that is good for as
 * long as the node lives. Short overloads pass on to fuller ones, and captioned buttons share one
 * path. Captions and shadows are children with fixed tags, by which the change and fit functions
 * find them again. A glow is a picture drawn once around its text, so new text there means a new
 * label. The font for a language is chosen at the end.
 */
#include "core/ui/Builders.h"

#include <cmath>

#include "core/state/Ids.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

namespace vantorra {

namespace {

// The steps and their angle go together: 24 times 15 degrees makes one full turn, so changing one
// without the other leaves a gap in the halo or draws part of it twice.
constexpr int kHaloSteps = 24;
constexpr float kHaloStepDegrees = 15;
constexpr float kRadiansPerDegree = 0.017453292f;
// Out of 255, so the finished halo shows at two thirds.
constexpr std::uint8_t kHaloShownOpacity = 170;

// Gives the node to the parent and returns a plain pointer, taken before the move empties the
// shared one. With a null parent nothing here keeps the node, so the caller must hold another
// reference, as addStrokeMenuItemToggle does; otherwise the returned pointer dangles.
template <class T>
T* adopt(std::shared_ptr<T> node, Node* parent, int z = 0, int tag = kNoTag) {
  T* raw = node.get();
  if (parent) parent->addChild(std::move(node), z, tag);
  return raw;
}

// An empty handler becomes a null callback, not a lambda that would call an empty function when
// the item is pressed.
MenuItem::Callback senderCallback(ButtonHandler handler) {
  if (!handler) return nullptr;
  return [handler = std::move(handler)](MenuItem* sender) { handler(sender); };
}

std::shared_ptr<Sprite> tinted(const std::string& file) {
  auto sprite = Sprite::create(file);
  sprite->setColor(kPressedTint);
  return sprite;
}

std::shared_ptr<Sprite> faded(const std::string& file) {
  auto sprite = Sprite::create(file);
  sprite->setOpacity(kDisabledOpacity);
  return sprite;
}

std::shared_ptr<MenuItemSprite> imageItem(const std::string& normal, const std::string& pressed,
                                          const std::string& disabled, ButtonHandler handler) {
  // When both states name the same picture, the pressed one is tinted so that a press still shows;
  // a picture of its own is used untinted. An empty disabled name leaves the item without a
  // disabled picture.
  auto selected = normal == pressed ? tinted(pressed) : Sprite::create(pressed);
  auto item = MenuItemSprite::create(Sprite::create(normal), selected,
                                     disabled.empty() ? nullptr : faded(disabled));
  item->setCallback(senderCallback(std::move(handler)));
  return item;
}

// The shadow is a child of the label, so its position counts from the label's own corner: for a
// label of 100 by 20 it is (50, 10) plus the offset. It depends on the label's size and must be
// set again when the text or font changes.
void placeShadow(Label* label, Label* shadow) {
  Size s = label->contentSize();
  shadow->setPosition(s.width / 2 + kShadowOffset.x, s.height / 2 + kShadowOffset.y);
}

// The shadow is a second label with the text and font of this moment and does not follow later
// changes by itself; changeStrokeLabel finds it by its tag and brings it up to date.
void addShadow(Label* label) {
  auto shadow = Label::create(label->string(), label->fontName(), label->fontSize());
  shadow->setColor(colors::kBlack);
  placeShadow(label, shadow.get());
  label->addChild(shadow, -1, TAG_LABEL_SHADOW);
}

// The radius grows with the font size, so large and small texts get a halo of the same proportion.
void glow(Label* label) {
  createStroke(label, label->fontSize() / kGlowSizeDivisor, kGlowColor, kGlowOpacity);
}

MenuItemSprite* labelledItem(std::shared_ptr<MenuItemSprite> item, Vec2 position, Menu* menu,
                             float scaleX, float scaleY, const std::string& caption,
                             const std::string& font, float size, bool stroke) {
  item->setPosition(position);
  item->setScale(scaleX, scaleY);
  auto label = Label::create(caption, font, size);
  Size s = item->contentSize();
  label->setPosition(s.width / 2, s.height / 2);
  // Undoes the button's stretch for its caption: on a button scaled by 2 the caption gets 0.5 and
  // appears at its own size. Neither scale may be zero. The shadow hangs under the caption and so
  // follows the same scale.
  label->setScale(1 / scaleX, 1 / scaleY);
  if (stroke) addShadow(label.get());
  item->addChild(label, 0, TAG_BUTTON_LABEL);
  return adopt(std::move(item), menu);
}

}  // namespace

// The menu sits at the parent's origin, so that positions given to its items are positions in the
// parent. Unlike the label and picture builders, this one needs a parent that is not null.
Menu* addMenu(Node* parent, int priority, int z, int tag) {
  auto menu = Menu::create();
  menu->setPosition(Vec2(0, 0));
  menu->setTouchPriority(priority);
  Menu* raw = menu.get();
  parent->addChild(std::move(menu), z, tag);
  return raw;
}

Label* addLabel(const std::string& text, const std::string& font, float size, Vec2 position,
                Node* parent) {
  auto label = Label::create(text, font, size);
  label->setPosition(position);
  return adopt(std::move(label), parent);
}

Label* addLabel(const std::string& text, const std::string& font, float size, Vec2 position,
                Vec2 anchor, Node* parent) {
  Label* label = addLabel(text, font, size, position, parent);
  label->setAnchorPoint(anchor);
  return label;
}

Label* addColorLabel(const std::string& text, const std::string& font, float size, Vec2 position,
                     Vec2 anchor, Color3B color, Node* parent) {
  Label* label = addLabel(text, font, size, position, anchor, parent);
  label->setColor(color);
  return label;
}

Label* addSizeLabel(const std::string& text, const std::string& font, float size, Vec2 position,
                    Size dimensions, TextAlignment horizontal, VerticalAlignment vertical,
                    Node* parent) {
  auto label = Label::create(text, font, size, dimensions, horizontal, vertical);
  label->setPosition(position);
  return adopt(std::move(label), parent);
}

Label* addGlowLabel(const std::string& text, const std::string& font, float size, Vec2 position,
                    Vec2 anchor, Node* parent) {
  Label* label = addLabel(text, font, size, position, anchor, parent);
  glow(label);
  return label;
}

Label* addGlowLabel(const std::string& text, const std::string& font, float size, Vec2 position,
                    Vec2 anchor, Color3B color, Node* parent) {
  Label* label = addGlowLabel(text, font, size, position, anchor, parent);
  label->setColor(color);
  return label;
}

Label* addGlowSizeLabel(const std::string& text, const std::string& font, float size, Vec2 position,
                        Size dimensions, TextAlignment horizontal, VerticalAlignment vertical,
                        Node* parent) {
  Label* label = addSizeLabel(text, font, size, position, dimensions, horizontal, vertical, parent);
  glow(label);
  return label;
}

Label* addStrokeLabel(const std::string& text, const std::string& font, float size, Vec2 position,
                      Vec2 anchor, Node* parent) {
  Label* label = addLabel(text, font, size, position, anchor, parent);
  addShadow(label);
  return label;
}

// Shrinks but never enlarges: a label 200 wide gets a scale of 0.75 for a width of 150, and one
// that fits gets 1, which also undoes an earlier fit. Any scale set before is replaced, in height
// as well as width.
void fitLabelWidth(Label* label, float width) {
  float natural = label->contentSize().width;
  label->setScale(natural > width ? width / natural : 1.0f);
}

// Takes the label's present dimensions as the box to fill, so the label must have been made with a
// width and height, as addSizeLabel does.
void setTextFittingBox(Label* label, const std::string& text, float size, float smallest) {
  const Size box = label->dimensions();
  label->setString(text);
  // With no height the label's size is its lines'.
  label->setDimensions(Size(box.width, 0));
  // Tries sizes one point apart and stops at the first whose wrapped lines fit the height. From 20
  // with a smallest of 12 it measures 20 down to 13; if none fits, 12 is used without measuring
  // and the text may overrun the box.
  for (label->setFontSize(size); label->fontSize() > smallest;
       label->setFontSize(label->fontSize() - 1)) {
    if (label->contentSize().height <= box.height) break;
  }
  // The full box comes back last, because the measuring above needed it without a height and the
  // vertical alignment works within it.
  label->setDimensions(box);
}

Sprite* addImage(const std::string& file, Vec2 position, Node* parent) {
  auto sprite = Sprite::create(file);
  sprite->setPosition(position);
  return adopt(std::move(sprite), parent);
}

Sprite* addImageScale(const std::string& file, Vec2 position, float scaleX, float scaleY,
                      Node* parent) {
  Sprite* sprite = addImage(file, position, parent);
  sprite->setScale(scaleX, scaleY);
  return sprite;
}

MenuItemSprite* addMenuItemImage(const std::string& normal, const std::string& pressed,
                                 ButtonHandler handler, Vec2 position, Menu* menu) {
  return addMenuItemImage(normal, pressed, {}, std::move(handler), position, menu);
}

MenuItemSprite* addMenuItemImage(const std::string& normal, const std::string& pressed,
                                 const std::string& disabled, ButtonHandler handler, Vec2 position,
                                 Menu* menu) {
  return addMenuItemImageScale(normal, pressed, disabled, std::move(handler), position, 1, 1, menu);
}

MenuItemSprite* addMenuItemImageScale(const std::string& normal, const std::string& pressed,
                                      const std::string& disabled, ButtonHandler handler,
                                      Vec2 position, float scaleX, float scaleY, Menu* menu) {
  auto item = imageItem(normal, pressed, disabled, std::move(handler));
  item->setPosition(position);
  item->setScale(scaleX, scaleY);
  return adopt(std::move(item), menu);
}

MenuItemSprite* addMenuItemImageLabel(const std::string& normal, const std::string& pressed,
                                      const std::string& disabled, ButtonHandler handler,
                                      Vec2 position, Menu* menu, float scaleX, float scaleY,
                                      const std::string& caption, const std::string& font,
                                      float size) {
  return labelledItem(imageItem(normal, pressed, disabled, std::move(handler)), position, menu,
                      scaleX, scaleY, caption, font, size, false);
}

MenuItemSprite* addStrokeMenuItemImage(const std::string& normal, const std::string& pressed,
                                       ButtonHandler handler, Vec2 position, Menu* menu,
                                       float scaleX, float scaleY, const std::string& caption,
                                       const std::string& font, float size) {
  return addStrokeMenuItemImage(normal, pressed, {}, std::move(handler), position, menu, scaleX,
                                scaleY, caption, font, size);
}

MenuItemSprite* addStrokeMenuItemImage(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled, ButtonHandler handler,
                                       Vec2 position, Menu* menu, float scaleX, float scaleY,
                                       const std::string& caption, const std::string& font,
                                       float size) {
  return labelledItem(imageItem(normal, pressed, disabled, std::move(handler)), position, menu,
                      scaleX, scaleY, caption, font, size, true);
}

MenuItemToggle* addMenuItemToggle(const std::string& off, const std::string& on,
                                  ButtonHandler handler, Vec2 position, float scaleX, float scaleY,
                                  Menu* menu) {
  auto offItem = MenuItemSprite::create(Sprite::create(off), tinted(off), faded(off));
  // The tags equal the faces' places in the list handed to the toggle, 0 for off and 1 for on.
  offItem->setTag(0);
  auto onItem = MenuItemSprite::create(Sprite::create(on), tinted(off), faded(off));
  onItem->setTag(1);
  auto toggle = MenuItemToggle::create({offItem, onItem}, senderCallback(std::move(handler)));
  toggle->setPosition(position);
  toggle->setScale(scaleX, scaleY);
  return adopt(std::move(toggle), menu);
}

MenuItemToggle* addStrokeMenuItemToggle(const std::vector<ToggleFace>& faces, ButtonHandler handler,
                                        Vec2 position, float scaleX, float scaleY,
                                        const std::string& font, float size, Menu* menu) {
  std::vector<std::shared_ptr<MenuItem>> items;
  for (const ToggleFace& face : faces) {
    // The face gets no handler of its own; the toggle carries the single callback. Naming one
    // picture for both states makes imageItem tint the pressed one.
    auto item = imageItem(face.picture, face.picture, {}, nullptr);
    // The face carries the scale, so that the toggle's own size is the scaled picture's.
    labelledItem(item, Vec2(0, 0), nullptr, scaleX, scaleY, face.caption, font, size, true);
    // Read before the push, so the first face is tagged 0 and the tag is the face's index in the
    // list.
    item->setTag(static_cast<int>(items.size()));
    items.push_back(std::move(item));
  }
  auto toggle = MenuItemToggle::create(std::move(items), senderCallback(std::move(handler)));
  toggle->setPosition(position);
  return adopt(std::move(toggle), menu);
}

// Places a text field styled by the given record and calls the function when editing ends. The
// function moves into the box's delegate, so whatever it captures must stay valid while the box
// can still call it. The parent must not be null.
EditBox* addEntryBox(const EntryBoxStyle& style, Vec2 position, std::function<void(EditBox&)> ended,
                     Node* parent, int z) {
  auto box = EditBox::create(style.size, nullptr);
  box->setPosition(position);
  box->setFont(style.font, style.fontSize);
  box->setFontColor(colors::kWhite);
  box->setMaxLength(style.maxLength);
  box->setInputFlag(style.flag);
  box->setTouchPriority(style.priority);
  EditBoxDelegate delegate;
  delegate.editingDidEnd = std::move(ended);
  box->setDelegate(std::move(delegate));
  EditBox* raw = box.get();
  parent->addChild(std::move(box), z);
  return raw;
}

// Shrinks a button's caption evenly until it leaves the margin free on both sides; a button
// without a caption is left alone. Twice the margin must stay below the button's shown width.
void fitButtonLabel(MenuItem* button, float margin) {
  auto* label = dynamic_cast<Label*>(button->childByTag(TAG_BUTTON_LABEL));
  if (!label) return;
  // Measured as shown: a stretched button's caption is scaled back to its own size.
  const float stretch = button->scaleX();
  // For a button 100 wide stretched by 2 with a margin of 10, the room is 180. A caption 240 wide
  // with a scale of 0.5 shows at 240, so it shrinks by 0.75 to a scale of 0.375. A second call
  // finds it at 180 and changes nothing.
  float room = button->contentSize().width * stretch - 2 * margin;
  float width = label->contentSize().width * label->scaleX() * stretch;
  if (width <= room || width <= 0) return;
  float shrink = room / width;
  label->setScale(label->scaleX() * shrink, label->scaleY() * shrink);
}

// Replaces the label, since its halo is a fixed picture of the old text. Callers must keep the
// returned pointer and drop the old one. Position, anchor, colour, box and alignment carry over;
// scale, order and tag do not, so a caller that relies on those sets them again. The old label
// must have a parent, which takes over the new one.
Label* changeGlowLabel(Label* old, const std::string& text) {
  auto label = Label::create(text, old->fontName(), old->fontSize());
  label->setPosition(old->position());
  label->setAnchorPoint(old->anchorPoint());
  label->setColor(old->color());
  Size dims = old->dimensions();
  // Dimensions of zero mean a label sized by its text, for which there is no box or alignment to
  // copy.
  if (dims.width != 0 || dims.height != 0) {
    label->setDimensions(dims);
    label->setHorizontalAlignment(old->horizontalAlignment());
    label->setVerticalAlignment(old->verticalAlignment());
  }
  glow(label.get());
  Node* parent = old->parent();
  Label* raw = adopt(std::move(label), parent);
  old->removeAllChildren(true);
  // This may destroy the old label, so everything needed from it, its parent included, is read
  // beforehand.
  old->removeFromParent(true);
  return raw;
}

// Changes the text in place, so pointers to the label stay good. The shadow takes the font and
// size too, because a caller may have just changed them on the label, and is placed again because
// the new text has another size. A label without a shadow just gets the text.
void changeStrokeLabel(Label* label, const std::string& text) {
  label->setString(text);
  auto* shadow = label->childByTag<Label>(TAG_LABEL_SHADOW);
  if (!shadow) return;
  shadow->setFontName(label->fontName());
  shadow->setFontSize(label->fontSize());
  shadow->setString(text);
  placeShadow(label, shadow);
}

void changeStrokeButtonLabel(MenuItem* button, const std::string& text) {
  if (auto* caption = button->childByTag<Label>(TAG_BUTTON_LABEL)) changeStrokeLabel(caption, text);
}

void changeStrokeButtonLabel(MenuItem* button, const std::string& text, const std::string& font) {
  auto* caption = button->childByTag<Label>(TAG_BUTTON_LABEL);
  if (!caption) return;
  // The font goes first, so that changeStrokeLabel copies it to the shadow and measures the
  // caption with it.
  caption->setFontName(font);
  changeStrokeLabel(caption, text);
}

// Cuts one frame out of the file's texture and shows it in all three states, so afterwards neither
// a press nor disabling changes the picture. Each state gets its own sprite, as a node has one
// place in the tree, while the frame is shared.
void changeButtonImage(MenuItemSprite* button, const std::string& file, Rect rect) {
  auto texture = Director::instance().textureCache().addImage(file);
  auto frame = SpriteFrame::create(texture, rect);
  button->setNormalImage(Sprite::createWithSpriteFrame(frame));
  button->setSelectedImage(Sprite::createWithSpriteFrame(frame));
  button->setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

// A stand-in that draws as the sprite does, so that the halo's draws leave the sprite itself as
// it was (a label's blending follows its texture until it is set, and could not be given back).
std::shared_ptr<Sprite> strokeStamp(Sprite* sprite) {
  // Text is rebuilt from its string and font, with its box and alignment if it has one, so that
  // lines wrap as in the source; other sprites are copied from their texture and area, with their
  // flips.
  if (auto* label = dynamic_cast<Label*>(sprite)) {
    std::shared_ptr<Label> copy;
    if (label->dimensions().width != 0 || label->dimensions().height != 0) {
      copy =
          Label::create(label->string(), label->fontName(), label->fontSize(), label->dimensions(),
                        label->horizontalAlignment(), label->verticalAlignment());
    } else {
      copy = Label::create(label->string(), label->fontName(), label->fontSize());
    }
    return copy;
  }
  auto copy = Sprite::createWithTexture(sprite->texture(), sprite->textureRect());
  copy->setFlippedX(sprite->isFlippedX());
  copy->setFlippedY(sprite->isFlippedY());
  return copy;
}

Node* createStroke(Sprite* sprite, float radius, Color3B color, std::uint8_t opacity) {
  Size size = sprite->contentSize();
  // The radius is added on both sides, so that a stamp moved outwards is not cut off: a sprite of
  // 100 by 20 with a radius of 3 gets a texture of 106 by 26.
  auto halo = RenderTexture::create(static_cast<int>(size.width + 2 * radius),
                                    static_cast<int>(size.height + 2 * radius));
  auto stamp = strokeStamp(sprite);
  stamp->setColor(color);
  stamp->setOpacity(opacity);
  stamp->setBlendFunc(blend::kAdditive);
  Vec2 anchor = sprite->anchorPoint();
  stamp->setAnchorPoint(anchor);
  // The stamp keeps the sprite's anchor, so the point it turns about depends on it: for that
  // example (53, 13) with a centred anchor and (3, 3) with one at the lower left. Both put the
  // picture in the same place.
  Vec2 centre(size.width * anchor.x + radius, size.height * anchor.y + radius);
  halo->begin();
  for (int i = 0; i < kHaloSteps; ++i) {
    float angle = i * kHaloStepDegrees * kRadiansPerDegree;
    // Step 0 moves the stamp up by the radius and step 6, at 90 degrees, moves it right by the
    // radius, and so on clockwise round the turn.
    stamp->setPosition(centre.x + std::sin(angle) * radius, centre.y + std::cos(angle) * radius);
    halo->drawNode(*stamp);
  }
  halo->end();
  halo->texture()->setAntiAlias(true);
  // Two dozen additive draws saturate wherever they overlap: shown by its coverage the halo
  // stays a ring behind the glyphs instead of a blot over them.
  halo->sprite().setBlendFunc(blend::kAlpha);
  halo->setOpacity(kHaloShownOpacity);
  // The halo's middle goes on the sprite's middle, so the extra radius stands out equally on all
  // sides. As a child it moves and scales with the sprite.
  halo->setPosition(size.width / 2, size.height / 2);
  return adopt(std::move(halo), sprite, -1, kGlowTag);
}

// Draws the node once into a texture the size of its content and returns a sprite of it. The
// picture is still: later changes to the node do not reach it, and the caller has to add the
// sprite to a parent.
std::shared_ptr<Sprite> createRenderView(Node* node) {
  Size size = node->contentSize();
  auto target = RenderTexture::create(size.width, size.height);
  target->render(*node);
  // Render textures hold their pictures upright, so no flip is needed here.
  return Sprite::createWithTexture(target->texture());
}

// Sets the flag on the node and its whole subtree, so that fading the top node fades everything
// under it. Children added afterwards are not covered, so call it once the tree is complete.
void cascadeOpacityThrough(Node* node) {
  node->setCascadesOpacity(true);
  for (const auto& child : node->children()) cascadeOpacityThrough(child.get());
}

}  // namespace vantorra

namespace vantorra {

// The indexes listed here get the script font; 0, 2, 3 and any unknown index get the label font. A
// language added later that needs the script font has to be listed here.
bool usesScriptFont(int language) {
  return language == 1 || language == 4 || language == 5 || language == 6 || language == 7;
}

const char* fontForLanguage(int language) {
  return usesScriptFont(language) ? kScriptFont : kLabelFont;
}

}  // namespace vantorra
