/*
 * Gives the game its desktop services: delayed notifications, network and device queries, web
 * pages, a picture chooser and the keyring. For a request with an answer, expect files the closure
 * under a new id, the work is done on a worker, in a child process or at once, and the Reply goes
 * into the Inbox under that id. The frame hook takes the replies out and calls the closures, so an
 * answer comes from a frame and not from inside the asking call. The same hook shows due
 * notifications and reaps child processes, so all of this needs the Director's frames to run.
 */
#include "host/DesktopHost.h"

#include <cstring>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <utility>
#include <variant>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "host/ChildProcess.h"
#include "host/DesktopNotifier.h"
#include "host/DeviceIdentity.h"
#include "host/Keyring.h"
#include "host/NetworkState.h"
#include "host/Worker.h"

namespace vantorra {

namespace {

using Reply = std::variant<int, bool, std::optional<std::string>, DeviceInfo>;

// Answers made on any thread, taken by the frame hook. Closed when the host goes, so that late
// answers of its workers are dropped.
struct Inbox {
  // Guards both ready and closed. Jobs hold the Inbox by shared_ptr, so a late push still has a
  // valid object to lock.
  std::mutex mutex;
  std::vector<std::pair<uint64_t, Reply>> ready;
  bool closed = false;

  void push(uint64_t id, Reply reply) {
    std::lock_guard lock(mutex);
    if (!closed) ready.emplace_back(id, std::move(reply));
  }
};

// A password on its way to the keyring: one copy, wiped when done with.
struct Secret {
  std::string text;
  explicit Secret(const std::string& t) : text(t) {}
  // explicit_bzero, because the compiler may drop a plain memset on memory that is about to be
  // freed.
  ~Secret() { explicit_bzero(text.data(), text.size()); }
  Secret(const Secret&) = delete;
  Secret& operator=(const Secret&) = delete;
};

uint64_t systemRandom() {
  std::random_device device;
  // Two 32-bit draws make one 64-bit number. The cast comes before the shift, as shifting a 32-bit
  // value by 32 is undefined.
  return (static_cast<uint64_t>(device()) << 32) | device();
}

bool isSchemeChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// An absolute http or https address with a host, free of spaces and control characters, which a
// browser can be handed as it is.
bool isWebAddress(const std::string& url) {
  auto sep = url.find("://");
  if (sep == std::string::npos) return false;
  std::string scheme = url.substr(0, sep);
  if (!std::all_of(scheme.begin(), scheme.end(), isSchemeChar)) return false;
  // Setting bit 0x20 lowers ASCII letters, 'H' 0x48 to 'h' 0x68. That is right for letters alone,
  // which the check above ensures; an empty scheme passes that check and fails the comparison
  // below.
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](char c) { return static_cast<char>(c | 0x20); });
  if (scheme != "http" && scheme != "https") return false;
  size_t hostStart = sep + 3;
  size_t hostEnd = url.find_first_of("/?#", hostStart);
  if (hostEnd == hostStart || hostStart >= url.size()) return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    // As signed chars, UTF-8 bytes would be negative and fall under the 0x20 limit.
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

// The chooser's answer: the first line it printed, when that names an existing file.
std::optional<std::string> chosenPath(const ChildProcess& picker) {
  // A chooser ended by a signal keeps exit code -1 and so counts as no choice too.
  if (picker.exitCode() != 0) return std::nullopt;
  // Without a newline find gives npos, and substr then takes the whole output.
  std::string path = picker.output().substr(0, picker.output().find('\n'));
  if (!path.empty() && path.back() == '\r') path.pop_back();
  std::error_code ec;
  // The error_code overload returns false where the other would throw, for instance in a directory
  // that cannot be read.
  if (path.empty() || path.front() != '/' || !std::filesystem::is_regular_file(path, ec)) {
    return std::nullopt;
  }
  return path;
}

// Gives each host its own hook key, so removing one host's hook leaves another's in place.
int nextHookNumber() {
  static int number = 0;
  return ++number;
}

}  // namespace

std::vector<std::string> DesktopHostOptions::defaultPickerCommand() {
  // No shell takes part, so the filter's bar and asterisks need no quoting. A command used instead
  // must print an absolute path on its first line and exit with 0.
  return {"zenity", "--file-selection", "--title=Choose a picture",
          "--file-filter=Pictures | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.bmp *.BMP *.gif *.GIF "
          "*.webp *.WEBP"};
}

struct DesktopHost::Impl {
  DesktopHostOptions options;
  std::string hookKey;
  std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
  // Answer closures stay on the main thread: only values cross to the workers and back.
  std::map<uint64_t, std::function<void(Reply&)>> waiting;
  uint64_t nextId = 1;

  struct Pending {
    double due;
    std::string text;
  };
  std::vector<Pending> pending;  // by due time, then by posting
  std::shared_ptr<NotificationSink> sink;

