#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/TextInputClient.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace vantorra {

class EditBox;
class Label;

// What an edit box tells its owner. Any of them may be left empty.
struct EditBoxDelegate {
  std::function<void(EditBox&)> editingDidBegin;
  // The user changed the text (typing, deleting, pasting, a committed composition).
  std::function<void(EditBox&, const std::string& text)> textChanged;
  std::function<void(EditBox&)> editingDidEnd;
  // The return key; editing has already ended when this runs, so it may start another box.
  std::function<void(EditBox&)> returned;
};

// A one-line text field: a background, the text, a placeholder while the text is empty and a
// blinking caret. A tap starts editing (the box takes the keyboard); a tap anywhere else, the
// return key or Escape ends it. Text wider than the box scrolls to keep the caret in view.
class EditBox : public Node, public TextInputClient {
 public:
  enum class InputFlag {
    kPlain,
    kPassword,     // shown as one bullet per character; the text itself stays as typed
    kSensitive,    // no suggestions: a hint for on-screen keyboards
    kAllCapitals,  // every letter typed becomes a capital
  };
  static constexpr int kDefaultTouchPriority = -128;

  EditBox();
  ~EditBox() override;
  // The background may be any node: a plain sprite is stretched to the box, any other node (a
  // nine-slice sprite, a colour layer) gets the box's size. Null draws no background.
  static std::shared_ptr<EditBox> create(Size size, std::shared_ptr<Node> background);

  // --- text
  // Set by code, the text is kept whole even past the maximum length; the caret goes to its end.
  // The delegate is not told.
  void setText(const std::string& utf8);
  const std::string& text() const { return text_; }
  void setFont(const std::string& fontFile, float size);
  const std::string& fontName() const { return font_; }
  float fontSize() const { return fontSize_; }
  void setFontColor(Color3B color);
  Color3B fontColor() const { return fontColor_; }

  void setPlaceholder(const std::string& utf8);
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholderFont(const std::string& fontFile, float size);
  void setPlaceholderFontColor(Color3B color);

  void setInputFlag(InputFlag flag);
  InputFlag inputFlag() const { return flag_; }
  // At most this many characters (code points) can be typed or pasted; 0 for no limit.
  void setMaxLength(int characters) { maxLength_ = characters > 0 ? characters : 0; }
  int maxLength() const { return maxLength_; }

  // --- state
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  // Set before the box enters the scene or at any time after.
  void setTouchPriority(int priority);
  int touchPriority() const { return priority_; }
  void setDelegate(EditBoxDelegate delegate) { delegate_ = std::move(delegate); }
  void setBackground(std::shared_ptr<Node> background);
  Node* background() const { return background_.get(); }

  // Takes the keyboard, as a tap does; only while enabled and in the running scene.
  void beginEditing();
  bool isEditing() const { return editing_; }
  // Characters before the caret.
  size_t caretIndex() const { return caret_; }
  // The input method's text not yet committed, shown at the caret.
  const std::string& composition() const { return composition_; }
  // What is drawn: the text (masked or not) with the composition inside it.
  Label* textLabel() const { return textLabel_.get(); }
  Label* placeholderLabel() const { return placeholderLabel_.get(); }

  // --- the keyboard, through the director
  void insertText(const std::string& utf8) override;
  void setComposition(const std::string& utf8, int cursor) override;
  void keyPressed(int key) override;
  void endEditing() override;
  bool containsWorldPoint(Vec2 world) const override;

  void setContentSize(Size s) override;
  void onEnter() override;
  void onExit() override;
  void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
             Color3B parentColor) override;

 private:
  void build();
  void registerTouches();
  void unregisterTouches();
  bool touchBegan(Touch& touch);
  void touchEnded(Touch& touch);
  void startEditing(size_t caret);
  void layoutBackground();
  // Inserts at the caret what still fits; answers whether anything went in.
  bool insertAtCaret(std::string clean);
  void eraseAt(size_t index);
  void moveCaret(size_t index);
  void finishEditing(bool byReturn);
  void changed();
  void refresh();
  void restartBlink();
  void updateInputRect();
  std::string displayed(const std::string& part) const;
  size_t room() const;

  std::string text_;
  std::string composition_;
  size_t compositionCursor_ = 0;
  size_t caret_ = 0;
  std::string font_ = "Arial";
  float fontSize_ = 20;
  Color3B fontColor_ = colors::kWhite;
  std::string placeholder_;
  std::string placeholderFont_;
  float placeholderSize_ = 0;  // 0 follows the text's font
  Color3B placeholderColor_{150, 160, 170};
  InputFlag flag_ = InputFlag::kPlain;
  int maxLength_ = 0;
  bool enabled_ = true;
  bool editing_ = false;
  bool caretOn_ = true;
  int priority_ = kDefaultTouchPriority;
  TouchDispatcher::Handle handle_ = 0;
  float scroll_ = 0;
  float lineHeight_ = 0;
  std::vector<float> edges_;
  EditBoxDelegate delegate_;

  std::shared_ptr<Node> background_;
  std::shared_ptr<Node> clip_;
  std::shared_ptr<Label> textLabel_;
  std::shared_ptr<Label> placeholderLabel_;
  std::shared_ptr<Node> caretBar_;
  std::shared_ptr<Node> underline_;
};

}  // namespace vantorra
