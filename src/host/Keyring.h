#pragma once

#include <memory>
#include <optional>
#include <string>

namespace vantorra {

// Passwords by account in the desktop's secret service, under a schema of the game's own. Only
// the service is ever asked, never a file fallback. Every call but interrupt() may block for as
// long as the service takes: make them on a worker.
class Keyring {
 public:
  Keyring();
  ~Keyring();
  Keyring(const Keyring&) = delete;
  Keyring& operator=(const Keyring&) = delete;

  bool store(const std::string& account, const std::string& password);
  std::optional<std::string> read(const std::string& account);
  // True when no password of the account is left.
  bool erase(const std::string& account);

  // From any thread: the call in progress and every later one give up at once.
  void interrupt();
  // Lets go of the service connection; on the thread that made the calls, at its end.
  void disconnect();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vantorra
