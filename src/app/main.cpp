// The desktop entry point: checks what the game cannot run without, opens the window and hands
// the frame loop to the director.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <string>

#include "app/AppDelegate.h"
#include "app/HostBridge.h"
#include "core/state/ServerAddress.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "host/DesktopHost.h"

namespace vantorra {
namespace {

int run(int argc, char** argv) {
  CLI::App cli{"Vantorra Online"};
  std::string resources = FileUtils::defaultResourceFolder();
  std::string server;
  cli.add_option("--resources", resources, "folder of the game's pictures, sounds and data");
  cli.add_option("--server", server,
                 "the game server's host for this run, with http:// or https:// if wanted "
                 "(else the SERVER_HOST setting, else 127.0.0.1)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  if (auto error = FileUtils::instance().useResourceFolder(resources)) {
    std::fprintf(stderr, "vantorra: %s\n", error->c_str());
    return 2;
  }
  // The host tells the game where its resources are; the launch makes that the search path.
  Java_com_quillmarsh_vto_VTOnlineAndroid_jniResponseSearchPaths(
      FileUtils::instance().searchPaths().front());
  setServerHostOverride(server);
  Director& director = Director::instance();
  if (auto error = director.open(WindowOptions{})) {
    std::fprintf(stderr, "vantorra: %s\n", error->c_str());
    return 3;
  }
  int code = 0;
  {
    DesktopHost host;
    installHost(&host);
    AppDelegate app;
    code = director.run(app);
    HttpClient::instance().cancelAll();
    installHost(nullptr);
  }
  director.close();
  return code;
}

}  // namespace
}  // namespace vantorra

int main(int argc, char** argv) {
  // An exception that gets this far is told before the game ends, not left to abort it unexplained.
  try {
    return vantorra::run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vantorra: %s\n", e.what());
    return 1;
  }
}
