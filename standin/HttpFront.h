#pragma once

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace vantorra::standin {

class Router;

// The game servers over HTTP: server n on port 8084 + n of one address, each handing every
// POST under the game's path prefix or the control's to the router. Bodies are read whole, the
// multipart logo upload by its parts; anything else answers 404.
class HttpFront {
 public:
  HttpFront(Router& router, std::string address);
  ~HttpFront();
  HttpFront(const HttpFront&) = delete;
  HttpFront& operator=(const HttpFront&) = delete;

  // Takes every port, or says which one could not be had.
  std::optional<std::string> bind();
  // Serves on threads of its own until stop().
  void start();
  void stop();

 private:
  Router& router_;
  std::string address_;
  std::vector<std::unique_ptr<httplib::Server>> servers_;
  std::vector<std::thread> threads_;
};

}  // namespace vantorra::standin
