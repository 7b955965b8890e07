// Takes a picture of every registered screen in one language: build/shots/<language>/<name>.png.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "ShotCatalogue.h"
#include "engine/Application.h"
#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Scene.h"

namespace {

// Runs one shot's scene in a visible window until it is closed.
class ShowApplication : public vantorra::Application {
 public:
  // Keeps a reference, not a copy, so the shot must outlive the application; showInWindow() passes
  // an element of the static catalogue.
  explicit ShowApplication(const vantorra::Shot& shot) : shot_(shot) {}
  bool applicationDidFinishLaunching() override {
    vantorra::Director::instance().runWithScene(shot_.build());
    return true;
  }
  void applicationDidEnterBackground() override { vantorra::Director::instance().stopAnimation(); }
  void applicationWillEnterForeground() override {
    vantorra::Director::instance().startAnimation();
  }

 private:
  const vantorra::Shot& shot_;
};

// Needs the full name, unlike --only, which takes a prefix. Returns 2 for an unknown name, 3 if
// the window cannot be opened, and otherwise the code the run ended with.
int showInWindow(const std::string& name) {
  using namespace vantorra;
  for (const Shot& shot : shotCatalogue()) {
    if (shot.name != name) continue;
    Director& director = Director::instance();
    if (auto error = director.open(WindowOptions{})) {
      std::fprintf(stderr, "vantorra-shots: %s\n", error->c_str());
      return 3;
    }
    ShowApplication app(shot);
    int code = director.run(app);
    director.close();
    return code;
  }
  std::fprintf(stderr, "vantorra-shots: no shot named %s\n", name.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vantorra;
  CLI::App cli{"Pictures of the game's screens"};
  std::string resources = FileUtils::defaultResourceFolder(), language = "en", out = "shots", only;
  cli.add_option("--resources", resources);
  cli.add_option("--language", language);
  cli.add_option("--out", out);
  cli.add_option("--only", only, "the shots whose name starts with this");
  std::string show;
  cli.add_option("--show", show,
                 "opens this shot in a window to try it by hand, instead of pictures");
  // On a bad option or --help this macro prints its message and returns from main().
  CLI11_PARSE(cli, argc, argv);

  if (auto error = FileUtils::instance().useResourceFolder(resources)) {
    std::fprintf(stderr, "vantorra-shots: %s\n", error->c_str());
    return 2;
  }
  // Must come before a shot is built, because shotLanguage() works out the game's language from
  // the label's.
  Label::setLanguage(language);
  Director& director = Director::instance();
  if (!show.empty()) return showInWindow(show);
  WindowOptions options;
  options.visible = false;
  if (auto error = director.open(options)) {
    std::fprintf(stderr, "vantorra-shots: %s\n", error->c_str());
    return 3;
  }
  std::filesystem::create_directories(out);
  int missing = 0;
  // Counts through a reference to a local of main(), while the shots are built and stepped. One
  // report is enough to make the exit code 1, even if each picture was written.
  setMissingReporter([&](Missing kind, const std::string& what) {
    ++missing;
    std::fprintf(stderr, "missing %s: %s\n", missingKindName(kind), what.c_str());
  });
  int failed = 0;
  for (const Shot& shot : shotCatalogue()) {
    // rfind() with position 0 can match only at the start of the name, so this is a prefix test.
    if (!only.empty() && shot.name.rfind(only, 0) != 0) continue;
    auto scene = shot.build();
    director.replaceScene(scene);
    const float dt = 1.0f / 30;
    // Time moves in fixed steps of a thirtieth of a second, not by the clock, so a slow machine
    // gives an animation the same steps. With `<=`, a settle time of 0 still gets one frame.
    for (float t = 0; t <= shot.settleSeconds; t += dt) director.stepFrame(dt);
    std::string path = out + "/" + shot.name + ".png";
    // A picture that cannot be written is counted and the remaining shots still run.
    if (!director.capture().savePng(path)) {
      std::fprintf(stderr, "vantorra-shots: cannot write %s\n", path.c_str());
      ++failed;
    }
  }
  // An empty scene takes the last shot's place, and one step of no duration runs before the
  // director closes.
  director.replaceScene(Scene::create());
  director.stepFrame(0);
  director.close();
  return failed || missing ? 1 : 0;
}
