/*
 * Implements a one-line text field. text_ holds the committed UTF-8 and composition_ what the
 * input method is still composing; caret_ counts code points, not bytes, and is converted by
 * byteOffset() wherever text_ is cut. Touches, keys and the input method change this state, and
 * refresh() then derives the label, scroll, caret and underline from it. startEditing() makes the
 * box the director's text input client and endEditing() gives that up. Both, like changed(),
 * finish their own work before they call the delegate, which may change the box again.
 */
#include "engine/EditBox.h"

#include <SDL.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <typeinfo>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/TextInputClient.h"

namespace vantorra {

namespace {

// The text starts this far inside the box; what lies nearer the edges than kClipMargin is cut.
constexpr float kInset = 8;
constexpr float kClipMargin = 3;
constexpr float kCaretWidth = 2;
constexpr float kUnderlineHeight = 2;
// Time between toggles, so a full blink takes one second.
constexpr float kBlinkSeconds = 0.5f;
constexpr uint8_t kDisabledOpacity = 110;
const std::string kBullet = "\xE2\x80\xA2";
const std::string kReplacement = "\xEF\xBF\xBD";
const std::string kBlinkTimer = "caret";

// One code point of well-formed UTF-8; `length` 0 marks a malformed sequence.
struct Decoded {
  char32_t codePoint = 0;
  size_t length = 0;
};

// The index must be inside `s`. The first byte gives the length and the top bits, and each further
// byte adds six: C3 A9 gives 3, then 3 * 64 + 41 = 233, which is U+00E9.
Decoded decodeAt(std::string_view s, size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return {c, 1};
  size_t n = 0;
  char32_t cp = 0, least = 0;
  if ((c & 0xE0) == 0xC0) {
    n = 2, cp = c & 0x1F, least = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3, cp = c & 0x0F, least = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4, cp = c & 0x07, least = 0x10000;
  } else {
    return {};
  }
  // Checked before the loop so that a sequence cut off by the end of the text isn't read past it.
  if (i + n > s.size()) return {};
  for (size_t k = 1; k < n; ++k) {
    auto d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) return {};
    cp = (cp << 6) | (d & 0x3F);
  }
  // `least` turns away values written in more bytes than they need, such as C0 80 for zero;
  // surrogates and values past the Unicode range are refused too.
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
  return {cp, n};
}

// Line breaks and other control characters have no place in a one-line field.
bool isControl(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

// Typed or pasted text: malformed bytes and control characters are dropped.
std::string cleanInput(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    Decoded d = decodeAt(s, i);
    // Skips one byte only, so a good character right after a bad byte is still found. Adding the
    // length of 0 would loop forever.
    if (d.length == 0) {
      ++i;
      continue;
    }
    if (!isControl(d.codePoint)) out.append(s.substr(i, d.length));
    i += d.length;
  }
  return out;
}

// Text from code is kept whole: a malformed byte becomes a replacement character (only a zero
// byte, which no label can show, is dropped).
std::string cleanSet(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    Decoded d = decodeAt(s, i);
    if (d.length == 0) {
      // One for each bad byte: a three-byte character cut off after two bytes becomes two
      // replacements. The result is well formed, which the code point helpers below count on.
      out += kReplacement;
      ++i;
      continue;
    }
    if (d.codePoint != 0) out.append(s.substr(i, d.length));
    i += d.length;
  }
  return out;
}

