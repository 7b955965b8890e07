#pragma once

#include <memory>

#include "account/TitlePanel.h"

namespace vantorra {

// The panel over the title on which the player deletes the remembered ID, confirming it with the
// ID's password.
class DeleteID : public TitlePanel {
 public:
  static constexpr int kMaxPasswordLength = 12;

  static std::shared_ptr<DeleteID> create() { return createScreen<DeleteID>(); }
  bool init() override;

  EditBox* deletePasswordBox = nullptr;
};

}  // namespace vantorra
