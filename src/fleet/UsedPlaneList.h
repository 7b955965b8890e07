#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/state/Records.h"
#include "core/ui/CVTLayer.h"
#include "core/ui/MessageCloseTarget.h"

namespace vantorra {

class Label;
class MenuItemSprite;
class RecycledList;
class UsedPlaneDetail;

// The aircraft that the channel's airlines offer on the used market, as the server lists them.
// A tapped row opens its particulars with a Buy button over the list; the player's own offers
// are listed too, but cannot be bought.
class UsedPlaneList : public CVTLayer, public MessageCloseTarget {
 public:
  static constexpr int kTouchPriority = -151;
  static constexpr int kMenuPriority = -152;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kRowHeight = 52;
  static constexpr int kColumnCount = 6;
  static constexpr int kPool = 11;

  static std::shared_ptr<UsedPlaneList> create() { return createScreen<UsedPlaneList>(); }
  bool init() override;

  void requestUsedPlaneData();
  void responseFromServer(const std::string& reply) override;
  // Fills every row node from the offers.
  void updateScrollList();
  // A tapped row (any number: only an offer's row opens the detail).
  void selectRow(int row);

  void loadUsedPlaneDetailVC();
  // 1 fades the detail in; 0 fades it out and removes it.
  void showUsedPlaneDetailVC(int flag);
  // The detail's Back.
  void CloseUsedPlaneDetail();
  // Notice 41 (bought) or alert 44 (too little cash) closed: the detail goes and the list is
  // asked for again.
  void ChangeViewByMessageClose(int messageId) override;

  int offerCount() const { return static_cast<int>(offers.size()); }
  RecycledList* list() const { return list_.get(); }
  UsedPlaneDetail* detail() const { return detail_.get(); }
  // The six labels of the row node that holds data row `row`, or null outside the window.
  Label* rowLabel(int row, int column) const;

  std::vector<UsedPlaneOffer> offers;
  int selectedRow = -1;

  Label* titleLabel = nullptr;
  std::array<Label*, kColumnCount> headerLabels{};
  MenuItemSprite* backButton = nullptr;

 private:
  void createLayout();
  void initScrollList();
  void fillRow(Node& node, int row);

  std::shared_ptr<RecycledList> list_;
  std::shared_ptr<UsedPlaneDetail> detail_;
};

}  // namespace vantorra
