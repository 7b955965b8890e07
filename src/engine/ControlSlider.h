#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Control.h"

namespace vantorra {

class Sprite;

// A value between a minimum and a maximum, chosen by dragging the thumb along the track or by
// tapping the track. The progress picture shows the filled part, cut (not stretched) at the
// thumb. The closure runs on every change of the value, also one made by code.
class ControlSlider : public Control {
 public:
  using Callback = std::function<void(ControlSlider* sender)>;

  static std::shared_ptr<ControlSlider> create(const std::string& trackFile,
                                               const std::string& progressFile,
                                               const std::string& thumbFile);
  static std::shared_ptr<ControlSlider> create(std::shared_ptr<Sprite> track,
                                               std::shared_ptr<Sprite> progress,
                                               std::shared_ptr<Sprite> thumb);

  float value() const { return value_; }
  void setValue(float value);
  float minimumValue() const { return minimum_; }
  float maximumValue() const { return maximum_; }
  // Each keeps the range non-empty by moving the other end, and the value inside it.
  void setMinimumValue(float minimum);
  void setMaximumValue(float maximum);
  void setValueChanged(Callback callback) { valueChanged_ = std::move(callback); }

  Sprite* track() const { return track_.get(); }
  Sprite* progress() const { return progress_.get(); }
  Sprite* thumb() const { return thumb_.get(); }
  // Builds the slider from its three pictures (for sliders made without create); missing ones
  // are empty.
  void setSprites(std::shared_ptr<Sprite> track, std::shared_ptr<Sprite> progress,
                  std::shared_ptr<Sprite> thumb);
  // The value at a point of the control's own space (clamped to the range).
  float valueForLocation(Vec2 local) const;

  // The track and half a thumb beyond each of its ends.
  bool isTouchInside(const Touch& touch) const override;
  bool touchBegan(Touch& touch) override;
  void touchMoved(Touch& touch) override;
  void touchEnded(Touch& touch) override;
  void touchCancelled(Touch& touch) override;
  void onExit() override;

 protected:
  void needsLayout() override;

 private:
  std::shared_ptr<Sprite> track_;
  std::shared_ptr<Sprite> progress_;
  std::shared_ptr<Sprite> thumb_;
  Rect progressRect_;  // the whole progress picture within its texture
  float value_ = 0;
  float minimum_ = 0;
  float maximum_ = 1;
  int trackedTouch_ = -1;
  Callback valueChanged_;
};

}  // namespace vantorra
