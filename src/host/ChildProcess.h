#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vantorra {

// A program started from an argument vector, never through a shell, and watched without
// blocking: poll() it from the frame loop until it has ended.
class ChildProcess {
 public:
  // Starts argv[0], looked up on PATH, with standard input and error on /dev/null and standard
  // output either kept (`keepOutput`) or dropped. Null when it cannot be started.
  static std::unique_ptr<ChildProcess> start(const std::vector<std::string>& argv, bool keepOutput);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Takes in what it wrote and reaps it once it has ended; true from then on.
  bool poll();
  bool ended() const { return ended_; }
  // Its exit code once ended; -1 when a signal ended it.
  int exitCode() const { return exitCode_; }
  const std::string& output() const { return output_; }
  int pid() const { return pid_; }
  // Asks it to end (SIGTERM); poll() still reaps it.
  void terminate();

 private:
  struct Token {};

 public:
  explicit ChildProcess(Token) {}

 private:
  void readOutput();

  int pid_ = -1;
  int outputFd_ = -1;
  bool ended_ = false;
  int exitCode_ = -1;
  std::string output_;
};

}  // namespace vantorra
