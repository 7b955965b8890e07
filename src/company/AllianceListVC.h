#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/ui/CVTLayer.h"
#include "core/ui/RecordHolder.h"

namespace vantorra {

class AllianceMemberVC;
class AllianceStartVC;
class Label;
class Menu;
class MenuItemSprite;
class RecycledList;
class Sprite;

// Every alliance of the channel, downloaded when the screen opens: the launched ones first,
// numbered by their place, then those still recruiting, marked "New". A tapped row opens the
// alliance's members; an eligible player may found a new alliance.
class AllianceListVC : public CVTLayer, public RecordHolder {
 public:
  static constexpr int kTouchPriority = -149;
  static constexpr int kMenuPriority = -150;
  static constexpr int kListPriority = -150;
  static constexpr float kRowHeight = 52;
  static constexpr float kLogoSize = 48;
  static constexpr int kRowSlots = 12;
  static constexpr int kListTag = 0;
  static constexpr int kHelpTopic = 14;
  static constexpr float kOpenMembersDelay = 0.15f;

  enum Column { kRank, kLogo, kName, kMembers, kPassengers, kCargo, kColumns };
  struct RowSlot {
    Sprite* highlight = nullptr;
    Sprite* logoCard = nullptr;
    Sprite* logo = nullptr;
    std::array<Label*, kColumns> labels{};  // null for the logo
  };

  static std::shared_ptr<AllianceListVC> create() { return createScreen<AllianceListVC>(); }
  bool init() override;

  void requestAllianceData();
  void responseFromServer(const std::string& reply) override;
  void updateScrollList();
  void updateScrollListUnit(int slot, int row);
  void findRecordsAgain() override;

  // The found button, and the second-level screens over the list.
  void AllianceStart();
  void loadAllianceStartVC();
  void showAllianceStartVC(int show);
  void loadAllianceMemberVC();
  void showAllianceMemberVC(int show);
  void delayLoadAllianceMemberVC();
  // The member list's and the founding screen's back buttons.
  void CloseAllianceMember();
  void CloseAllianceStart();
  // After the notice of a founded alliance: the founding screen goes and the list comes again.
  void CloseAllianceStartVC();

  void tapRow(int row);

  int rowCount = 0;
  int selectedRow = -1;
  RecycledList* scrollList = nullptr;
  std::array<RowSlot, kRowSlots> slots{};
  MenuItemSprite* foundButton = nullptr;
  Label* foundCaption = nullptr;
  AllianceMemberVC* memberScreen() const { return memberScreen_.get(); }
  AllianceStartVC* startScreen() const { return startScreen_.get(); }

 private:
  void createLayout();
  void initScrollList();
  std::shared_ptr<Node> makeRow(int slot);

  std::shared_ptr<AllianceMemberVC> memberScreen_;
  std::shared_ptr<AllianceStartVC> startScreen_;
  Menu* menu_ = nullptr;
};

// The list's running instance under the hub, or null.
AllianceListVC* runningAllianceList();

}  // namespace vantorra
