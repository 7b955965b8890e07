#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/CVTLayer.h"
#include "core/ui/MessageCloseTarget.h"
#include "core/ui/RecordHolder.h"
#include "fleet/CabinWizard.h"

namespace vantorra {

class Label;
class Menu;
class MenuItemSprite;
class Node;
class RecycledList;
class SetRenovation;

// The fleet one aircraft a row: every aircraft of one model, or every passenger or cargo aircraft
// of the company on screen. Six header buttons sort it; the sort and the scroll are remembered
// between openings. A row of the own fleet opens the aircraft's detail. The renovation button
// renovates every listed passenger aircraft at or below a chosen satisfaction: all models at once
// with their present cabins, or one model through the cabin wizard.
class PlaneListDetail : public CVTLayer,
                        public RecordHolder,
                        public MessageCloseTarget,
                        public RenovationHost {
 public:
  static constexpr int kTouchPriority = -149;
  static constexpr int kListPriority = -150;
  static constexpr float kRowHeight = 48;
  static constexpr int kPool = 14;
  static constexpr int kSortButtons = 6;
  static constexpr float kOpenDelay = 0.15f;
  static constexpr float kPopupSeconds = 0.2f;
  enum RequestTag : std::int32_t { kRenovateAllTag = 0 };

  PlaneListDetail() : RenovationHost(static_cast<VTLayer&>(*this), kSetClassFade) {}
  static std::shared_ptr<PlaneListDetail> create() { return createScreen<PlaneListDetail>(); }
  bool init() override;

  // Global::listOrder by the key (1 to 6) and the remembered descending flag.
  void getOrder(std::int32_t key);
  void SortItem(Node* sender);
  void changeButtonColor(std::int32_t key);
  void updateScrollList();
  void SaveScrollOffset();
  void callChangeView();
  // Global::currentPlaneIndex := the first listed aircraft.
  void getPlaneIndex();

  // --- the renovation of many aircraft
  void RenovationAll(Node* sender);
  void CloseMessageYes();
  void OkFromSetRenovation();
  void CloseSetRenovation();
  // The price and satisfaction of renovating own aircraft k with its present cabin.
  void calcPlanePriceSatisfaction(int k);
  void responseFromServer(const std::string& reply) override;
  void ChangeViewByMessageClose(int messageId) override;
  // After a download: the rows again over the new table, the scroll kept.
  void findRecordsAgain() override;

  int rowCount = 0;
  int selectedRow = -1;
  std::int32_t renovationPrice = 0;
  float renovationSatisfaction = 0;
  std::int32_t renovationTotal = 0;
  std::shared_ptr<SetRenovation> setRenovation;

  RecycledList* list = nullptr;
  std::array<MenuItemSprite*, kSortButtons> sortButtons{};
  MenuItemSprite* renovationButton = nullptr;

 private:
  void createLayout();
  void fillRow(Node& node, int row);
  void tapRow(int row);
  void updateRenovationButton();
  void askToConfirm(int messageId) override;
  void renovatedAll(const std::string& reply);
  // The own aircraft that a renovation of many takes, in table order.
  std::vector<int> eligiblePlanes() const;

  Menu* menu_ = nullptr;
  // The listed aircraft by display row.
  std::vector<int> rows_;
  bool opening_ = false;
  // The aircraft a renovation of many was sent for, by id.
  std::vector<std::int32_t> renovatedIds_;
};

}  // namespace vantorra
