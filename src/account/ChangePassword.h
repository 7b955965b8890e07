/*
 * Declares the password panel on top of AccountFormPanel, which supplies the two boxes and the OK
 * button; this class adds the length limits, the single request and the handling of its answer.
 */
#pragma once

#include <memory>
#include <string>

#include "account/AccountFormPanel.h"

namespace vantorra {

// A new login password, typed twice.
class ChangePassword : public AccountFormPanel {
 public:
  static constexpr int kMaxPassword = 12;
  static constexpr std::size_t kMinPassword = 6;
  // One request tag is enough, as the panel sends one kind of request.
  static constexpr int kChangeTag = 0;

  static std::shared_ptr<ChangePassword> create() { return createScreen<ChangePassword>(); }
  ChangePassword() : AccountFormPanel(Role::kPassword) {}
  bool init() override;

  void Register() override;
  void Back() override;
  void responseFromServer(const std::string& reply) override;

 protected:
  void ended(EditBox& box) override;
};

}  // namespace vantorra
