/*
 * Wraps a label as a menu item, sized to the label and coloured by state. Pressing tints the item
 * itself, while disabling replaces the label's own colour, so that colour is saved and put back
 * later.
 */
#include "engine/MenuItemLabel.h"

#include "engine/Label.h"

namespace vantorra {

std::shared_ptr<MenuItemLabel> MenuItemLabel::create(std::shared_ptr<Label> label,
                                                     Callback callback) {
  auto item = std::make_shared<MenuItemLabel>();
  item->setLabel(std::move(label));
  item->setCallback(std::move(callback));
  return item;
}

void MenuItemLabel::setLabel(std::shared_ptr<Label> label) {
  if (label_) {
    // The outgoing label gets its own colour back, as its owner may go on using it elsewhere.
    if (showingDisabled_) label_->setColor(enabledColor_);
    removeChild(label_.get());
  }
  // Cleared so that updateState() below saves the new label's colour and greys it if the item is
  // disabled.
  showingDisabled_ = false;
  label_ = std::move(label);
  if (label_) {
    if (label_->parent()) label_->removeFromParent(false);
    addChild(label_);
  }
  fitToLabel();
  updateState();
}

void MenuItemLabel::setString(const std::string& text) {
  if (!label_) return;
  label_->setString(text);
  fitToLabel();
}

void MenuItemLabel::fitToLabel() {
  if (!label_) return;
  Size s = label_->contentSize();
  // A 100 by 20 label at scale 0.5 makes the item 50 by 10, with the label centred at (25, 5).
  setContentSize(Size(s.width * label_->scaleX(), s.height * label_->scaleY()));
  label_->setAnchorPoint(Vec2(0.5f, 0.5f));
  label_->setPosition(contentSize().width / 2, contentSize().height / 2);
}

void MenuItemLabel::setDisabledColor(Color3B color) {
  disabledColor_ = color;
  if (showingDisabled_ && label_) label_->setColor(color);
}

void MenuItemLabel::setSelectedTint(Color3B tint) {
  selectedTint_ = tint;
  updateState();
}

void MenuItemLabel::updateState() {
  // The tint is the item's own colour, which reaches the label by cascading.
  setColor(enabled_ && selected_ ? selectedTint_ : colors::kWhite);
  if (!label_) return;
  // The colour is saved just once, on the change to disabled; a second pass would save the grey as
  // the enabled colour.
  if (!enabled_ && !showingDisabled_) {
    enabledColor_ = label_->color();
    label_->setColor(disabledColor_);
    showingDisabled_ = true;
  } else if (enabled_ && showingDisabled_) {
    label_->setColor(enabledColor_);
    showingDisabled_ = false;
  }
}

}  // namespace vantorra