  std::optional<DeviceInfo> device;
  std::unique_ptr<ChildProcess> picker;
  std::vector<uint64_t> pickerWaiting;
  std::vector<std::unique_ptr<ChildProcess>> launched;

  std::shared_ptr<Keyring> keyring;
  std::unique_ptr<Worker> keyringWorker;
  std::unique_ptr<Worker> lookupWorker;

  // This body runs before the members are destroyed, so the inbox is closed while the workers
  // still exist. An open chooser is asked to end; launched programs run on, since destroying a
  // ChildProcess does not stop it.
  ~Impl() {
    {
      std::lock_guard lock(inbox->mutex);
      inbox->closed = true;
      inbox->ready.clear();
    }
    if (picker) picker->terminate();
  }

  // Due times and the frame's check both use this clock, so they can be compared.
  double now() const { return options.clock ? options.clock() : Director::instance().now(); }

  template <typename T, typename Fn>
  uint64_t expect(Fn answer) {
    // T must be the type later pushed under this id, or std::get throws. With an empty closure the
    // id is still used up, and frame drops the reply because nothing waits for it.
    uint64_t id = nextId++;
    if (answer) {
      waiting[id] = [answer = std::move(answer)](Reply& reply) {
        answer(std::get<T>(std::move(reply)));
      };
    }
    return id;
  }

  NotificationSink& notifications() {
    if (!sink) sink = std::make_shared<DesktopNotifier>(options.appName);
    return *sink;
  }

  Worker& keyringThread() {
    if (!keyringWorker) {
      // The keyring is made together with its worker, so impl_->keyring is null until the first
      // call. The worker's options share ownership of it, which keeps it alive for the interrupt
      // and exit calls.
      keyring = std::make_shared<Keyring>();
      Worker::Options o;
      o.glibContext = true;
      o.interrupt = [k = keyring] { k->interrupt(); };
      o.atExit = [k = keyring] { k->disconnect(); };
      keyringWorker = std::make_unique<Worker>(std::move(o));
    }
    return *keyringWorker;
  }

  Worker& lookupThread() {
    if (!lookupWorker) lookupWorker = std::make_unique<Worker>(Worker::Options{});
    return *lookupWorker;
  }

  // True means that the program was started, not that it did its work.
  bool launch(const std::vector<std::string>& argv) {
    if (options.launcher) return options.launcher(argv);
    auto child = ChildProcess::start(argv, false);
    if (!child) return false;
    launched.push_back(std::move(child));
    return true;
  }

  // Gives one result to every request that waited for the chooser. It goes through the inbox, so
  // even a chooser that cannot start is answered from a frame.
  void finishPicker(const std::optional<std::string>& path) {
    auto ids = std::move(pickerWaiting);
    pickerWaiting.clear();
    for (uint64_t id : ids) {
      inbox->push(id, Reply(std::in_place_type<std::optional<std::string>>, path));
    }
  }

  void frame() {
    double t = now();
    // pending is sorted, so the due entries are at the front: with 3, 5 and 9 at time 6, two are
    // shown.
    size_t due = 0;
    while (due < pending.size() && pending[due].due <= t) ++due;
    if (due > 0) {
      std::vector<Pending> shown(std::make_move_iterator(pending.begin()),
                                 std::make_move_iterator(pending.begin() + due));
      // Taken out before they are shown, so the loop below works on its own list.
      pending.erase(pending.begin(), pending.begin() + due);
      for (auto& p : shown) notifications().show(p.text);
    }

    if (picker && picker->poll()) {
      auto path = chosenPath(*picker);
      // Cleared before the answers run, so a closure that asks for another picture starts a new
      // chooser.
      picker.reset();
      finishPicker(path);
    }
    // poll reaps each program that has ended; without it they would remain as zombies.
    std::erase_if(launched, [](const std::unique_ptr<ChildProcess>& c) { return c->poll(); });

    std::vector<std::pair<uint64_t, Reply>> ready;
    {
      std::lock_guard lock(inbox->mutex);
      // Answers run without the lock, because a closure may call queryDeviceInfo, which pushes and
      // would lock the same mutex again. Such a reply waits for the next frame.
      ready.swap(inbox->ready);
    }
    for (auto& [id, reply] : ready) {
      auto it = waiting.find(id);
      if (it == waiting.end()) continue;
      // Moved out and erased before the call, as the closure may add new entries to waiting; it
      // also means a closure runs at most once.
      auto answer = std::move(it->second);
      waiting.erase(it);
      answer(reply);
    }
  }
};

DesktopHost::DesktopHost(DesktopHostOptions options) : impl_(std::make_shared<Impl>()) {
  impl_->options = std::move(options);
  impl_->sink = impl_->options.notifications;
  impl_->hookKey = "host." + std::to_string(nextHookNumber());
  // The hook holds the host's state only while it runs, so an answer closure may even let go of
  // the host itself.
  Director::instance().addFrameHook(impl_->hookKey, [weak = std::weak_ptr<Impl>(impl_)] {
    if (auto self = weak.lock()) self->frame();
  });
}

