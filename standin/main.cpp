// The stand-in for the game server: two game servers on ports 8084 and 8085 of one address,
// their state in one file of the data folder, until SIGINT or SIGTERM.
#include <CLI/CLI.hpp>

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "standin/HttpFront.h"
#include "standin/Services.h"
#include "standin/Standin.h"

namespace vantorra::standin {
namespace {

std::string defaultResources() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? "resources" : (program.parent_path().parent_path() / "resources").string();
}

int run(int argc, char** argv) {
  CLI::App cli{"The local stand-in for the Vantorra Online game server"};
  Options options;
  options.resourceFolder = defaultResources();
  cli.add_option("--data", options.dataFolder, "folder of the stand-in's state")->required();
  cli.add_option("--listen", options.listen, "address to serve on (ports 8084 and 8085)")
      ->capture_default_str();
  cli.add_option("--turn-seconds", options.turnSeconds, "real seconds of one game month")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  cli.add_flag("--control", options.control, "serve the control requests");
  cli.add_option("--reset-mail-key", options.resetMailKey,
                 "the password that the game's password-reset request carries")
      ->capture_default_str();
  cli.add_option("--resources", options.resourceFolder, "the game's built resources")
      ->capture_default_str();
  int parent = 0;
  cli.add_option("--parent", parent, "end when the process of this id ends (tests start it so)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }

  // A client that goes away while it is answered must not end the program.
  std::signal(SIGPIPE, SIG_IGN);
  // Every thread started from here on leaves the two signals to the wait below.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  // A test that aborts must not leave its stand-in serving: the parent's end sends SIGTERM, and a
  // parent already gone shows as another parent id.
  if (parent != 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) return 0;
  }

  try {
    Standin standin(options);
    HttpFront front(standin.router(), options.listen);
    if (auto error = front.bind()) {
      std::fprintf(stderr, "vantorra-standin: %s\n", error->c_str());
      return 3;
    }
    front.start();
    standin.turns().start();
    std::printf("vantorra-standin: serving %s:%d-%d from %s\n", options.listen.c_str(), kFirstPort,
                kFirstPort + kServerCount - 1, options.dataFolder.c_str());
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
    standin.turns().stop();
    front.stop();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vantorra-standin: %s\n", e.what());
    return 2;
  }
  return 0;
}

}  // namespace
}  // namespace vantorra::standin

int main(int argc, char** argv) {
  return vantorra::standin::run(argc, argv);
}
