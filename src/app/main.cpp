// The desktop entry point: checks what the game cannot run without, opens the window and hands
// the frame loop to the director.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"

namespace vantorra {
namespace {

class DesktopApplication : public Application {
 public:
  bool applicationDidFinishLaunching() override {
    Director& director = Director::instance();
    director.setDesignSize(Size(1136, 640));
    director.setAnimationInterval(1.0f / 30);
    director.runWithScene(Scene::create());
    return true;
  }
  void applicationDidEnterBackground() override {
    Director::instance().stopAnimation();
    Director::instance().pause();
  }
  void applicationWillEnterForeground() override {
    Director::instance().resume();
    Director::instance().startAnimation();
  }
};

int run(int argc, char** argv) {
  CLI::App cli{"Vantorra Online"};
  std::string resources = FileUtils::defaultResourceFolder();
  cli.add_option("--resources", resources, "folder of the game's pictures, sounds and data");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  if (auto error = FileUtils::instance().useResourceFolder(resources)) {
    std::fprintf(stderr, "vantorra: %s\n", error->c_str());
    return 2;
  }
  Director& director = Director::instance();
  if (auto error = director.open(WindowOptions{})) {
    std::fprintf(stderr, "vantorra: %s\n", error->c_str());
    return 3;
  }
  DesktopApplication app;
  int code = director.run(app);
  director.close();
  return code;
}

}  // namespace
}  // namespace vantorra

int main(int argc, char** argv) {
  return vantorra::run(argc, argv);
}
