#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "account/ChannelList.h"
#include "core/ui/CVTLayer.h"

namespace vantorra {

class FadeCover;
class Label;
class Menu;
class MenuItemSprite;

// The choice of a game world for a player who has none. Every server is asked in turn for its
// channels, which are listed ten to a page; the one the player confirms is joined, and that fixes
// the player's server. Next and the notice of the joined channel lead on to the company.
class SelectChannel : public CVTLayer {
 public:
  static constexpr int kTouchPriority = -150;
  static constexpr int kControlPriority = -151;
  // Request tags.
  static constexpr int kChannelListTag = 100;
  static constexpr int kJoinTag = 101;
  static constexpr int kButtonCount = kChannelsPerPage;

  static std::shared_ptr<SelectChannel> create() { return createScreen<SelectChannel>(); }
  bool init() override;

  // Fills the ten buttons from `page`.
  void updateView();
  // The arrows.
  void LeftPage();
  void RightPage();
  // A channel button: asks whether to join.
  void showChannelInfo(Node* button);
  // Yes of that question.
  void CloseMessageYes();
  void responseFromServer(const std::string& reply) override;

  int channelCount() const { return static_cast<int>(channels.size()); }

  // In arrival order, server by server.
  std::vector<ChannelEntry> channels;
  int serversAsked = 0;
  int page = 0;
  // Entry indices: the last one tapped, and the one joined (-1 before).
  int selectedChannel = -1;
  int joinedChannel = -1;
  std::string selectedChannelNumber;

  // The three labels each channel button carries.
  struct ButtonLabels {
    Label* name = nullptr;
    Label* date = nullptr;
    Label* players = nullptr;
  };

  std::array<MenuItemSprite*, kButtonCount> channelButtons{};
  std::array<ButtonLabels, kButtonCount> channelLabels{};
  MenuItemSprite* leftArrow = nullptr;
  MenuItemSprite* rightArrow = nullptr;
  MenuItemSprite* nextButton = nullptr;
  // Faded by the root scene to bring the screen in and out.
  FadeCover* fadeCover = nullptr;

 protected:
  void requestFailed(const Completion& completion) override;

 private:
  void createLayout();
  MenuItemSprite* addChannelButton(int tag);
  // Points the request address at a server and asks it for its channels.
  void askServer(int server);
  void channelListAnswered(const std::string& reply);
  void joinAnswered(const std::string& reply);
  // Joined: only Next and back stay live.
  void lockChoice();

  Menu* menu_ = nullptr;
};

}  // namespace vantorra
