#pragma once

#include <string>

namespace vantorra {

// Where a notification goes once it is due: the desktop's notification service, or a test's
// record. Called on the main thread; it must not block.
class NotificationSink {
 public:
  virtual ~NotificationSink() = default;
  virtual void show(const std::string& text) = 0;
  // Takes down every notification shown so far.
  virtual void closeAll() = 0;
};

}  // namespace vantorra