// Of well-formed text.
size_t countCodePoints(std::string_view s) {
  // Each code point has exactly one byte that isn't a continuation byte, so those are counted.
  return static_cast<size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A count past the end gives the size of the text. For a one-byte letter followed by a two-byte
// one, 1 gives 1, 2 gives 3 and so does 9.
size_t byteOffset(std::string_view s, size_t codePoints) {
  size_t i = 0;
  for (size_t n = 0; n < codePoints && i < s.size(); ++n) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

std::string firstCodePoints(std::string_view s, size_t n) {
  return std::string(s.substr(0, byteOffset(s, n)));
}

std::string upperCase(const std::string& s) {
  // The result is a new allocation that must go back through g_free(). It can hold more characters
  // than the input, as the German sharp s becomes SS.
  gchar* up = g_utf8_strup(s.data(), static_cast<gssize>(s.size()));
  std::string out(up);
  g_free(up);
  return out;
}

// Cuts its children to a rectangle of its own space.
class ClipArea : public Node {
 public:
  bool clipsChildren() const override { return true; }
  Rect clippingRect() const override { return rect; }
  Rect rect;
};

// A filled rectangle of its content size: the caret, the composition's underline.
class Bar : public Node {
 public:
  void draw(Renderer& renderer, const AffineTransform& t, uint8_t opacity, Color3B color) override {
    Size s = contentSize();
    renderer.drawSolidPolygon({t.apply(Vec2(0, 0)), t.apply(Vec2(s.width, 0)),
                               t.apply(Vec2(s.width, s.height)), t.apply(Vec2(0, s.height))},
                              Color4B{color.r, color.g, color.b, opacity});
  }
};

}  // namespace

EditBox::EditBox() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  // A parent's fade reaches the text and the background.
  setCascadesOpacity(true);
  // The setters and refresh() use the child nodes without checking them, so they must exist from
  // the start.
  build();
}

EditBox::~EditBox() {
  if (editing_ && Director::instance().textInputClient() == this) {
    // Cleared first so that an endEditing() call during the hand-over returns at once instead of
    // working on a box being destroyed.
    editing_ = false;
    Director::instance().setTextInputClient(nullptr);
  }
}

std::shared_ptr<EditBox> EditBox::create(Size size, std::shared_ptr<Node> background) {
  auto box = std::make_shared<EditBox>();
  box->setBackground(std::move(background));
  // Comes last, so the background is already there to be fitted to the size.
  box->setContentSize(size);
  return box;
}

void EditBox::build() {
  auto clip = std::make_shared<ClipArea>();
  clip->setCascadesOpacity(true);
  clip_ = clip;
  addChild(clip_, 0);
  placeholderLabel_ = Label::create("", font_, fontSize_);
  placeholderLabel_->setAnchorPoint(Vec2(0, 0.5f));
  placeholderLabel_->setColor(placeholderColor_);
  clip_->addChild(placeholderLabel_);
  textLabel_ = Label::create("", font_, fontSize_);
  textLabel_->setAnchorPoint(Vec2(0, 0.5f));
  textLabel_->setColor(fontColor_);
  clip_->addChild(textLabel_);
  underline_ = std::make_shared<Bar>();
  clip_->addChild(underline_);
  caretBar_ = std::make_shared<Bar>();
  caretBar_->setAnchorPoint(Vec2(0.5f, 0.5f));
  clip_->addChild(caretBar_);
  // Measured on the empty label; the caret's height and the underline's position are worked out
  // from it.
  lineHeight_ = textLabel_->contentSize().height;
}

// --- properties

void EditBox::setText(const std::string& utf8) {
  // maxLength_ isn't applied here, only to typed, pasted and composed text, so text_ may be longer
  // than it. The delegate isn't told either, as this goes to refresh() and not changed().
  text_ = cleanSet(utf8);
  composition_.clear();
  compositionCursor_ = 0;
  caret_ = countCodePoints(text_);
  refresh();
}

void EditBox::setFont(const std::string& fontFile, float size) {
  font_ = fontFile;
  fontSize_ = size;
  textLabel_->setFontName(font_);
  textLabel_->setFontSize(fontSize_);
  textLabel_->setString("");
  lineHeight_ = textLabel_->contentSize().height;
  // Forces refresh() to read the edges again. An empty field's string would match the label's, and
  // the edges of the old font would stay.
  edges_.clear();
  // The placeholder follows the text's font and size until it is given its own.
  if (placeholderFont_.empty()) placeholderLabel_->setFontName(font_);
  if (placeholderSize_ <= 0) placeholderLabel_->setFontSize(fontSize_);
  refresh();
}

void EditBox::setFontColor(Color3B color) {
  fontColor_ = color;
  textLabel_->setColor(color);
  refresh();
}

