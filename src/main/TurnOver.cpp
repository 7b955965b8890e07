/*
 * Builds a card over a dark veil, filled once from the global state when the layer is created. The
 * veil is the layer's own opacity and the card is a child node with its own, so appear() and
 * disappear() run two fades side by side. A touch asks the root to close the card, and closing_
 * makes later touches do nothing once disappear() has begun.
 */
#include "main/TurnOver.h"

#include <fmt/printf.h>

#include "core/rules/Calendar.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Root.h"
#include "engine/FadeTo.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "main/Money.h"

namespace vantorra {
namespace {

// Where things stand, in design points.
constexpr Vec2 kBackgroundAt{568, 286};
constexpr Vec2 kTitleAt{568, 240};
constexpr float kTitleSize = 40;
// The caption ends short of where the cash bonus stands when it comes alone, whatever the
// length of its translation.
constexpr Vec2 kBonusRight{476, 164};
constexpr float kBonusWidth = 190;
constexpr float kBonusSize = 36;
constexpr Vec2 kCreditIconAt{580, 164};
constexpr float kCreditIconScale = 0.9f;
constexpr Vec2 kCashIconAt{652, 162};
constexpr Vec2 kCashAt{680, 162};
constexpr float kCashSize = 32;

// The count of turns left is shown over the channel's last ten years.
constexpr int kCountdownTurns = 120;
// The cash bonus is paid in units of ten million dollars.
constexpr int kCashBonusUnit = 10'000;

}  // namespace

// With endTurn 600, turn 600 reads as the end turn, 599 as the last turn, and 480 to 598 count
// down from 120 to 2 turns left. Turn 479 and earlier, and turns past 600, show the plain date.
std::string turnOverTitle(int currentTurn, int endTurn) {
  std::string date = turnDateText(currentTurn);
  if (currentTurn == endTurn) return fmt::sprintf(tr("%s  End Turn"), date);
  if (currentTurn == endTurn - 1) return fmt::sprintf(tr("%s  Last Turn"), date);
  if (currentTurn >= endTurn - kCountdownTurns && currentTurn < endTurn - 1) {
    return fmt::sprintf(tr("%d.%02d - %d Turn left"), turnYear(currentTurn), turnMonth(currentTurn),
                        endTurn - currentTurn);
  }
  return date;
}

bool TurnOver::init() {
  if (!VTLayer::init()) return false;
  // Starts clear; nothing shows until appear() is called.
  setOpacity(0);
  setModal(kTouchPriority);
  createLayout();
  showBonus();
  return true;
}

void TurnOver::createLayout() {
  auto holder = Node::create();
  card = holder.get();
  addChild(holder);
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/turnover_bg.png", kBackgroundAt, card);
  titleLabel = addGlowLabel(turnOverTitle(global->currentTurn, global->endTurn), font,
                            kTitleSize - adjust, kTitleAt, Vec2(0.5f, 0.5f), card);
  bonusLabel =
      addGlowLabel(tr("Bonus :"), font, kBonusSize - adjust, kBonusRight, Vec2(1, 0.5f), card);
  fitLabelWidth(bonusLabel, kBonusWidth);
  creditIcon = addImageScale("Image/Misc/bonus_credit.png", kCreditIconAt, kCreditIconScale,
                             kCreditIconScale, card);
  cashIcon = addImage("Image/Misc/bonus_cash.png", kCashIconAt, card);
  // The amount is in thousands, hence the K: a turnBonusCash of 1 gives 10,000. The label is made
  // even without a bonus, and showBonus() then hides it.
  cashLabel =
      addGlowLabel(fmt::sprintf("%sK", SignCurrencyDollor(global->turnBonusCash * kCashBonusUnit)),
                   kLabelFont, kCashSize - adjust, kCashAt, Vec2(0, 0.5f), card);
  // The fades act on the card node alone, so its labels and icons have to take their opacity from
  // it.
  cascadeOpacityThrough(card);
}

// Only the exact value 1 counts as a bonus; with neither, the caption is hidden as well.
void TurnOver::showBonus() {
  const bool cash = global->turnBonusCash == 1;
  const bool credit = global->turnBonusCredit == 1;
  bonusLabel->setVisible(cash || credit);
  creditIcon->setVisible(credit);
  cashIcon->setVisible(cash);
  cashLabel->setVisible(cash);
  // The icon goes from x 652 to 512 and the amount from 680 to 540, so the gap between them stays
  // the same.
  if (cash && !credit) {
    // Alone, the cash bonus takes the credit bonus's place beside the caption.
    cashIcon->setPosition(kCashIconAt - Vec2(kCashAloneShift, 0));
    cashLabel->setPosition(kCashAt - Vec2(kCashAloneShift, 0));
  }
}

void TurnOver::appear(float seconds) {
  card->setOpacity(0);
  card->runAction(FadeTo::create(seconds, 255));
  fadeIn(seconds, kShownOpacity);
}

void TurnOver::disappear(float seconds, std::function<void()> done) {
  closing_ = true;
  // A fade-in may still be running, and it would pull the opacity against the fade-out. The card
  // then fades from wherever it had got to.
  card->stopAllActions();
  card->runAction(FadeTo::create(seconds, 0));
  // The veil, unlike the card, starts its way out from full strength even if it was still fading
  // in.
  setOpacity(kShownOpacity);
  fadeOut(seconds, std::move(done));
}

void TurnOver::touchEnded(Touch&) {
  if (closing_) return;
  if (Root* root = runningRoot()) root->CloseTurnOver();
}

}  // namespace vantorra
