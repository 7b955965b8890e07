/*
 * Carries a request from its path and form body to the handler registered for it and brings the
 * answer back. Both dispatch overloads first turn away what may not be served at the moment;
 * answerOf then finds the route and turns exceptions into replies, and run settles whose request
 * it is before calling the handler inside one store transaction. Answers to game requests,
 * refusals included, pass through the spoiler on their way out unless they were turned away at
 * once; the control's do not.
 */
#include "standin/Router.h"

#include <cstdio>

#include "standin/Areas.h"
#include "standin/Database.h"
#include "standin/DueWork.h"
#include "standin/GameClock.h"
#include "standin/RequestError.h"
#include "standin/Spoiler.h"
#include "standin/Store.h"
#include "standin/TurnKeeper.h"

namespace vantorra::standin {

namespace {

constexpr int kForbidden = 403;

}  // namespace

void Router::add(std::string path, Access access, Handler handler, std::string refused,
                 OpenForm openForm) {
  routes_[std::move(path)] =
      Route{access, std::move(handler), std::move(refused), std::move(openForm)};
}

Answer Router::dispatch(std::string_view path, int server, std::string_view formBody) {
  // Tested before the body is parsed, so a game request with a malformed body still gets
  // kTurnOverReply during a settlement.
  if (std::optional<Answer> refused = refusedAtOnce(path, server)) return *refused;
  const std::optional<FormFields> form = FormFields::parse(formBody);
  if (!form) return {"bad_body"};
  return dispatch(path, server, *form);
}

std::optional<Answer> Router::refusedAtOnce(std::string_view path, int server) const {
  const bool control = path.starts_with(kControlPrefix);
  if (control && !services_.options.control) return Answer{"control_off", false, kForbidden};
  if (!control && services_.turns.settling(server)) return Answer{kTurnOverReply};
  return std::nullopt;
}

Answer Router::dispatch(std::string_view path, int server, const FormFields& form) {
  if (std::optional<Answer> refused = refusedAtOnce(path, server)) return *refused;
  Answer answer = answerOf(path, server, form);
  if (!path.starts_with(kControlPrefix)) services_.spoiler.apply(path, answer);
  return answer;
}

Answer Router::answerOf(std::string_view path, int server, const FormFields& form) {
  auto it = routes_.find(path);
  if (it == routes_.end()) return {"unknown_request"};
  try {
    return run(it->second, server, form);
  } catch (const RequestError& refusal) {
    return {refusal.reply()};
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "vantorra-standin: %.*s: %s\n", static_cast<int>(path.size()), path.data(),
                 fault.what());
    return {"server_error"};
  }
}

Answer Router::run(const Route& route, int server, const FormFields& form) {
  std::optional<Account> account;
  const bool hasPassword = form.has("passwd");
  // A form that openForm accepts skips both checks below even when it carries a password, so
  // call.account stays empty and call.user() would throw.
  const Access access = route.openForm && route.openForm(form) ? Access::kOpen : route.access;
  if (access == Access::kPassword || (access == Access::kUserId && hasPassword)) {
    // The slow check of the password runs before the transaction, outside its lock.
    account = services_.accounts.verify(form.text("userid"), form.text("passwd"));
    if (!account) return {route.refused};
  }
  return services_.store.transaction([&](Database& db) -> Answer {
    finishDueWork(db, services_.clock.now());
    Call call{services_, db, form, server, account, account.has_value()};
    if (account) {
      // The password may have changed since it was checked.
      Statement row = db.query("SELECT password_hash FROM users WHERE id = ?", account->user);
      // Comparing the stored hash with the one verified spares a second slow check; a user whose
      // row has gone is refused the same way.
      if (!row.step() || row.text(0) != account->passwordHash) throw RequestError(route.refused);
    } else if (access == Access::kUserId) {
      Statement row =
          db.query("SELECT id FROM users WHERE userid = ? AND password_hash IS NOT NULL",
                   form.text("userid"));
      if (!row.step()) throw RequestError(route.refused);
      // The hash stays empty and passwordChecked false, so a handler can tell that the ID was only
      // named.
      call.account = Account{row.integer(0), {}};
    }
    return route.handler(call);
  });
}

}  // namespace vantorra::standin