void EditBox::setPlaceholder(const std::string& utf8) {
  placeholder_ = cleanSet(utf8);
  placeholderLabel_->setString(placeholder_);
  refresh();
}

void EditBox::setPlaceholderFont(const std::string& fontFile, float size) {
  placeholderFont_ = fontFile;
  placeholderSize_ = size;
  placeholderLabel_->setFontName(fontFile);
  placeholderLabel_->setFontSize(size);
  refresh();
}

void EditBox::setPlaceholderFontColor(Color3B color) {
  placeholderColor_ = color;
  placeholderLabel_->setColor(color);
}

void EditBox::setInputFlag(InputFlag flag) {
  flag_ = flag;
  refresh();
}

void EditBox::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!enabled_) endEditing();
}

void EditBox::setTouchPriority(int priority) {
  priority_ = priority;
  // The dispatcher gets the priority at registration, so a live one is replaced; otherwise the new
  // value is used when the box next enters the scene.
  if (handle_) {
    unregisterTouches();
    registerTouches();
  }
}

void EditBox::setBackground(std::shared_ptr<Node> background) {
  if (background_) removeChild(background_.get());
  background_ = std::move(background);
  if (background_) {
    addChild(background_, -1);
    layoutBackground();
  }
}

void EditBox::layoutBackground() {
  if (!background_) return;
  Size box = contentSize();
  Node& bg = *background_;
  // Matches Sprite itself and no class derived from it; those get a new content size instead. A
  // plain sprite is scaled: a 50 x 20 picture in a 200 x 40 box gets scales 4 and 2.
  if (typeid(bg) == typeid(Sprite)) {
    Rect picture = static_cast<Sprite&>(bg).textureRect();
    if (picture.size.width > 0 && picture.size.height > 0) {
      bg.setScale(box.width / picture.size.width, box.height / picture.size.height);
    }
  } else {
    bg.setContentSize(box);
  }
  Vec2 center(box.width / 2, box.height / 2);
  if (bg.ignoresAnchorForPosition()) {
    Size s = bg.contentSize();
    bg.setPosition(center - Vec2(s.width * bg.scaleX(), s.height * bg.scaleY()) / 2);
  } else {
    Size s = bg.contentSize();
    Vec2 a = bg.anchorPoint();
    // Shifts the position by the anchor's distance from the middle, using the scale set above.
    // With a box and background 200 wide, anchor 0 gives 100 - 100 = 0 and anchor 0.5 gives 100.
    bg.setPosition(
        center + Vec2((a.x - 0.5f) * s.width * bg.scaleX(), (a.y - 0.5f) * s.height * bg.scaleY()));
  }
}

void EditBox::setContentSize(Size s) {
  // The base must store the size first, since layoutBackground() and refresh() read it through
  // contentSize().
  Node::setContentSize(s);
  clip_->setContentSize(s);
  // Relies on build() having put a ClipArea into clip_. A box 100 wide shows x from 3 to 97, and
  // one narrower than both margins gets width 0, not a negative one.
  static_cast<ClipArea&>(*clip_).rect =
      Rect(kClipMargin, 0, std::max(0.0f, s.width - 2 * kClipMargin), s.height);
  layoutBackground();
  refresh();
}

// --- life in the scene

void EditBox::onEnter() {
  Node::onEnter();
  registerTouches();
}

void EditBox::onExit() {
  // The director must not keep typing into a box that is gone.
  endEditing();
  unregisterTouches();
  Node::onExit();
}

void EditBox::registerTouches() {
  if (handle_) return;
  // The handlers capture a bare `this`, so the registration must not outlive the box; onExit()
  // removes it.
  handle_ = Director::instance().touchDispatcher().addTargeted(
      this, priority_, true,
      TargetedHandler{
          [this](Touch& t) { return touchBegan(t); },
          nullptr,
          [this](Touch& t) { touchEnded(t); },
          nullptr,
          nullptr,
      });
}

void EditBox::unregisterTouches() {
  if (!handle_) return;
  Director::instance().touchDispatcher().remove(handle_);
  handle_ = 0;
}

