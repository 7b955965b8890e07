#pragma once

#include <memory>
#include <string>

#include "account/AccountFormPanel.h"

namespace vantorra {

// The nickname and the company name changed together for credits, once the server has found
// both free: the nickname is checked, then the name, then both are changed, each request sent
// from the answer to the one before.
class ChangeNickName : public AccountFormPanel {
 public:
  static constexpr int kMaxNickname = 11;
  static constexpr int kMaxCompanyName = 15;
  static constexpr std::size_t kMinNicknameBytes = 3;
  static constexpr int kRenameCredits = 5;
  static constexpr int kNicknameCheckTag = 0;
  static constexpr int kNameCheckTag = 1;
  static constexpr int kChangeTag = 2;

  static std::shared_ptr<ChangeNickName> create() { return createScreen<ChangeNickName>(); }
  ChangeNickName() : AccountFormPanel(Role::kNickname) {}
  bool init() override;

  void Register() override;
  void Back() override;
  void responseFromServer(const std::string& reply) override;

 protected:
  void ended(EditBox& box) override;

 private:
  void updateOk();
  void changed();
};

}  // namespace vantorra
