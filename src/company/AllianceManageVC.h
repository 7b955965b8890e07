#pragma once

#include <array>
#include <memory>
#include <string>

#include "account/MailSender.h"
#include "account/OutgoingMail.h"
#include "company/AllianceMailHost.h"
#include "company/AllianceWidgets.h"
#include "core/ui/CVTLayer.h"
#include "core/ui/MessageCloseTarget.h"
#include "core/ui/RecordHolder.h"

namespace vantorra {

class Label;
class MenuItemSprite;
class RecycledList;
class AllianceMailVC;
class SendMail;
class Sprite;
struct AllianceRecord;

// The player's own alliance (or the one applied to): its name, logo, level and route option and
// its members, each with a look at the company and a mail to its owner. Members and applicants
// may withdraw; the master, while alone, may close the alliance and, once in five years, change
// the option. It keeps the alliance's id and finds its row again after a download.
class AllianceManageVC : public CVTLayer,
                         public RecordHolder,
                         public MailSender,
                         public AllianceMailHost,
                         public MessageCloseTarget {
 public:
  static constexpr int kTouchPriority = -149;
  static constexpr int kMenuPriority = -150;
  static constexpr float kRowHeight = 48;
  static constexpr int kRowSlots = 12;
  static constexpr int kSubScreenZ = 1;
  // Request tags.
  static constexpr int kMembersTag = 0;
  static constexpr int kWithdrawTag = 1;
  static constexpr int kMailTag = 3;
  static constexpr int kCloseTag = 4;
  static constexpr int kOptionTag = 6;

  enum Column { kCompany, kNickname, kRank, kValue, kPassengers, kCargo, kColumns };
  struct RowSlot {
    Sprite* masterIcon = nullptr;
    MemberLabels labels{};
    Sprite* viewButton = nullptr;
    Sprite* mailButton = nullptr;
    bool buttonsEnabled = false;
  };

  static std::shared_ptr<AllianceManageVC> create() { return createScreen<AllianceManageVC>(); }
  bool init() override;

  void requestCompanyData();
  void responseFromServer(const std::string& reply) override;
  void updateView();
  void updateNewMailMark();
  void updateScrollList();
  void updateScrollListUnit(int slot, int row);
  void findRecordsAgain() override;

  void Option0();
  void CancelAlliance();
  void viewRoute(int row);
  void sendMail(int row);
  void AllianceMail();
  void CloseAllianceMail() override;
  AllianceMailVC* mailbox() const { return mailbox_.get(); }
  void BackAction();
  void CloseMessageYes();
  void ChangeViewByMessageClose(int messageId) override;
  // The compose panel's buttons.
  void Send() override;
  void CloseSendMail() override;
  int composeTouchPriority() const override;

  void tapRow(int row, Vec2 point);
  const RowSlot& slotOfRow(int row) const;

  int ownAllianceRow = -1;
  bool isMaster = false;
  std::array<std::int32_t, 3> options{};
  RecycledList* scrollList = nullptr;
  std::array<RowSlot, kRowSlots> slots{};
  Label* nameLabel = nullptr;
  Label* levelLabel = nullptr;
  Sprite* logo = nullptr;
  MenuItemSprite* optionBox = nullptr;
  Sprite* optionOn = nullptr;
  Sprite* optionOff = nullptr;
  MenuItemSprite* mailboxButton = nullptr;
  MenuItemSprite* leaveButton = nullptr;
  Sprite* newMailMark = nullptr;
  SendMail* composePanel() const { return composePanel_.get(); }

 private:
  void createLayout();
  void initScrollList();
  std::shared_ptr<Node> makeRow(int slot);
  void showAlliance();
  const AllianceRecord* ownAlliance() const;
  void membersAnswered(const std::string& reply);
  void withdrawn();
  void removeOwnAlliance();

  std::shared_ptr<SendMail> composePanel_;
  OutgoingMail sending_;
  std::shared_ptr<AllianceMailVC> mailbox_;
};

}  // namespace vantorra
