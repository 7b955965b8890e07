#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "standin/Accounts.h"
#include "standin/FormFields.h"
#include "standin/Services.h"

namespace vantorra::standin {

class Database;

// What a handler answers: a text reply, or the bytes of a picture.
struct Answer {
  std::string body;
  bool picture = false;
  int status = 200;  // HTTP; every reply of the game's paths, refusals included, is 200
};

// One request as a handler sees it, inside the request's transaction.
struct Call {
  const Services& services;
  Database& db;
  const FormFields& form;
  int server = 0;  // the game server it came to
  // The account of the request's userid: checked by its password, or (for the one request whose
  // body has none) only named.
  std::optional<Account> account;
  bool passwordChecked = false;

  std::int64_t user() const { return account.value().user; }
};

using Handler = std::function<Answer(Call&)>;

// How a request proves whose it is.
enum class Access {
  kOpen,      // not at all: the version check, the channel list, the registration of an ID
  kPassword,  // "userid" and "passwd", checked
  kUserId,    // "userid" alone; "passwd" is checked when it comes
};

// Paths to handlers. Each request runs in one transaction, which first finishes what has fallen
// due: a handler that throws RequestError changes nothing and its reply goes back; an unknown
// path, a missing key or a number out of range is refused the same way. While a channel of the
// server settles its month, each game request is answered kTurnOverReply at once; the control's
// paths are refused without --control.
class Router {
 public:
  explicit Router(Services& services) : services_(services) {}

  // `refused` answers a request whose ID or password is wrong. A form that `openForm` accepts is
  // served as kOpen whatever `access` says.
  using OpenForm = std::function<bool(const FormFields&)>;
  void add(std::string path, Access access, Handler handler,
           std::string refused = "userinfo_mismatch", OpenForm openForm = nullptr);

  // Never throws; a fault of the stand-in itself answers "server_error".
  Answer dispatch(std::string_view path, int server, const FormFields& form);
  Answer dispatch(std::string_view path, int server, std::string_view formBody);

  bool knows(std::string_view path) const { return routes_.find(path) != routes_.end(); }

 private:
  struct Route {
    Access access = Access::kOpen;
    Handler handler;
    std::string refused;
    OpenForm openForm;
  };

  // Without --control the control's paths, and while the server settles a month every game path.
  std::optional<Answer> refusedAtOnce(std::string_view path, int server) const;
  Answer answerOf(std::string_view path, int server, const FormFields& form);
  Answer run(const Route& route, int server, const FormFields& form);

  Services& services_;
  std::map<std::string, Route, std::less<>> routes_;
};

}  // namespace vantorra::standin
