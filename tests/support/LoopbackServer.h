#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/TempDir.h"

namespace httplib {
class Server;
}

namespace vantorra::test {

// One request as the server received it; a multipart body too, byte for byte.
struct SeenRequest {
  std::string method;
  std::string path;
  // Header lines as they arrived (names as sent), without the server's own notes.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  // The value of the first header of that name (any case), if there is one.
  std::optional<std::string> header(const std::string& name) const;
};

// An HTTP server on 127.0.0.1 at a port the system picks, for the length of one test.
// Every route answers GET and POST:
//   /echo                the request's body, bytes as they came
//   /status/N            status N with the body "status N"
//   /slow?ms=N           "slow" after N milliseconds
//   /together?n=N        "together" once N requests are inside at the same time, "alone" when
//                        they do not all arrive within 3 seconds
//   /big?bytes=N         N bytes of 'x'; with &chunked=1 sent without a length
// and the paths under /RU_Dodove/ as scripted with answer(), 404 while unscripted.
class LoopbackServer {
 public:
  // The body a scripted path answers with, given the request.
  using Script = std::function<std::string(const SeenRequest& request)>;

  // With `tls`, https with a freshly made self-signed certificate, which no client trusts.
  explicit LoopbackServer(bool tls = false);
  // Plain http at a fixed address and port of the loopback network (a game server's own port).
  LoopbackServer(const std::string& address, int port);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  bool ok() const { return port_ > 0; }
  int port() const { return port_; }
  std::string url(const std::string& path) const;
  std::vector<SeenRequest> seen() const;
  // The paths of the requests seen so far, without their leading "/".
  std::vector<std::string> seenPaths() const;

  // Scripts a path such as "RU_Dodove/login/check_version_2.php" (replacing an earlier script).
  void answer(const std::string& path, Script script);
  void answer(const std::string& path, std::string body);

 private:
  void start(const std::string& address, int port);
  void record(SeenRequest request);
  // Sleeps, but wakes at once when the server stops.
  void pause(int ms);
  bool gather(int n);

  TempDir dir_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  bool tls_ = false;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  int inside_ = 0;
  std::vector<SeenRequest> seen_;
  std::map<std::string, Script> scripts_;
  std::string address_ = "127.0.0.1";
};

}  // namespace vantorra::test
