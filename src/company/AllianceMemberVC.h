#pragma once

#include <array>
#include <memory>
#include <string>

#include "company/AllianceWidgets.h"
#include "core/ui/CVTLayer.h"
#include "core/ui/RecordHolder.h"

namespace vantorra {

class AllianceJoinVC;
class Label;
class MenuItemSprite;
class RecycledList;
class Sprite;

// The members of an alliance tapped in the list, downloaded when the screen opens: the master,
// the other members, then the companies that applied. A player in no alliance may apply with
// Join. It keeps the alliance's id and finds its row again after a download.
class AllianceMemberVC : public CVTLayer, public RecordHolder {
 public:
  static constexpr int kTouchPriority = -151;
  static constexpr int kMenuPriority = -152;
  static constexpr float kRowHeight = 52;
  static constexpr int kRowSlots = 10;
  static constexpr int kMembersTag = 0;

  enum Column { kCompany, kNickname, kRank, kValue, kPassengers, kCargo, kColumns };
  struct RowSlot {
    Sprite* stripe = nullptr;
    Sprite* masterIcon = nullptr;
    MemberLabels labels{};
  };

  static std::shared_ptr<AllianceMemberVC> create() { return createScreen<AllianceMemberVC>(); }
  bool init() override;

  void requestCompanyData();
  void responseFromServer(const std::string& reply) override;
  void updateScrollList();
  void updateScrollListUnit(int slot, int row);
  void findRecordsAgain() override;

  // Join: the application screen, unless the alliance is full.
  void JoinAlliance();
  void loadAllianceJoinVC();
  void showAllianceJoinVC(int show);
  // The application screen's back button, and the close of its notice.
  void CloseAllianceJoin();
  void CloseAllianceJoinVC();

  // The alliance's row in the table, -1 once it has gone.
  int allianceRow = -1;
  RecycledList* scrollList = nullptr;
  std::array<RowSlot, kRowSlots> slots{};
  MenuItemSprite* joinButton = nullptr;
  Label* nameLabel = nullptr;
  Sprite* logo = nullptr;
  AllianceJoinVC* joinScreen() const { return joinScreen_.get(); }

 private:
  void createLayout();
  void initScrollList();
  std::shared_ptr<Node> makeRow(int slot);
  void showAlliance();

  std::shared_ptr<AllianceJoinVC> joinScreen_;
};

}  // namespace vantorra
