#include "host/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

extern char** environ;

namespace vantorra {

namespace {

// A chooser prints one path; anything far beyond that is not worth keeping.
constexpr size_t kMaxOutput = 64 * 1024;

}  // namespace

std::unique_ptr<ChildProcess> ChildProcess::start(const std::vector<std::string>& argv,
                                                  bool keepOutput) {
  if (argv.empty() || argv.front().empty()) return nullptr;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  int pipeFds[2] = {-1, -1};
  if (keepOutput && ::pipe2(pipeFds, O_CLOEXEC) != 0) return nullptr;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (keepOutput) {
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // The game's own descriptors (window, sockets, files) are none of the child's business.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

  // Signals the game ignores or blocks would otherwise stay so in the child; its own process
  // group keeps a Ctrl-C meant for the game away from a browser it started.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int sig : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, sig);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  pid_t pid = -1;
  int error = posix_spawnp(&pid, args.front(), &actions, &attributes, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (keepOutput) ::close(pipeFds[1]);
  if (error != 0) {
    if (keepOutput) ::close(pipeFds[0]);
    return nullptr;
  }
  auto child = std::make_unique<ChildProcess>(Token{});
  child->pid_ = pid;
  if (keepOutput) {
    child->outputFd_ = pipeFds[0];
    ::fcntl(child->outputFd_, F_SETFL, ::fcntl(child->outputFd_, F_GETFL) | O_NONBLOCK);
  }
  return child;
}

ChildProcess::~ChildProcess() {
  if (outputFd_ >= 0) ::close(outputFd_);
}

void ChildProcess::readOutput() {
  if (outputFd_ < 0) return;
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(outputFd_, buffer, sizeof buffer);
    if (n > 0) {
      size_t room = kMaxOutput - std::min(kMaxOutput, output_.size());
      output_.append(buffer, std::min(static_cast<size_t>(n), room));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) {  // every writer has closed its end
      ::close(outputFd_);
      outputFd_ = -1;
    }
    return;
  }
}

bool ChildProcess::poll() {
  if (ended_) return true;
  readOutput();
  int status = 0;
  pid_t r = ::waitpid(pid_, &status, WNOHANG);
  if (r == 0) return false;
  ended_ = true;
  if (r == pid_ && WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
  // What it wrote just before it ended may still be in the pipe.
  readOutput();
  return true;
}

void ChildProcess::terminate() {
  if (!ended_ && pid_ > 0) ::kill(pid_, SIGTERM);
}

}  // namespace vantorra
