#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/MailSender.h"
#include "account/OutgoingMail.h"
#include "core/state/Capacities.h"
#include "core/ui/CVTLayer.h"

namespace vantorra {

class SendMail;

class Label;
class Menu;
class MenuItemSprite;
class Node;
class RecycledList;
class Sprite;
class Texture2D;
struct RankEntry;

// The leader board: one of the channel's three rankings (company value, passengers, cargo), the
// top 100 as downloaded, with each company's place and its change, past top-ten finishes, logo,
// alliance, name, owner, figure, routes and fleet, and the player's own place in a bar below.
// A row's view button shows that company on the map.
class Rank : public CVTLayer, public MailSender {
 public:
  static constexpr int kTouchPriority = -149;
  static constexpr int kMenuPriority = -150;
  static constexpr int kListPriority = -151;
  static constexpr float kRowHeight = 56;
  static constexpr float kLogoSize = 48;
  static constexpr float kRowOffset = 4;
  static constexpr int kRowSlots = 12;
  static constexpr int kColumns = 13;
  static constexpr int kMailTag = 0;
  static constexpr int kComposeZ = 1;
  static constexpr int kUnranked = 30000;

  // The columns of a row, left to right.
  enum Column {
    kPlace,
    kArrow,
    kChange,
    kLogo,
    kStars,
    kCompany,
    kNickname,
    kScore,
    kRoutes,
    kPlanes,
    kAllianceLogo,
    kViewButton,
    kMailButton
  };
  // The nodes of one row slot.
  struct RowSlot {
    std::array<Label*, kColumns> labels{};  // null where the column is a picture
    Sprite* logo = nullptr;
    Sprite* allianceLogo = nullptr;
    Sprite* viewButton = nullptr;
    Sprite* mailButton = nullptr;
    int entry = -1;  // the entry shown, -1 for a blank row
    bool buttonsEnabled = false;
  };

  static std::shared_ptr<Rank> create() { return createScreen<Rank>(); }
  bool init() override;

  void initScrollList();
  void updateView();
  void updateScrollList();
  void updateScrollListUnit(int slot, int row);
  void Value(Node* sender);
  void Passenger(Node* sender);
  void Cargo(Node* sender);
  void viewRoute(int row);
  void sendMail(int row);
  // The compose panel's buttons, the confirmation's Yes and the mail's answer.
  void Send() override;
  void CloseSendMail() override;
  int composeTouchPriority() const override;
  void CloseMessageYes();
  void responseFromServer(const std::string& reply) override;
  SendMail* composePanel() const { return composePanel_.get(); }

  const RowSlot& slotOfRow(int row) const;
  // The entry of the list shown at display row `row`: the one whose row is it, else the first.
  int entryAtRow(int row) const;

  int list = 0;
  RecycledList* scrollList = nullptr;
  std::array<RowSlot, kRowSlots> slots{};
  Sprite* ownRowHighlight = nullptr;
  std::array<Sprite*, 3> medals{};
  std::array<MenuItemSprite*, 3> listButtons{};
  Label* scoreCaption = nullptr;
  Label* myPlace = nullptr;
  Label* myArrow = nullptr;
  Label* myChange = nullptr;
  Label* myCompany = nullptr;
  Label* myScore = nullptr;
  Label* myRoutes = nullptr;
  Label* myPlanes = nullptr;
  Menu* menu = nullptr;

 private:
  std::shared_ptr<SendMail> composePanel_;
  OutgoingMail sending_;
  void createLayout();
  std::shared_ptr<Node> makeRow(int slot);
  void showLogo(Sprite* logo, const RankEntry& entry, const std::string& company);
  void showList(int which);
  void tapped(int row, Vec2 point);
  void placeOverlays();

  // Each list's entry index by display row, worked out when the list is shown.
  std::array<int, kRankingEntries> entryOfRow_{};
  // Custom logos already read from the cache, by company name.
  std::map<std::string, std::shared_ptr<Texture2D>> customLogos_;
};

// The change beside a place: the arrow ("▲" green for a rise, "▼" red for a fall, " " else) and
// the number (the size of the change, " -" for none, "N" for a newcomer).
struct RankChangeText {
  std::string arrow;
  std::string number;
  bool rise = false;
};
RankChangeText rankChangeText(std::int32_t change);
// Past top-ten finishes: "", "★", "★★", then "★3" and on.
std::string rankStarsText(std::int32_t stars);
// The ranked figure: company value in the 64-bit form, passengers and cargo in the 32-bit one.
std::string rankScoreText(int list, std::int64_t score);

}  // namespace vantorra
