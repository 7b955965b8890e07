#include "account/InAppVC.h"

#include <fmt/printf.h>
#include <algorithm>

#include "core/protocol/FormBody.h"
#include "core/protocol/Reply.h"
#include "core/protocol/ReplyReader.h"
#include "core/rules/CreditExchange.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/text/Language.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"

namespace vantorra {
namespace {

constexpr char kBalancePath[] = "RU_Dodove/in-app/get_cash_credit_1.php";
constexpr char kExchangePath[] = "RU_Dodove/in-app/exchange_credit.php";
constexpr char kBalanceOk[] = "get_cash_credit_ok";
constexpr std::size_t kBalanceFigures = 6;
constexpr std::int32_t kMost = 2'000'000'000;

// The panel, centred; its bands and cards are drawn for these places.
constexpr Vec2 kPanelAt{568, 330};
constexpr Vec2 kTitleAt{568, 522};
constexpr Vec2 kExchangeableAt{568, 452};
constexpr Vec2 kPerTurnAt{568, 408};
constexpr Vec2 kRateCaptionAt{556, 340};
constexpr Vec2 kRateAt{572, 340};
constexpr float kStepperY = 262;
constexpr Vec2 kMinusAt{404, kStepperY};
constexpr Vec2 kAmountAt{568, kStepperY};
constexpr Vec2 kPlusAt{732, kStepperY};
constexpr Vec2 kYieldAt{568, 200};
constexpr Vec2 kExchangeAt{568, 128};
constexpr Vec2 kBackAt{60, 52};
constexpr float kTitleSize = 34;
constexpr float kJapaneseTitleSize = 22;
constexpr float kLineSize = 26;
constexpr float kFigureSize = 32;
constexpr float kButtonSize = 30;
constexpr Color3B kFigureColor{255, 194, 61};
constexpr Color3B kGainColor{76, 217, 138};

}  // namespace

std::optional<CreditBalance> readCreditBalance(std::string_view reply) {
  std::vector<std::string_view> tokens = splitReply(reply);
  if (tokens.size() < kBalanceFigures + 1 || tokens.back() != kBalanceOk) return std::nullopt;
  ReplyReader read(std::span<const std::string_view>(tokens).first(kBalanceFigures));
  CreditBalance balance;
  balance.cash = read.int64();
  balance.credits = read.int32Within(0, kMost);
  balance.exchangeable = read.int32Within(0, kMost);
  balance.exchangedThisTurn = read.int32Within(0, kMost);
  balance.rate = read.int32Within(0, kMost);
  balance.maxPerTurn = read.int32Within(0, kMost);
  if (!read.ok()) return std::nullopt;
  return balance;
}

bool InAppVC::init() {
  if (!CVTLayer::init()) return false;
  setTag(TAG_SCREEN_1);
  selectedCredits_ = 0;
  createLayout();
  showExchangeBlock(false);
  getCashCredit();
  return true;
}

void InAppVC::onEnter() {
  // Above the mail panel it must come before the panel's own swallowing handler.
  const bool overMail = parent() && parent()->childByTag(TAG_INBOX);
  setModal(overMail ? kOverMailPriority : kTouchPriority);
  CVTLayer::onEnter();
  if (menu_) menu_->setTouchPriority((overMail ? kOverMailPriority : kTouchPriority) - 1);
}

void InAppVC::createLayout() {
  const int language = global->language;
  const std::string font = fontForLanguage(language);
  addImage("Image/InApp/inapp_bg.png", kPanelAt, this);
  addGlowLabel(tr("Exchange Credit"), font, language == kJapanese ? kJapaneseTitleSize : kTitleSize,
               kTitleAt, Vec2(0.5f, 0.5f), this);
  exchangeableLabel_ = addLabel("", font, kLineSize, kExchangeableAt, this);
  perTurnLabel_ = addColorLabel("", font, kLineSize, kPerTurnAt, Vec2(0.5f, 0.5f),
                                Color3B{190, 205, 218}, this);
  // The same words in every language.
  addLabel("1 Credit  =", kLabelFont, kFigureSize, kRateCaptionAt, Vec2(1, 0.5f), this);
  rateLabel_ =
      addColorLabel("", kLabelFont, kFigureSize, kRateAt, Vec2(0, 0.5f), kFigureColor, this);
  amountLabel_ =
      addColorLabel("", kLabelFont, kFigureSize, kAmountAt, Vec2(0.5f, 0.5f), kFigureColor, this);
  yieldLabel_ =
      addColorLabel("", kLabelFont, kFigureSize, kYieldAt, Vec2(0.5f, 0.5f), kGainColor, this);

  menu_ = addMenu(this, kTouchPriority - 1, 1);
  // Faded, and slate for the exchange, while they cannot be used.
  minusButton_ = addMenuItemImage(
      "Image/Button/-_btn.png", "Image/Button/-_btn_dn.png", "Image/Button/-_btn.png",
      [this](Node*) { Down(); }, kMinusAt, menu_);
  plusButton_ = addMenuItemImage(
      "Image/Button/+_btn.png", "Image/Button/+_btn_dn.png", "Image/Button/+_btn.png",
      [this](Node*) { Up(); }, kPlusAt, menu_);
  exchangeButton_ = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png", "Image/Button/gray_btn.png",
      [this](Node*) { Exchange(); }, kExchangeAt, menu_, 1, 1, tr("Exchange"), font,
      kButtonSize - global->fontSizeAdjust);
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->CloseInApp();
      },
      kBackAt, menu_);
}

