#include "host/Worker.h"

#include <glib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vantorra {

namespace {

// Time the queue gets to drain when the host goes (a password stored just before quitting), and
// then time for an interrupted call to return.
constexpr auto kDrainTime = std::chrono::seconds(2);
constexpr auto kInterruptTime = std::chrono::seconds(1);
// While idle, the GLib context is still looked at this often.
constexpr auto kIdleTick = std::chrono::milliseconds(500);

}  // namespace

struct Worker::State {
  Options options;
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<std::function<void()>> queue;
  bool busy = false;
  bool stopping = false;
  bool discard = false;
  bool ended = false;
};

Worker::Worker(Options options) : state_(std::make_shared<State>()) {
  state_->options = std::move(options);
  std::thread([s = state_] { run(s); }).detach();
}

Worker::~Worker() {
  std::unique_lock lock(state_->mutex);
  state_->stopping = true;
  state_->wake.notify_all();
  auto drained = [this] { return state_->ended || (state_->queue.empty() && !state_->busy); };
  if (!state_->idle.wait_for(lock, kDrainTime, drained)) {
    state_->discard = true;
    state_->queue.clear();
    auto interrupt = state_->options.interrupt;
    lock.unlock();
    if (interrupt) interrupt();
    lock.lock();
  }
  // The thread holds its own reference to the state, so one still stuck in a call may finish
  // later without touching anything that is gone.
  state_->idle.wait_for(lock, kInterruptTime, [this] { return state_->ended; });
}

void Worker::post(std::function<void()> task) {
  std::lock_guard lock(state_->mutex);
  if (state_->discard) return;
  state_->queue.push_back(std::move(task));
  state_->wake.notify_one();
}

void Worker::run(const std::shared_ptr<State>& s) {
  GMainContext* context = nullptr;
  if (s->options.glibContext) {
    context = g_main_context_new();
    g_main_context_push_thread_default(context);
  }
  auto pumpContext = [context] {
    if (context) {
      while (g_main_context_iteration(context, FALSE)) {
      }
    }
  };
  std::unique_lock lock(s->mutex);
  for (;;) {
    s->wake.wait_for(lock, kIdleTick, [&] { return !s->queue.empty() || s->stopping; });
    if (s->queue.empty()) {
      if (s->stopping) break;
      lock.unlock();
      pumpContext();
      lock.lock();
      continue;
    }
    auto task = std::move(s->queue.front());
    s->queue.pop_front();
    s->busy = true;
    lock.unlock();
    task();
    task = nullptr;
    pumpContext();
    lock.lock();
    s->busy = false;
    if (s->queue.empty()) s->idle.notify_all();
  }
  lock.unlock();
  if (s->options.atExit) s->options.atExit();
  pumpContext();
  if (context) {
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
  }
  lock.lock();
  s->ended = true;
  s->idle.notify_all();
}

}  // namespace vantorra
