#pragma once

#include <functional>
#include <memory>

namespace vantorra {

// One background thread that runs tasks in the order they were posted, for calls that may block
// (the keyring, the notification service, name look-ups) and so must never run on the main
// thread. Tasks must carry only values and shared state: a worker that cannot stop in time is
// left to finish on its own.
class Worker {
 public:
  struct Options {
    // Gives the thread a GLib main context of its own, iterated between tasks, so that the
    // D-Bus replies and signals of the libraries called there are taken in.
    bool glibContext = false;
    // Called from the destroying thread when queued work did not finish in time: it should make
    // a blocking call in progress give up.
    std::function<void()> interrupt;
    // Runs on the worker's thread when it ends.
    std::function<void()> atExit;
  };

  explicit Worker(Options options);
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void post(std::function<void()> task);

 private:
  struct State;
  static void run(const std::shared_ptr<State>& s);
  std::shared_ptr<State> state_;
};

}  // namespace vantorra