bool EditBox::containsWorldPoint(Vec2 world) const {
  if (!isVisibleInTree()) return false;
  Size s = contentSize();
  return Rect(0, 0, s.width, s.height).contains(convertToNodeSpace(world)) &&
         isWorldPointUnclipped(world);
}

bool EditBox::touchBegan(Touch& touch) {
  return enabled_ && !touch.isGesture() && containsWorldPoint(touch.location);
}

void EditBox::touchEnded(Touch& touch) {
  // Tested again at the end, so a finger that slid off the box before lifting does nothing.
  if (!enabled_ || !containsWorldPoint(touch.location)) return;
  // The caret goes to the character edge nearest the tap, as the text is shown now.
  float x = convertToNodeSpace(touch.location).x - textLabel_->position().x;
  size_t nearest = 0;
  // An edge's index is a caret position. With edges 0, 10 and 18, a tap at 12 picks 1. The scan
  // doesn't need ascending edges, and a tie keeps the lower index.
  for (size_t i = 1; i < edges_.size(); ++i) {
    if (std::abs(edges_[i] - x) < std::abs(edges_[nearest] - x)) nearest = i;
  }
  if (!editing_) {
    startEditing(nearest);
  } else if (composition_.empty()) {
    // While composing, edges_ also covers the composition's characters, so the index wouldn't fit
    // text_.
    moveCaret(nearest);
  }
}

// --- editing

void EditBox::beginEditing() {
  // Cut down to the text's length, which puts the caret at the end.
  startEditing(SIZE_MAX);
}

void EditBox::startEditing(size_t caret) {
  if (editing_ || !enabled_ || !isRunning()) return;
  auto keep = self();
  editing_ = true;
  caret_ = std::min(caret, countCodePoints(text_));
  // The box that had the keyboard hears that its editing ended before this one begins.
  Director::instance().setTextInputClient(this);
  // The other box's delegate may run inside that call and end this editing again; the blink must
  // not start then.
  if (!editing_) return;
  restartBlink();
  refresh();
  updateInputRect();
  if (delegate_.editingDidBegin) delegate_.editingDidBegin(*this);
}

void EditBox::endEditing() {
  if (!editing_) return;
  auto keep = self();
  // Cleared before anything is called, so a nested endEditing() does nothing and the delegate
  // hears of the end once. Text still being composed is dropped, not committed.
  editing_ = false;
  composition_.clear();
  compositionCursor_ = 0;
  if (Director::instance().textInputClient() == this) {
    Director::instance().setTextInputClient(nullptr);
  }
  unschedule(kBlinkTimer);
  refresh();
  if (delegate_.editingDidEnd) delegate_.editingDidEnd(*this);
}

void EditBox::finishEditing(bool byReturn) {
  auto keep = self();
  endEditing();
  // Comes after editingDidEnd, and for the return key only, not for escape.
  if (byReturn && delegate_.returned) delegate_.returned(*this);
}

size_t EditBox::room() const {
  if (maxLength_ == 0) return SIZE_MAX;
  size_t used = countCodePoints(text_);
  // Text set from code may exceed the limit, and the unsigned subtraction would wrap. A limit of
  // 10 with 7 used leaves 3.
  return used >= static_cast<size_t>(maxLength_) ? 0 : maxLength_ - used;
}

std::string EditBox::displayed(const std::string& part) const {
  if (flag_ != InputFlag::kPassword) return part;
  std::string bullets;
  // One bullet for each code point keeps the label's edges in step with caret_, so caret and taps
  // work the same for passwords.
  for (size_t i = countCodePoints(part); i > 0; --i) bullets += kBullet;
  return bullets;
}

bool EditBox::insertAtCaret(std::string clean) {
  if (flag_ == InputFlag::kAllCapitals) clean = upperCase(clean);
  // Cut after the change to capitals, because that may lengthen the text and the limit has to hold
  // for what is stored.
  clean = firstCodePoints(clean, room());
  if (clean.empty()) return false;
  text_.insert(byteOffset(text_, caret_), clean);
  caret_ += countCodePoints(clean);
  return true;
}

