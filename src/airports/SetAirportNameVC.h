#pragma once

#include <memory>
#include <string>

#include "airports/AirportNameForm.h"
#include "airports/AirportPanel.h"
#include "core/ui/ServerRequester.h"

namespace vantorra {

// The owner's pop-up to rename an airport: its name, code, terminal style and backdrop, the form
// of a new airport without its cost.
class SetAirportNameVC : public AirportPanel, public ServerRequester {
 public:
  static std::shared_ptr<SetAirportNameVC> create() { return createScreen<SetAirportNameVC>(); }
  SetAirportNameVC();
  bool init() override;

  void SetNewAirportOK();
  void responseFromServer(const std::string& reply) override;

  AirportNameForm form;

 private:
  void createLayout();
};

}  // namespace vantorra
