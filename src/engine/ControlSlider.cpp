/*
 * Turns a touch's horizontal place into a value within a range and shows it with a thumb and a cut
 * fill picture. The touch handlers get a value from valueForLocation and hand it to setValue,
 * which clamps and stores it, lays the parts out and then runs the callback. needsLayout derives
 * thumb place, cut and tints afresh from the stored value, range and flags. One finger is followed
 * at a time through trackedTouch_, where -1 means none.
 */
#include "engine/ControlSlider.h"

#include <algorithm>

#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace vantorra {

namespace {
const Color3B kPressedThumb{190, 190, 190};
// Disabled, every part is dimmed; a see-through thumb would show the cut fill under it.
const Color3B kDisabledTint{120, 120, 120};
}  // namespace

std::shared_ptr<ControlSlider> ControlSlider::create(const std::string& trackFile,
                                                     const std::string& progressFile,
                                                     const std::string& thumbFile) {
  return create(Sprite::create(trackFile), Sprite::create(progressFile), Sprite::create(thumbFile));
}

std::shared_ptr<ControlSlider> ControlSlider::create(std::shared_ptr<Sprite> track,
                                                     std::shared_ptr<Sprite> progress,
                                                     std::shared_ptr<Sprite> thumb) {
  auto slider = std::make_shared<ControlSlider>();
  slider->setSprites(std::move(track), std::move(progress), std::move(thumb));
  return slider;
}

void ControlSlider::setSprites(std::shared_ptr<Sprite> track, std::shared_ptr<Sprite> progress,
                               std::shared_ptr<Sprite> thumb) {
  // The old children leave before the members are overwritten, since these are the pointers they
  // are removed by.
  for (auto* old : {track_.get(), progress_.get(), thumb_.get()}) {
    if (old) removeChild(old);
  }
  track_ = track ? std::move(track) : std::make_shared<Sprite>();
  progress_ = progress ? std::move(progress) : std::make_shared<Sprite>();
  thumb_ = thumb ? std::move(thumb) : std::make_shared<Sprite>();
  // needsLayout overwrites the sprite's own rect with the cut, so the whole one is kept here to
  // cut from.
  progressRect_ = progress_->textureRect();
  Size t = track_->contentSize();
  float height = std::max(t.height, thumb_->contentSize().height);
  setContentSize(Size(t.width, height));
  track_->setAnchorPoint(Vec2(0.5f, 0.5f));
  track_->setPosition(t.width / 2, height / 2);
  progress_->setAnchorPoint(Vec2(0, 0.5f));
  // Anchored at its left edge yet centred on the track: a 180 wide fill on a 200 wide track starts
  // at 10.
  progress_->setPosition((t.width - progressRect_.size.width) / 2, height / 2);
  thumb_->setAnchorPoint(Vec2(0.5f, 0.5f));
  addChild(track_);
  addChild(progress_);
  addChild(thumb_);
  needsLayout();
}

void ControlSlider::setValue(float value) {
  value = std::clamp(value, minimum_, maximum_);
  // An unchanged value stops here, so a callback that sets the same value again does not loop.
  if (value == value_) return;
  value_ = value;
  needsLayout();
  if (valueChanged_) {
    // The callback may drop the last reference to the slider or replace valueChanged_, so both are
    // held until it returns.
    auto keep = self();
    auto callback = valueChanged_;
    callback(this);
  }
}

void ControlSlider::setMinimumValue(float minimum) {
  minimum_ = minimum;
  // With a maximum of 3, a minimum of 5 moves the maximum to 6.
  if (maximum_ <= minimum_) maximum_ = minimum_ + 1;
  setValue(value_);
  // setValue returns early when the value still fits, but its fraction of the new range has
  // changed.
  needsLayout();
}

void ControlSlider::setMaximumValue(float maximum) {
  maximum_ = maximum;
  if (minimum_ >= maximum_) minimum_ = maximum_ - 1;
  setValue(value_);
  needsLayout();
}

float ControlSlider::valueForLocation(Vec2 local) const {
  float width = contentSize().width;
  if (width <= 0) return minimum_;
  // In a range of 0 to 10 on a width of 200, x = 50 gives 0.25 and so 2.5.
  float fraction = std::clamp(local.x / width, 0.0f, 1.0f);
  return minimum_ + fraction * (maximum_ - minimum_);
}

bool ControlSlider::isTouchInside(const Touch& touch) const {
  Size s = contentSize();
  // At either end of the range the thumb's centre sits on the track's edge, so half of it sticks
  // out.
  float reach = thumb_ ? thumb_->contentSize().width / 2 : 0;
  return Rect(-reach, 0, s.width + 2 * reach, s.height).contains(touchLocation(touch)) &&
         isWorldPointUnclipped(touch.location);
}

bool ControlSlider::touchBegan(Touch& touch) {
  if (trackedTouch_ >= 0 || !canTake(touch)) return false;
  trackedTouch_ = touch.id;
  setSelected(true);
  setValue(valueForLocation(touchLocation(touch)));
  return true;
}

void ControlSlider::touchMoved(Touch& touch) {
  if (touch.id != trackedTouch_) return;
  setValue(valueForLocation(touchLocation(touch)));
}

void ControlSlider::touchEnded(Touch& touch) {
  if (touch.id != trackedTouch_) return;
  // The finger is let go before the last setValue, so its callback finds the slider released.
  trackedTouch_ = -1;
  setSelected(false);
  setValue(valueForLocation(touchLocation(touch)));
}

void ControlSlider::touchCancelled(Touch& touch) {
  // A cancelled drag keeps the value it had reached.
  if (touch.id != trackedTouch_) return;
  trackedTouch_ = -1;
  setSelected(false);
}

void ControlSlider::onExit() {
  // A finger id left over from an interrupted drag would make touchBegan refuse every later touch.
  trackedTouch_ = -1;
  setSelected(false);
  Control::onExit();
}

void ControlSlider::needsLayout() {
  if (!thumb_) return;
  Size s = contentSize();
  float fraction = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
  float x = fraction * s.width;
  thumb_->setPosition(x, s.height / 2);
  // The progress picture ends under the thumb's centre.
  float left = progress_->position().x;
  // With the fill starting at 10 and 180 wide, a thumb at 100 shows 90 of it; a thumb at 4 shows
  // none.
  float shown = std::clamp(x - left, 0.0f, progressRect_.size.width);
  Rect cut = progressRect_;
  cut.size.width = shown;
  progress_->setTextureRect(cut);
  progress_->setVisible(shown > 0);
  Color3B tint = enabled_ ? colors::kWhite : kDisabledTint;
  track_->setColor(tint);
  progress_->setColor(tint);
  thumb_->setColor(enabled_ && selected_ ? kPressedThumb : tint);
}

}  // namespace vantorra