void EditBox::insertText(const std::string& utf8) {
  if (!editing_) return;
  // A committed composition arrives as text and takes the composition's place.
  bool hadComposition = !composition_.empty();
  composition_.clear();
  compositionCursor_ = 0;
  bool inserted = insertAtCaret(cleanInput(utf8));
  if (inserted) {
    changed();
  } else if (hadComposition) {
    // Nothing was inserted, but the composition still on screen has to disappear.
    refresh();
  }
}

void EditBox::setComposition(const std::string& utf8, int cursor) {
  if (!editing_) return;
  std::string clean = cleanInput(utf8);
  if (flag_ == InputFlag::kAllCapitals) clean = upperCase(clean);
  // What could not be committed is not shown either.
  composition_ = firstCodePoints(clean, room());
  // The cursor counts code points inside the composition: a negative one becomes 0, and one past
  // the end becomes the end.
  compositionCursor_ =
      std::min(static_cast<size_t>(std::max(cursor, 0)), countCodePoints(composition_));
  restartBlink();
  refresh();
  updateInputRect();
}

void EditBox::keyPressed(int key) {
  if (!editing_) return;
  // While composing, the input method owns the editing keys.
  if (!composition_.empty()) return;
  size_t length = countCodePoints(text_);
  switch (key) {
    case keys::kBackspace:
      if (caret_ > 0) {
        // Moved first, because eraseAt() removes the character after the index and refreshes with
        // caret_ as it stands. In "abc" with the caret at 2, it goes to 1 and "ac" is left.
        --caret_;
        eraseAt(caret_);
      }
      break;
    case keys::kDelete:
      if (caret_ < length) eraseAt(caret_);
      break;
    case keys::kLeft:
      if (caret_ > 0) moveCaret(caret_ - 1);
      break;
    case keys::kRight:
      if (caret_ < length) moveCaret(caret_ + 1);
      break;
    case keys::kHome:
      moveCaret(0);
      break;
    case keys::kEnd:
      moveCaret(length);
      break;
    case keys::kReturn:
      finishEditing(true);
      break;
    case keys::kEscape:
      finishEditing(false);
      break;
    case keys::kPaste:
      if (char* clip = SDL_GetClipboardText()) {
        // Copied so that SDL's buffer can be freed before the delegate runs. insertText() drops
        // line breaks, so pasted lines run together.
        std::string pasted(clip);
        SDL_free(clip);
        insertText(pasted);
      }
      break;
    default:
      break;
  }
}

void EditBox::eraseAt(size_t index) {
  // Removes the whole character, whatever its length: index 1 covers bytes 1 and 2 if a two-byte
  // letter follows a one-byte one. At the end of the text the range is empty.
  size_t from = byteOffset(text_, index);
  size_t to = byteOffset(text_, index + 1);
  text_.erase(from, to - from);
  changed();
}

void EditBox::moveCaret(size_t index) {
  caret_ = std::min(index, countCodePoints(text_));
  restartBlink();
  refresh();
}

void EditBox::changed() {
  auto keep = self();
  restartBlink();
  // Done before the delegate is told, so that it finds the box up to date.
  refresh();
  if (delegate_.textChanged) delegate_.textChanged(*this, text_);
}

void EditBox::restartBlink() {
  caretOn_ = true;
  if (!editing_) return;
  schedule(
      kBlinkTimer,
      [this](float) {
        // A blink changes only the bar's visibility and lays out nothing.
        caretOn_ = !caretOn_;
        caretBar_->setVisible(editing_ && caretOn_);
      },
      kBlinkSeconds);
}

// --- drawing