DesktopHost::~DesktopHost() {
  // When an answer closure destroys the host, Impl lives until frame returns, and the replies
  // already taken out are still delivered.
  Director::instance().removeFrameHook(impl_->hookKey);
}

void DesktopHost::postNotification(const std::string& text, int delaySeconds) {
  // A negative delay counts as 0, which shows the text in the next frame.
  double due = impl_->now() + std::max(0, delaySeconds);
  auto& pending = impl_->pending;
  // upper_bound places equal times after those already there, keeping the order of posting: a new
  // 5 among 5 and 8 goes to index 1.
  auto at = std::upper_bound(pending.begin(), pending.end(), due,
                             [](double d, const Impl::Pending& p) { return d < p.due; });
  pending.insert(at, Impl::Pending{due, text});
}

void DesktopHost::cancelNotifications() {
  impl_->pending.clear();
  impl_->notifications().closeAll();
}

void DesktopHost::queryNetworkState(const std::string& serverHost,
                                    std::function<void(int state)> answer) {
  uint64_t id = impl_->expect<int>(std::move(answer));
  // The job captures the inbox, the id and a copy of the host name, but neither Impl nor the
  // closure, so it can outlive this object.
  impl_->lookupThread().post([inbox = impl_->inbox, id, serverHost] {
    inbox->push(id, Reply(std::in_place_type<int>, networkState(serverHost)));
  });
}

void DesktopHost::queryDeviceInfo(std::function<void(const DeviceInfo& info)> answer) {
  uint64_t id = impl_->expect<DeviceInfo>(std::move(answer));
  // Loaded at the first query and kept, so later queries do not read it again.
  if (!impl_->device) {
    auto random = impl_->options.random ? impl_->options.random : systemRandom;
    impl_->device = loadOrCreateDeviceIdentity(FileUtils::instance().writablePath(), random);
  }
  impl_->inbox->push(id, Reply(std::in_place_type<DeviceInfo>, *impl_->device));
}

bool DesktopHost::openWebPage(const std::string& url) {
  // The address is checked first and then passed as a single argument.
  return isWebAddress(url) && impl_->launch({impl_->options.urlOpener, url});
}

bool DesktopHost::openStorePage(const std::string& url) {
  return openWebPage(url);
}

void DesktopHost::pickGalleryPhoto(std::function<void(std::optional<std::string> path)> answer) {
  impl_->pickerWaiting.push_back(impl_->expect<std::optional<std::string>>(std::move(answer)));
  // One chooser at a time: asking again while it is open waits for the same choice.
  if (impl_->picker) return;
  impl_->picker = ChildProcess::start(impl_->options.pickerCommand, true);
  if (!impl_->picker) impl_->finishPicker(std::nullopt);
}

void DesktopHost::storePassword(const std::string& account, const std::string& password,
                                std::function<void(bool stored)> done) {
  uint64_t id = impl_->expect<bool>(std::move(done));
  // The job runs after this call has returned, so it needs its own copy; copies of the job share
  // the one Secret.
  auto secret = std::make_shared<Secret>(password);
  // Must come before the capture below, since this call creates the keyring.
  Worker& worker = impl_->keyringThread();
  worker.post([keyring = impl_->keyring, inbox = impl_->inbox, id, account, secret] {
    inbox->push(id, Reply(std::in_place_type<bool>, keyring->store(account, secret->text)));
  });
}

void DesktopHost::readPassword(const std::string& account,
                               std::function<void(std::optional<std::string> password)> answer) {
  uint64_t id = impl_->expect<std::optional<std::string>>(std::move(answer));
  Worker& worker = impl_->keyringThread();
  worker.post([keyring = impl_->keyring, inbox = impl_->inbox, id, account] {
    inbox->push(id, Reply(std::in_place_type<std::optional<std::string>>, keyring->read(account)));
  });
}

void DesktopHost::erasePassword(const std::string& account, std::function<void(bool erased)> done) {
  uint64_t id = impl_->expect<bool>(std::move(done));
  Worker& worker = impl_->keyringThread();
  worker.post([keyring = impl_->keyring, inbox = impl_->inbox, id, account] {
    inbox->push(id, Reply(std::in_place_type<bool>, keyring->erase(account)));
  });
}

size_t DesktopHost::answersReady() const {
  // Workers push at any time, so even reading the size needs the lock. Replies whose request had
  // no closure are counted too, until the next frame.
  std::lock_guard lock(impl_->inbox->mutex);
  return impl_->inbox->ready.size();
}

size_t DesktopHost::notificationsWaiting() const {
  return impl_->pending.size();
}

}  // namespace vantorra
