#include "support/StandinProcess.h"

#include <httplib.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "host/ChildProcess.h"
#include "support/TestAddress.h"

namespace vantorra::test {

namespace {

// The stand-in's tests and journeys keep to 127.2.x.y.
constexpr int kStandinNetwork = 2;
constexpr int kFirstPort = 8084;
// Its exit code when a port cannot be had.
constexpr int kPortTaken = 3;

}  // namespace

StandinProcess::StandinProcess(std::string dataFolder, std::vector<std::string> extraArguments)
    : dataFolder_(std::move(dataFolder)), extraArguments_(std::move(extraArguments)) {}

StandinProcess::~StandinProcess() {
  stop();
}

std::string StandinProcess::url(int server) const {
  // Each server has its own port, counted up from the first: server 2 is at 8086.
  return "http://" + address_ + ":" + std::to_string(kFirstPort + server);
}

bool StandinProcess::start() {
  if (!address_.empty()) {
    // A restart: the port the last run let go of may take a moment to be free again.
    for (int attempt = 0; attempt < 20; ++attempt) {
      const Launch launched = launch();
      // Only a taken port is worth another try; any other failure ends the start at once.
      if (launched != Launch::kPortTaken) return launched == Launch::kServing;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  for (int attempt = 0; attempt < 8; ++attempt) {
    // Each attempt asks for another address, so a port held on one does not stop the run.
    address_ = testAddress(kStandinNetwork, attempt);
    const Launch launched = launch();
    if (launched != Launch::kPortTaken) return launched == Launch::kServing;
  }
  return false;
}

StandinProcess::Launch StandinProcess::launch() {
  std::vector<std::string> argv{VANTORRA_STANDIN,
                                "--data",
                                dataFolder_,
                                "--listen",
                                address_,
                                "--resources",
                                VANTORRA_BUILT_RESOURCES,
                                "--parent",
                                std::to_string(::getpid())};
  argv.insert(argv.end(), extraArguments_.begin(), extraArguments_.end());
  child_ = ChildProcess::start(argv, true);
  if (!child_) return Launch::kFailed;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    // The exit is checked before the output, so a child that printed "serving" and then ended is
    // not taken as running.
    if (child_->poll()) {
      const bool taken = child_->exitCode() == kPortTaken;
      // What it said is the only account of why it stopped.
      if (!taken)
        std::fprintf(stderr, "the stand-in ended at once:\n%s\n", child_->output().c_str());
      child_.reset();
      return taken ? Launch::kPortTaken : Launch::kFailed;
    }
    if (child_->output().find("serving") != std::string::npos) return Launch::kServing;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Not serving within 20 seconds: the child is killed, so none is left behind.
  end(SIGKILL);
  return Launch::kFailed;
}

int StandinProcess::end(int signal) {
  // With no child there is nothing to signal, so stopping twice is harmless and gives -1.
  if (!child_) return -1;
  ::kill(child_->pid(), signal);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!child_->poll()) {
    // A child that ignores the signal for 30 seconds is killed outright; the loop ends only once
    // its exit is seen.
    if (std::chrono::steady_clock::now() > deadline) ::kill(child_->pid(), SIGKILL);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Read before the reset, which drops the child and its exit code.
  const int code = child_->exitCode();
  child_.reset();
  return code;
}

void StandinProcess::kill() {
  end(SIGKILL);
}

int StandinProcess::stop() {
  return end(SIGTERM);
}

StandinReply StandinProcess::post(int server, const std::string& path, const std::string& body,
                                  const std::string& contentType) const {
  // A new client for each call, so no connection is carried over a restart.
  httplib::Client client(address_, kFirstPort + server);
  client.set_read_timeout(30, 0);
  const httplib::Headers headers{{"User-Agent", "VantorraOnline"}};
  const std::string type =
      contentType.empty() ? "application/x-www-form-urlencoded; charset=utf-8" : contentType;
  auto result = client.Post(("/" + path).c_str(), headers, body, type.c_str());
  // No answer at all gives an empty reply instead of an error, so callers must check the status.
  if (!result) return {};
  return {result->status, result->body, result->get_header_value("Content-Type")};
}

}  // namespace vantorra::test
