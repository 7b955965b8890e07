#pragma once

#include <memory>

#include "account/TitlePanel.h"

namespace vantorra {

// The panel over the title on which the player asks for a mail to reset the remembered ID's
// password, giving the address to send it to.
class SearchPassword : public TitlePanel {
 public:
  static constexpr int kMaxEmailLength = 31;

  static std::shared_ptr<SearchPassword> create() { return createScreen<SearchPassword>(); }
  bool init() override;

  EditBox* emailBox = nullptr;
};

}  // namespace vantorra
