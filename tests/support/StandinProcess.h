#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vantorra {
class ChildProcess;
}

namespace vantorra::test {

// One answer of the stand-in.
struct StandinReply {
  int status = 0;  // 0: no answer
  std::string body;
  std::string contentType;
};

// The real stand-in program for one test: its own data folder and a loopback address of the
// test's own (the ports are the game's, 8084 and 8085). Ended when this goes.
class StandinProcess {
 public:
  explicit StandinProcess(std::string dataFolder, std::vector<std::string> extraArguments = {});
  ~StandinProcess();
  StandinProcess(const StandinProcess&) = delete;
  StandinProcess& operator=(const StandinProcess&) = delete;

  // Starts it and waits until it serves; on a taken address it tries the next one. The same
  // address is kept across restarts.
  bool start();
  // SIGKILL, as a crash or a power cut would end it, then reaped.
  void kill();
  // SIGTERM, then reaped: its exit code, 0 for a clean end (and, under the sanitizers, no leak);
  // -1 when it was not running or had to be killed.
  int stop();
  bool running() const { return child_ != nullptr; }

  const std::string& address() const { return address_; }
  std::string url(int server) const;

  // A POST to server 0 or 1 with the game's headers; `contentType` empty: a form body.
  StandinReply post(int server, const std::string& path, const std::string& body,
                    const std::string& contentType = {}) const;

 private:
  enum class Launch { kServing, kPortTaken, kFailed };
  Launch launch();
  int end(int signal);

  std::string dataFolder_;
  std::vector<std::string> extraArguments_;
  std::string address_;
  std::unique_ptr<ChildProcess> child_;
};

}  // namespace vantorra::test
