// Memory figures, measured before the timed benchmarks run so that nothing they made is counted:
// the resident size at the title screen, and the peak resident size once every list the game
// reads from its own tables has been opened with 8000 aircraft and 4000 routes.
#include "MemoryBench.h"

#include <fstream>
#include <memory>
#include <string>

#include "Airline.h"
#include "airports/AirportList.h"
#include "app/ViewController.h"
#include "company/Human.h"
#include "company/Report.h"
#include "core/state/Global.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "fleet/PlaneList.h"
#include "fleet/PlaneListDetail.h"
#include "main/News.h"
#include "routes/RouteList.h"
#include "routes/SelectPlanes.h"

namespace vantorra::bench {
namespace {

constexpr int kFullFleet = 8000;
constexpr float kFrame = 1.0f / 30;
constexpr int kFramesShown = 10;

// A line of /proc/self/status, "VmRSS:  123456 kB", in megabytes.
double statusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024;
  }
  return 0;
}

void showFrames(int count) {
  for (int i = 0; i < count; ++i) Director::instance().stepFrame(kFrame);
}

template <class Screen>
void openAndClose(Scene& scene) {
  auto screen = Screen::create();
  if (!screen) return;
  scene.addChild(screen);
  showFrames(kFramesShown);
  screen->removeFromParent();
  showFrames(1);
}

}  // namespace

std::vector<MemoryFigure> measureMemory() {
  Director& director = Director::instance();
  std::vector<MemoryFigure> figures;

  director.replaceScene(ViewController::scene());
  showFrames(kFramesShown);
  figures.push_back({"title_rss_mb", statusMegabytes("VmRSS")});

  fillFleet(Global::sharedGlobal(), kFullFleet);
  auto scene = Scene::create();
  director.replaceScene(scene);
  showFrames(1);
  openAndClose<PlaneList>(*scene);
  openAndClose<PlaneListDetail>(*scene);
  openAndClose<RouteList>(*scene);
  openAndClose<SelectPlanes>(*scene);
  openAndClose<AirportList>(*scene);
  openAndClose<Human>(*scene);
  openAndClose<Report>(*scene);
  openAndClose<News>(*scene);
  figures.push_back({"peak_rss_mb", statusMegabytes("VmHWM")});

  director.replaceScene(Scene::create());
  showFrames(1);
  return figures;
}

}  // namespace vantorra::bench
