#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "account/MailSender.h"
#include "account/OutgoingMail.h"
#include "core/ui/CVTLayer.h"
#include "core/ui/MessageCloseTarget.h"

namespace vantorra {

class Label;
class Menu;
class MenuItemSprite;
class RecycledList;
class SendMail;
class Sprite;

// The airlines flying a city pair in one class: each one's aircraft, weekly flights, fares,
// satisfaction, occupancy, traffic, profit and alliance. Over the route detail the own route
// stands first (unless it still waits for a code share); over the first step of opening a route
// the list that step loaded is shown, and an airline of the own alliance flying the pair can be
// asked for a code share. A row's buttons load that airline onto the map or write to its owner.
class ViewCompetitor : public CVTLayer, public MailSender, public MessageCloseTarget {
 public:
  static constexpr int kTouchPriority = -151;
  static constexpr int kListPriority = -152;
  static constexpr int kRowSlots = 9;
  static constexpr float kRowHeight = 52;
  enum RequestTag : int { kListTag = 0, kMailTag = 3, kCodeShareTag = 4 };
  static constexpr const char* kListPath = "RU_Dodove/route/get_competitor_4.php";
  static constexpr const char* kCodeSharePath = "RU_Dodove/alliance/request_code_share.php";

  // A row's nodes: texts, the code-share mark and alliance logo, and the three buttons (held by
  // pointer: the row tags of the list would collide with the menu's).
  enum Text : int {
    kName,
    kPlane,
    kSchedule,
    kFares,
    kSatisfaction,
    kOccupancy,
    kTraffic,
    kProfit,
    kTextCount
  };
  enum Button : int { kView, kMail, kCodeShare, kButtonCount };
  struct RowSlot {
    Sprite* stripe = nullptr;
    std::array<Label*, kTextCount> texts{};
    Sprite* shareIcon = nullptr;
    Sprite* logo = nullptr;
    std::array<Sprite*, kButtonCount> buttons{};
  };

  static std::shared_ptr<ViewCompetitor> create() { return createScreen<ViewCompetitor>(); }
  bool init() override;

  void requestCompetitorData();
  void responseFromServer(const std::string& reply) override;
  void updateScrollList();

  // --- the buttons
  void Fare();
  void viewRoute(int row);
  void sendMail(int row);
  void codeShare(int row);
  void CloseViewCompetitor();
  void CloseMessageYes();
  void ChangeViewByMessageClose(int messageId) override;

  // --- the compose panel's buttons
  void Send() override;
  void CloseSendMail() override;
  int composeTouchPriority() const override;

  // --- what the tests read
  const RowSlot& slotOfRow(int row) const;
  RecycledList* list() const { return list_; }
  SendMail* composePanel() const { return composePanel_.get(); }
  Label* shareCaption() const { return shareCaption_; }
  int fareMode() const { return fareMode_; }
  int partnerRouteCount() const { return partnerRouteCount_; }
  // The row of the own route: 0 over the route detail, -1 when the list has none.
  int ownRow() const { return ownRow_; }

 private:
  void createLayout();
  std::shared_ptr<Node> makeRow(int slot);
  void fill(int row);
  void tapped(int row, Vec2 point);
  void listLoaded(const std::string& reply);
  void mailSent(const std::string& reply);
  void codeShareSent(const std::string& reply);
  // The list refilled from the table and scrolled to its top.
  void showTable();
  bool overWizard() const;
  void confirm(int messageId);

  RecycledList* list_ = nullptr;
  std::array<RowSlot, kRowSlots> slots_{};
  Label* shareCaption_ = nullptr;
  std::string font_;
  int fareMode_ = 0;
  int partnerRouteCount_ = 0;
  int ownRow_ = -1;
  int codeShareRow_ = -1;
  // The pair and class the list was asked for, which the code share names.
  std::array<std::int32_t, 2> cities_{};
  std::int32_t classify_ = 0;
  std::shared_ptr<SendMail> composePanel_;
  OutgoingMail lastSent_;
};

}  // namespace vantorra