void InAppVC::showExchangeBlock(bool shown) {
  for (Node* node : {static_cast<Node*>(exchangeableLabel_), static_cast<Node*>(perTurnLabel_),
                     static_cast<Node*>(rateLabel_), static_cast<Node*>(amountLabel_),
                     static_cast<Node*>(yieldLabel_), static_cast<Node*>(plusButton_),
                     static_cast<Node*>(minusButton_), static_cast<Node*>(exchangeButton_)}) {
    node->setVisible(shown);
  }
  if (!shown) {
    for (MenuItemSprite* button : {plusButton_, minusButton_, exchangeButton_})
      button->setEnabled(false);
  }
}

void InAppVC::updateView() {
  showExchangeBlock(true);
  const Global& g = *global;
  exchangeableLabel_->setString(
      fmt::sprintf(tr("Exchangeable Credits : %d"), g.exchangeableCredits - selectedCredits_));
  perTurnLabel_->setString(fmt::sprintf(tr("Max %d Credits per Each Turn"), maxExchangePerTurn_));
  rateLabel_->setString(fmt::sprintf("$%sK", Currency(creditRate_)));
  amountLabel_->setString(fmt::sprintf("%d Credit", selectedCredits_));
  yieldLabel_->setString("$ " + CurrencyL(creditYield(creditRate_, selectedCredits_)));
  const ExchangeControls controls = exchangeControls(selectedCredits_, maxExchangePerTurn_,
                                                     exchangedThisTurn_, g.exchangeableCredits);
  plusButton_->setEnabled(controls.plus);
  minusButton_->setEnabled(controls.minus);
  exchangeButton_->setEnabled(controls.exchange);
}

// --- buttons ------------------------------------------------------------------------------

void InAppVC::Up() {
  PlaySound_plus_minus();
  if (!exchangeControls(selectedCredits_, maxExchangePerTurn_, exchangedThisTurn_,
                        global->exchangeableCredits)
           .plus) {
    return;
  }
  ++selectedCredits_;
  updateView();
}

void InAppVC::Down() {
  PlaySound_plus_minus();
  selectedCredits_ = std::max(0, selectedCredits_ - 1);
  updateView();
}

void InAppVC::Exchange() {
  if (selectedCredits_ <= 0) return;
  requestToServer(kExchangeTag, kExchangePath,
                  FormBody::login(*global).add("credit_use", selectedCredits_));
}

// --- requests -----------------------------------------------------------------------------

void InAppVC::getCashCredit() {
  requestToServer(kBalanceTag, kBalancePath, FormBody::login(*global));
}

void InAppVC::responseFromServer(const std::string& reply) {
  if (requestTag == kBalanceTag) {
    balanceAnswered(reply);
  } else if (requestTag == kExchangeTag) {
    exchangeAnswered(reply);
  }
}

void InAppVC::balanceAnswered(const std::string& reply) {
  std::optional<CreditBalance> balance = readCreditBalance(reply);
  if (!balance) {
    failed("[Please log-out & log-in again.]");
    return;
  }
  Global& g = *global;
  g.cash = balance->cash;
  g.credits = balance->credits;
  g.exchangeableCredits = balance->exchangeable;
  exchangedThisTurn_ = balance->exchangedThisTurn;
  creditRate_ = balance->rate;
  maxExchangePerTurn_ = balance->maxPerTurn;
  // A fresh balance may have lowered the room for what was chosen.
  while (selectedCredits_ > 0 && selectedCredits_ > g.exchangeableCredits) --selectedCredits_;
  updateView();
  if (Hub* hub = runningHub()) hub->updateMoneyView();
}

void InAppVC::exchangeAnswered(const std::string& reply) {
  if (reply != "exchange_ok") {
    failed("[Please log-out & log-in and check your cash and credit.]");
    return;
  }
  Global& g = *global;
  g.credits -= selectedCredits_;
  g.exchangeableCredits -= selectedCredits_;
  g.cash += creditYield(creditRate_, selectedCredits_);
  selectedCredits_ = 0;
  updateView();
  showMessageBox(BOX_NOTICE, MSG_CREDITS_EXCHANGED);
  if (Hub* hub = runningHub()) hub->updateMoneyView();
  getCashCredit();
}

void InAppVC::failed(const char* advice) {
  // A fixed advice in place of the reply, whatever the reply was.
  global->messageExtraText = advice;
  showDelayMessageBox(BOX_ALERT, MSG_COMMUNICATION_ERROR);
}

}  // namespace vantorra
