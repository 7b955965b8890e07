#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../core/ui/UiFixture.h"
#include "core/state/Ids.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "support/RecordingHub.h"
#include "support/TempDir.h"

namespace vantorra::test {

// A screen of the game hub in a real window, on the built pictures, under a hub and a root that
// record what they are asked; writable files go to a folder of the test's own.
class HubScreenFixture : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    ASSERT_FALSE(FileUtils::instance().useResourceFolder(VANTORRA_BUILT_RESOURCES));
    FileUtils::instance().setWritablePath(files.path() + "/");
    // Settings of the test's own: tests run side by side and must not read each other's.
    UserDefault::instance().setPath(files.file("settings.json"));
    useRoot();
    auto node = std::make_shared<RecordingHub>();
    hub = node.get();
    root_->addChild(node, 0, TAG_MAIN_SCREEN);
  }

  // The screen as the hub's child, at its z and tag, with a frame run.
  template <class Screen>
  Screen& underHub(std::shared_ptr<Screen> screen, int z = 0, int tag = kNoTag) {
    Screen& raw = *screen;
    hub->addChild(std::move(screen), z, tag);
    frames(1);
    return raw;
  }

  TempDir files;
  RecordingHub* hub = nullptr;
};

}  // namespace vantorra::test
