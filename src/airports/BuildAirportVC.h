#pragma once

#include <memory>
#include <string>

#include "airports/AirportNameForm.h"
#include "core/ui/CVTLayer.h"

namespace vantorra {

class Label;
class Menu;

// The form in which the player founds an airport on an empty place of a city: its name, code,
// terminal style and backdrop, at the cost the new-airport check told. Twelve hours later it
// opens.
class BuildAirportVC : public CVTLayer {
 public:
  static constexpr int kTouchPriority = -149;
  static constexpr int kControlPriority = -150;
  static constexpr std::int32_t kBuildSeconds = 43200;

  static std::shared_ptr<BuildAirportVC> create() { return createScreen<BuildAirportVC>(); }
  bool init() override;

  void Build();
  void CloseMessageYes();
  void responseFromServer(const std::string& reply) override;

  AirportNameForm form;
  Label* locationLabel = nullptr;
  Label* costLabel = nullptr;
  Label* creditsLabel = nullptr;

 private:
  void createLayout();
  void started();

  Menu* menu_ = nullptr;
};

}  // namespace vantorra
