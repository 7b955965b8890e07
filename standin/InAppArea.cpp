// The in-app area: the credit balance as the credit screen shows it, and credits exchanged for
// cash within the turn's limit.
#include <algorithm>
#include <string>

#include "standin/Areas.h"
#include "standin/Database.h"
#include "standin/Economy.h"
#include "standin/Players.h"
#include "standin/ReplyWriter.h"
#include "standin/RequestError.h"
#include "standin/Router.h"

namespace vantorra::standin {

namespace {

std::string path(const char* script) {
  return std::string(kPathPrefix) + "in-app/" + script;
}

struct CreditAccount {
  std::int64_t cash = 0;
  std::int32_t credits = 0;
  // Never more than the credits there are: spent credits are no longer to be exchanged.
  std::int32_t exchangeable = 0;
  std::int32_t exchangedThisTurn = 0;
};

CreditAccount readAccount(Database& db, std::int64_t company, std::int32_t turn) {
  Statement row = db.query(
      "SELECT cash, credits, exchangeable_credits, exchange_turn, exchanged_credits FROM companies "
      "WHERE id = ?",
      company);
  row.step();
  CreditAccount account;
  account.cash = row.integer(0);
  account.credits = row.int32(1);
  account.exchangeable = std::clamp(row.int32(2), 0, std::max(account.credits, 0));
  account.exchangedThisTurn = row.int32(3) == turn ? row.int32(4) : 0;
  return account;
}

Answer cashAndCredits(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const CreditAccount account = readAccount(call.db, *player.company, player.channel->currentTurn);
  ReplyWriter reply;
  reply.add(account.cash)
      .add(account.credits)
      .add(account.exchangeable)
      .add(account.exchangedThisTurn)
      .add(economy::kCreditRate)
      .add(economy::kExchangePerTurn)
      .add(0);
  return {reply.finish("get_cash_credit_ok")};
}

// At least one credit, within the exchangeable credits and what is left of the turn's limit.
Answer exchangeCredits(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int32_t turn = player.channel->currentTurn;
  const std::int32_t use = call.form.int32("credit_use", 1, economy::kExchangePerTurn);
  const CreditAccount account = readAccount(call.db, *player.company, turn);
  if (use > account.exchangeable || account.exchangedThisTurn + use > economy::kExchangePerTurn) {
    throw RequestError("bad_value:credit_use");
  }
  call.db.run(
      "UPDATE companies SET cash = cash + ?, credits = credits - ?, exchangeable_credits = ?, "
      "exchange_turn = ?, exchanged_credits = ? WHERE id = ?",
      static_cast<std::int64_t>(economy::kCreditRate) * use, use, account.exchangeable - use, turn,
      account.exchangedThisTurn + use, *player.company);
  return {"exchange_ok"};
}

}  // namespace

void addInAppArea(Router& router) {
  router.add(path("get_cash_credit_1.php"), Access::kPassword, cashAndCredits);
  router.add(path("exchange_credit.php"), Access::kPassword, exchangeCredits);
}

}  // namespace vantorra::standin
