#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/ui/CVTLayer.h"
#include "core/ui/PrivateMessageOwner.h"

namespace vantorra {

// The balance as the server holds it.
struct CreditBalance {
  std::int64_t cash = 0;
  std::int32_t credits = 0;
  std::int32_t exchangeable = 0;
  std::int32_t exchangedThisTurn = 0;
  std::int32_t rate = 0;
  std::int32_t maxPerTurn = 0;
};
// The balance reply: six figures (a seventh the exchange does not use may follow) and
// "get_cash_credit_ok" last; nothing when it is otherwise.
std::optional<CreditBalance> readCreditBalance(std::string_view reply);

class Label;
class Menu;
class MenuItemSprite;

// The credit screen: the balance as the server holds it, and the exchange of a few credits at a
// time into cash, within the turn's limit that the server sets. The exchange block stays hidden
// until the first balance has come.
class InAppVC : public CVTLayer, public PrivateMessageOwner {
 public:
  static constexpr int kTouchPriority = -155;
  // Over the mail panel, which takes touches before the usual priority.
  static constexpr int kOverMailPriority = -173;
  static constexpr int kBalanceTag = 0;
  static constexpr int kExchangeTag = 1;

  static std::shared_ptr<InAppVC> create() { return createScreen<InAppVC>(); }
  InAppVC() : PrivateMessageOwner(Role::kCredit) {}
  bool init() override;
  void onEnter() override;

  void getCashCredit();
  // Buttons.
  void Up();
  void Down();
  void Exchange();
  void updateView();

  void responseFromServer(const std::string& reply) override;

  std::int32_t selectedCredits() const { return selectedCredits_; }
  std::int32_t creditRate() const { return creditRate_; }
  std::int32_t exchangedThisTurn() const { return exchangedThisTurn_; }
  std::int32_t maxExchangePerTurn() const { return maxExchangePerTurn_; }
  MenuItemSprite* plusButton() const { return plusButton_; }
  MenuItemSprite* minusButton() const { return minusButton_; }
  MenuItemSprite* exchangeButton() const { return exchangeButton_; }
  Label* exchangeableLabel() const { return exchangeableLabel_; }
  Label* amountLabel() const { return amountLabel_; }
  Label* yieldLabel() const { return yieldLabel_; }

 private:
  void createLayout();
  void showExchangeBlock(bool shown);
  void balanceAnswered(const std::string& reply);
  void exchangeAnswered(const std::string& reply);
  void failed(const char* advice);

  std::int32_t selectedCredits_ = 0;
  std::int32_t creditRate_ = 0;
  std::int32_t exchangedThisTurn_ = 0;
  std::int32_t maxExchangePerTurn_ = 0;

  Menu* menu_ = nullptr;
  Label* exchangeableLabel_ = nullptr;
  Label* perTurnLabel_ = nullptr;
  Label* rateLabel_ = nullptr;
  Label* amountLabel_ = nullptr;
  Label* yieldLabel_ = nullptr;
  MenuItemSprite* plusButton_ = nullptr;
  MenuItemSprite* minusButton_ = nullptr;
  MenuItemSprite* exchangeButton_ = nullptr;
};

}  // namespace vantorra
