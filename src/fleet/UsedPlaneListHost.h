#pragma once

namespace vantorra {

// What the used-aircraft market needs of the order hub that opens it (as its child tagged
// TAG_SCREEN_2, the hub itself being the main screen's TAG_SCREEN_1).
class UsedPlaneListHost {
 public:
  virtual ~UsedPlaneListHost() = default;
  // The market's Back: the market faded out.
  virtual void CloseUsedPlane() = 0;
};

}  // namespace vantorra
