/*
 * Builds a slider from three picture files, handed on in the order track, progress, thumb, and
 * sets how it takes touches.
 */
#include "core/ui/CustomControlSlider.h"

#include "engine/Sprite.h"

namespace vantorra {

std::shared_ptr<CustomControlSlider> CustomControlSlider::create(const std::string& trackFile,
                                                                 const std::string& progressFile,
                                                                 const std::string& thumbFile,
                                                                 int priority) {
  auto slider = std::make_shared<CustomControlSlider>();
  slider->setSprites(Sprite::create(trackFile), Sprite::create(progressFile),
                     Sprite::create(thumbFile));
  slider->setTouchPriority(priority);
  // With swallowing off, a touch the slider takes is still offered to the handlers after it.
  slider->setSwallowsTouches(false);
  return slider;
}

}  // namespace vantorra
