#pragma once

#include <memory>

#include "core/ui/CVTLayer.h"
#include "engine/Geometry.h"

namespace vantorra {

class CProgressView;
class GraphView;
class Label;
class Menu;
class MenuItemSprite;
class Node;
class Sprite;

// The fuel purchase over the investment screen: the tanks, their capacity and the fuel stored
// with a fill bar, the average purchase price, the wholesale and world prices with the world
// price's change and history, and the whole megalitres to buy, chosen with minus and plus
// pictures that repeat while held or with the fill-up button. A purchase is confirmed, sent, and
// on the server's yes changes the fuel held, its average price and the cash.
class PurchaseOil : public CVTLayer {
 public:
  static constexpr int kTouchPriority = -151;
  static constexpr int kMenuPriority = -152;
  static constexpr float kFirstRepeat = 0.5f;
  static constexpr float kNextRepeats = 0.05f;
  enum Repeat : int { kNoRepeat = 0, kPlusRepeat = 1, kMinusRepeat = 2 };

  static std::shared_ptr<PurchaseOil> create() { return createScreen<PurchaseOil>(); }
  PurchaseOil();
  bool init() override;
  void onExit() override;

  void updateView();
  void updateGraph();

  void Plus();
  void Minus();
  void PlusRepeat();
  void MinusRepeat();
  void timerFiredBtn(float elapsed);
  void BtnTimerOn();
  void BtnTimerOff();
  void RepeatOff();
  void highlighted();
  void Full(Node* sender);
  void Purchase(Node* sender);
  void CloseMessageYes(Node* sender);
  void responseFromServer(const std::string& reply) override;

  bool touchBegan(Touch& touch) override;
  void touchMoved(Touch& touch) override;
  void touchEnded(Touch& touch) override;
  void touchCancelled(Touch& touch) override;

  std::int32_t tanks = 0;
  std::int32_t amount = 0;
  std::int32_t totalPrice = 0;
  bool minusEnabled = false;
  bool plusEnabled = false;
  bool minusPressed = false;
  bool plusPressed = false;
  int repeatMode = kNoRepeat;
  float repeatInterval = kFirstRepeat;

  Label* tankLabel = nullptr;
  Label* capacityLabel = nullptr;
  Label* storedLabel = nullptr;
  Label* percentLabel = nullptr;
  Label* averagePriceLabel = nullptr;
  Label* wholesaleLabel = nullptr;
  Label* worldPriceLabel = nullptr;
  Label* changeLabel = nullptr;
  Label* amountLabel = nullptr;
  Label* totalLabel = nullptr;
  CProgressView* fillBar = nullptr;
  GraphView* graph = nullptr;
  Sprite* minusPicture = nullptr;
  Sprite* plusPicture = nullptr;
  MenuItemSprite* fullButton = nullptr;
  MenuItemSprite* purchaseButton = nullptr;
  Menu* menu = nullptr;

 private:
  void createLayout();
  bool inside(Sprite* picture, const Touch& touch) const;
  float room() const;
};

// The fill bar: made at the size with its progress, border and colours, placed and added.
CProgressView* addProgress(float progress, int borderWidth, Color3B fill, Color3B border,
                           Color3B background, Node* parent, Size size, Vec2 position);

}  // namespace vantorra