void EditBox::refresh() {
  Size box = contentSize();
  size_t at = byteOffset(text_, caret_);
  std::string before = text_.substr(0, at), after = text_.substr(at);
  // The composition is shown at the caret without being part of text_. With "abcd", the caret at 2
  // and "xy" composed, the label shows "abxycd", and composition cursor 1 puts the caret bar at
  // edge 3.
  std::string shown = displayed(before) + displayed(composition_) + displayed(after);
  // Caret moves alone need no new layout.
  if (edges_.empty() || shown != textLabel_->string()) {
    textLabel_->setString(shown);
    edges_ = textLabel_->characterEdges();
  }
  placeholderLabel_->setVisible(text_.empty() && composition_.empty());
  placeholderLabel_->setPosition(kInset, box.height / 2);

  auto edge = [&](size_t i) { return edges_.empty() ? 0 : edges_[std::min(i, edges_.size() - 1)]; };
  size_t caretAt = caret_ + compositionCursor_;
  float caretX = edge(caretAt);
  float visible = std::max(0.0f, box.width - 2 * kInset);
  // Takes the largest edge instead of the last, so the width doesn't depend on the edges' order.
  float textWidth = edges_.empty() ? 0 : *std::max_element(edges_.begin(), edges_.end());
  if (!editing_) {
    scroll_ = 0;
  } else {
    // Scrolls just far enough to show the caret. In a box 100 wide, 84 is visible; a caret at 120
    // gives scroll 36 and left -28, so the bar stands at 92, the inset's edge.
    if (caretX - scroll_ > visible) scroll_ = caretX - visible;
    if (caretX < scroll_) scroll_ = caretX;
    // No empty room at the right while the text could fill it.
    scroll_ = std::clamp(scroll_, 0.0f, std::max(0.0f, textWidth - visible));
  }
  float left = kInset - scroll_;
  textLabel_->setPosition(left, box.height / 2);

  float caretHeight = std::min(lineHeight_ * 0.8f, std::max(0.0f, box.height - 4));
  caretBar_->setContentSize(Size(kCaretWidth, caretHeight));
  caretBar_->setPosition(std::round(left + caretX), box.height / 2);
  caretBar_->setColor(fontColor_);
  caretBar_->setVisible(editing_ && caretOn_);

  underline_->setVisible(!composition_.empty());
  if (!composition_.empty()) {
    // Either end may be the further right one, hence the absolute width and the smaller start.
    float from = edge(caret_), to = edge(caret_ + countCodePoints(composition_));
    underline_->setContentSize(Size(std::abs(to - from), kUnderlineHeight));
    underline_->setPosition(left + std::min(from, to), box.height / 2 - lineHeight_ / 2 + 1);
    underline_->setColor(fontColor_);
  }
}

void EditBox::updateInputRect() {
  // Tells the input method where its candidate window belongs: under the caret.
  Director& director = Director::instance();
  if (!director.hasRenderer()) return;
  SDL_Window* window = SDL_RenderGetWindow(director.renderer().handle());
  if (!window) return;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  Size design = director.winSize();
  if (design.width <= 0 || design.height <= 0) return;
  // Uses the caret bar's position, so refresh() must have run first. The area reaches from the
  // caret to the box's top right corner.
  Vec2 a = convertToWorldSpace(Vec2(caretBar_->position().x, 0));
  Vec2 b = convertToWorldSpace(Vec2(contentSize().width, contentSize().height));
  float sx = ww / design.width, sy = wh / design.height;
  // Window y runs downwards, so the top is measured from the design's upper edge: with design
  // height 600, window height 1200 and b.y 500, it is (600 - 500) * 2 = 200.
  SDL_Rect r{static_cast<int>(a.x * sx), static_cast<int>((design.height - b.y) * sy),
             std::max(1, static_cast<int>((b.x - a.x) * sx)),
             std::max(1, static_cast<int>((b.y - a.y) * sy))};
  SDL_SetTextInputRect(&r);
}

void EditBox::visit(Renderer& renderer, const AffineTransform& parentTransform,
                    uint8_t parentOpacity, Color3B parentColor) {
  if (!enabled_) {
    // Dims what comes from the parent, so the box's own opacity setting stays as it was: 255
    // becomes 110, and 200 becomes 86.
    parentOpacity = static_cast<uint8_t>(unsigned(parentOpacity) * kDisabledOpacity / 255);
  }
  Node::visit(renderer, parentTransform, parentOpacity, parentColor);
}

}  // namespace vantorra
