#pragma once

#include <memory>
#include <string>

#include "core/ui/CVTLayer.h"
#include "core/ui/PrivateMessageOwner.h"

namespace vantorra {

class Label;
class Menu;

// The players counted in a channel: a decimal number, shown only when it is not 0.
bool showsPlayerCount(const std::string& reply);

// The channel panel of the setting menu: the channel the player is in and how many play there,
// and the withdrawal from it, confirmed and then asked for the password before anything is sent.
class ChannelInfo : public CVTLayer, public PrivateMessageOwner {
 public:
  static constexpr int kTouchPriority = -167;
  static constexpr int kControlPriority = -168;
  static constexpr int kCountTag = 0;
  static constexpr int kWithdrawTag = 1;

  static std::shared_ptr<ChannelInfo> create() { return createScreen<ChannelInfo>(); }
  ChannelInfo() : PrivateMessageOwner(Role::kChannel) {}
  bool init() override;

  void requestChannelInfo();
  // The Withdraw button.
  void WithDraw();
  void CloseMessageYes() override;
  void responseFromServer(const std::string& reply) override;

  Label* usersValue() const { return usersValue_; }

 private:
  void createLayout();
  void WithDrawChannel(const std::string& password);
  void withdrawn(const std::string& reply);

  Label* usersValue_ = nullptr;
  Menu* menu_ = nullptr;
};

}  // namespace vantorra
