#pragma once

#include <memory>
#include <string>

#include "host/NotificationSink.h"
#include "host/Worker.h"

namespace vantorra {

// Shows notifications through the desktop's notification service, from a worker so that a slow
// service never holds up a frame. Without a service nothing is shown and nothing is said.
class DesktopNotifier final : public NotificationSink {
 public:
  explicit DesktopNotifier(std::string appName);
  ~DesktopNotifier() override;

  void show(const std::string& text) override;
  void closeAll() override;

 private:
  struct State;
  std::shared_ptr<State> state_;
  std::unique_ptr<Worker> worker_;
};

}  // namespace vantorra
