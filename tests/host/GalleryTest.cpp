/*
 * Tests choosing a picture through an outside command whose printed output is the answer. Ordinary
 * command-line programs play the chooser: printf prints a path and false fails like a cancelled
 * dialog. The answer reaches the callback in a later frame, never within the call, so the tests
 * run frames until it comes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "host/DesktopHost.h"
#include "host/HostFixture.h"

namespace vantorra {
namespace {

using GalleryTest = test::HostFixture;

struct Pick {
  // Tells an answer without a path apart from no answer yet, as path is empty in both.
  bool answered = false;
  std::optional<std::string> path;
};

// Runs the chooser given as a command and returns its answer once the frames bring it.
Pick pickWith(DesktopHostOptions o, std::vector<std::string> command) {
  o.pickerCommand = std::move(command);
  DesktopHost host(o);
  Pick pick;
  host.pickGalleryPhoto([&](std::optional<std::string> p) {
    pick.answered = true;
    pick.path = std::move(p);
  });
  EXPECT_FALSE(pick.answered) << "answered within the call";
  EXPECT_TRUE(test::HostFixture::framesUntil([&] { return pick.answered; }));
  return pick;
}

TEST_F(GalleryTest, TheChosenFileIsTheAnswer) {
  // The space and the apostrophe check that such a path comes through whole.
  std::string photo = (root_ / "my photo's 1.png").string();
  std::ofstream(photo) << "not really a picture";
  // printf adds a line break after the path, which must not be part of the answer.
  Pick pick = pickWith(options(), {"printf", "%s\n", photo});
  EXPECT_EQ(pick.path, photo);
}

TEST_F(GalleryTest, CancelledMissingOrNonsenseChoicesAnswerNothing) {
  const std::vector<std::vector<std::string>> choosers = {
      {"false"},                             // the player cancelled
      {"printf", ""},                        // closed with no choice
      {"printf", "%s\n", "relative.png"},    // not a path
      {"printf", "/no/such/picture.png\n"},  // gone already
      {"vantorra-no-such-chooser"},          // no chooser on this machine
  };
  for (const auto& chooser : choosers) {
    Pick pick = pickWith(options(), chooser);
    // The callback still has to come when nothing was chosen, or the caller would wait for ever.
    EXPECT_TRUE(pick.answered) << chooser[0];
    EXPECT_EQ(pick.path, std::nullopt) << chooser[0];
  }
}

TEST_F(GalleryTest, AskingAgainWhileTheChooserIsOpenWaitsForTheSameChoice) {
  std::string photo = (root_ / "logo.jpg").string();
  std::ofstream(photo) << "jpeg";
  auto o = options();
  o.pickerCommand = {"printf", "%s\n", photo};
  DesktopHost host(o);
  std::vector<std::optional<std::string>> answers;
  host.pickGalleryPhoto([&](std::optional<std::string> p) { answers.push_back(p); });
  // The second call comes before any frame has run, so the first is still unanswered; both
  // callbacks get the same path.
  host.pickGalleryPhoto([&](std::optional<std::string> p) { answers.push_back(p); });
  EXPECT_TRUE(framesUntil([&] { return answers.size() == 2; }));
  EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{photo, photo}));
}

}  // namespace
}  // namespace vantorra
