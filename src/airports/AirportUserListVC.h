#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account/MailSender.h"
#include "account/OutgoingMail.h"
#include "airports/AirportPanel.h"
#include "core/ui/ServerRequester.h"

namespace vantorra {

class RecycledList;
class SendMail;
class Sprite;

// The airlines holding slots at the hub's airport, as the server lists them: company, owner's
// nickname, slots owned and used. A row's view button loads that airline onto the map.
class AirportUserListVC : public AirportPanel, public ServerRequester, public MailSender {
 public:
  static constexpr int kMaxUsers = 100;
  static constexpr float kRowHeight = 52;
  static constexpr int kRowSlots = 10;
  static constexpr int kListPriority = -152;

  struct User {
    std::string nickname;
    std::string company;
    std::int32_t ownedSlots = 0;
    std::int32_t usedSlots = 0;
  };
  struct RowSlot {
    Sprite* band = nullptr;
    std::array<Label*, 4> labels{};
    Sprite* viewButton = nullptr;
    Sprite* mailButton = nullptr;
  };

  static std::shared_ptr<AirportUserListVC> create() { return createScreen<AirportUserListVC>(); }
  AirportUserListVC();
  bool init() override;

  void requestCompanyData();
  void viewRoute(int row);
  void sendMail(int row);
  void CloseMessageYes();
  // --- the compose panel's buttons
  void Send() override;
  void CloseSendMail() override;
  int composeTouchPriority() const override;
  void responseFromServer(const std::string& reply) override;

  int userCount() const { return static_cast<int>(users.size()); }
  const RowSlot& slotOfRow(int row) const;
  RecycledList* list() const { return list_; }
  SendMail* sendMailPanel() const { return sendMailPanel_.get(); }
  std::vector<User> users;

 private:
  void createLayout();
  std::shared_ptr<Node> makeRow(int slot);
  void fill(int row);
  void tapped(int row, Vec2 point);

  RecycledList* list_ = nullptr;
  std::array<RowSlot, kRowSlots> slots_{};
  std::shared_ptr<SendMail> sendMailPanel_;
  OutgoingMail mailContent_;  // the mail in flight, as sent
};

}  // namespace vantorra
