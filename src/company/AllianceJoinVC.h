#pragma once

#include <memory>
#include <string>

#include "core/ui/CVTLayer.h"
#include "core/ui/MessageCloseTarget.h"

namespace vantorra {

class Label;
class MenuItemSprite;
class Sprite;

// The application to the alliance chosen on the member list (the join fields of Global): its
// logo, name, master and route option, and the price, 10 credits, paid once the master has the
// application.
class AllianceJoinVC : public CVTLayer, public MessageCloseTarget {
 public:
  static constexpr int kTouchPriority = -153;
  static constexpr int kMenuPriority = -154;
  static constexpr int kJoinTag = 0;
  static constexpr char kJoinedOk[] = "join_alliance_ok";

  static std::shared_ptr<AllianceJoinVC> create() { return createScreen<AllianceJoinVC>(); }
  bool init() override;

  void updateView();
  void Join();
  void CloseMessageYes();
  void JoinAlliance();
  void responseFromServer(const std::string& reply) override;
  void ChangeViewByMessageClose(int messageId) override;

  Label* nameLabel = nullptr;
  Label* masterLabel = nullptr;
  Sprite* logo = nullptr;
  // The route option's marks: allowed, not allowed.
  Sprite* optionOn = nullptr;
  Sprite* optionOff = nullptr;
  MenuItemSprite* joinButton = nullptr;

 private:
  void createLayout();
};

}  // namespace vantorra
