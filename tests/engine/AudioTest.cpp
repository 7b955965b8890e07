/*
 * Runs the shared Audio object against SDL's dummy driver and against a driver name that cannot be
 * opened, so no sound hardware is needed. The fixture writes short WAV files into a temporary
 * directory, makes that the only search path and collects what is reported as missing. A driver
 * name takes effect only when the device is next opened, so a test picks its driver before it
 * calls Audio. The driver variable, the search paths and the reporter belong to the whole process,
 * which is why the fixture saves them and puts them back.
 */
#include "engine/Audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"
#include "support/TempDir.h"

namespace vantorra {
namespace {

using namespace std::chrono_literals;

// A mono 16-bit sine tone as a WAV file.
void writeTone(const std::string& path, int milliseconds) {
  constexpr uint32_t kRate = 22050;
  // Multiplying before dividing keeps the fraction of a second: 22050 * 60 / 1000 gives 1323
  // samples. The product is a 32-bit unsigned one, so the length must not be negative and must
  // stay below about 194 seconds.
  uint32_t samples = kRate * milliseconds / 1000;
  std::string wav;
  // WAV numbers are little-endian, so they are written byte by byte, lowest first, whatever the
  // byte order of the host.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    wav.push_back(static_cast<char>(v));
    wav.push_back(static_cast<char>(v >> 8));
  };
  wav += "RIFF";
  // The RIFF size counts what follows this field: 36 bytes of headers and two bytes per sample.
  // For 1323 samples that is 36 + 2646 = 2682.
  u32(36 + samples * 2);
  wav += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  // Bytes per second, then bytes per sample frame, then bits per sample; the three must agree with
  // each other for 16-bit mono.
  u32(kRate * 2);
  u16(2);
  u16(16);
  wav += "data";
  u32(samples * 2);
  for (uint32_t i = 0; i < samples; ++i)
    u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / kRate))));
  // The temporary stream is closed at the end of this statement, so the file is complete when the
  // function returns.
  std::ofstream(path, std::ios::binary) << wav;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string, because a later setenv may invalidate the pointer from getenv. An
    // unset variable leaves the optional empty, and TearDown then unsets it instead of setting it
    // to "".
    if (driver) savedDriver_ = driver;
    savedPaths_ = FileUtils::instance().searchPaths();
    // An ofstream does not create directories, so this must come before the files are written.
    std::filesystem::create_directories(dir_.file("Sound"));
    writeTone(dir_.file("Sound/blip.wav"), 60);
    writeTone(dir_.file("Sound/loop.wav"), 60);
    // It can be found on the search path but not decoded, which sets it apart from a file that is
    // absent.
    std::ofstream(dir_.file("Sound/broken.wav"), std::ios::binary) << "RIFF, but not a sound";
    FileUtils::instance().setSearchPaths({dir_.path()});
    // The new reporter captures this fixture, so the old one has to be back in place before the
    // fixture is destroyed.
    savedReporter_ = setMissingReporter(
        [this](Missing kind, const std::string& what) { missing.emplace_back(kind, what); });
    useDriver("dummy");
  }

  void TearDown() override {
    Audio::instance().close();
    setMissingReporter(savedReporter_);
    FileUtils::instance().setSearchPaths(savedPaths_);
    if (savedDriver_)
      setenv("SDL_AUDIODRIVER", savedDriver_->c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }

  // The device is opened again on the next call, through this driver.
  void useDriver(const char* name) {
    // SDL reads the variable when audio is initialised, so a device left open would go on using
    // the old driver.
    Audio::instance().close();
    setenv("SDL_AUDIODRIVER", name, 1);
  }

  // Polls every 10 ms, because a sound ends in its own time. The condition is tested before the
  // deadline, so one that already holds returns true without a sleep. The steady clock keeps
  // changes of the system time out of the limit.
  static bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 3s) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(10ms);
    }
    return true;
  }

  Audio& audio = Audio::instance();
  std::vector<std::pair<Missing, std::string>> missing;

 private:
  test::TempDir dir_;
  std::optional<std::string> savedDriver_;
  std::vector<std::string> savedPaths_;
  std::function<void(Missing, const std::string&)> savedReporter_;
};

TEST_F(AudioTest, WithoutADeviceEverythingIsASilentNoOp) {
  useDriver("no-such-driver");
  EXPECT_FALSE(audio.open());
  audio.preloadMusic("Sound/loop.wav");
  audio.playMusic("Sound/loop.wav", true);
  EXPECT_FALSE(audio.isAvailable());
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.pauseMusic();
  EXPECT_FALSE(audio.isMusicPaused());
  audio.resumeMusic();
  audio.stopMusic();
  audio.preloadEffect("Sound/blip.wav");
  Audio::EffectId id = audio.playEffect("Sound/blip.wav", true);
  EXPECT_EQ(id, Audio::kNoEffect);
  EXPECT_FALSE(audio.isEffectPlaying(id));
  // 1 is an id that this test was never given; it must be answered as calmly as kNoEffect.
  EXPECT_FALSE(audio.isEffectPlaying(1));
  audio.pauseAllEffects();
  audio.resumeAllEffects();
  audio.stopEffect(id);
  audio.stopAllEffects();
  audio.unloadEffect("Sound/blip.wav");
  // Both files exist, so failing to play them for want of a device is not a missing sound.
  EXPECT_TRUE(missing.empty());

  // Volumes are kept even without a device and are limited to 0..1: 1.7 becomes 1 and -0.2 becomes
  // 0. NaN needs care, since ordered comparisons with it are false and a plain range check can let
  // it through.
  const std::pair<float, float> volumes[] = {{0.4f, 0.4f}, {1.7f, 1}, {-0.2f, 0}, {NAN, 0}};
  for (auto [given, kept] : volumes) {
    audio.setMusicVolume(given);
    audio.setEffectsVolume(given);
    EXPECT_EQ(audio.musicVolume(), kept);
    EXPECT_EQ(audio.effectsVolume(), kept);
  }
}

TEST_F(AudioTest, MusicLoopsPausesAndStops) {
  ASSERT_TRUE(audio.open());
  audio.playMusic("Sound/loop.wav", true);
  EXPECT_TRUE(audio.isMusicPlaying());
  // Several times the track's length later it still plays.
  std::this_thread::sleep_for(400ms);
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_FALSE(audio.isMusicPaused());
  audio.pauseMusic();
  EXPECT_TRUE(audio.isMusicPaused());
  // A paused track still counts as playing; only a stop or its own end changes that.
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.resumeMusic();
  EXPECT_FALSE(audio.isMusicPaused());
  audio.stopMusic();
  EXPECT_FALSE(audio.isMusicPlaying());

  // Played once, it ends by itself; played again after a stop it starts again.
  audio.playMusic("Sound/blip.wav", false);
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_TRUE(waitFor([&] { return !audio.isMusicPlaying(); }));
  audio.playMusic("Sound/loop.wav", true);
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_TRUE(missing.empty());
}

TEST_F(AudioTest, EffectIdsStopOnlyTheirOwnEffect) {
  ASSERT_TRUE(audio.open());
  Audio::EffectId first = audio.playEffect("Sound/loop.wav", true);
  ASSERT_NE(first, Audio::kNoEffect);
  EXPECT_TRUE(audio.isEffectPlaying(first));
  audio.stopEffect(first);
  EXPECT_FALSE(audio.isEffectPlaying(first));

  // The next effect takes the freed channel; the old id must not reach it.
  Audio::EffectId second = audio.playEffect("Sound/loop.wav", true);
  ASSERT_NE(second, Audio::kNoEffect);
  EXPECT_NE(second, first);
  audio.stopEffect(first);
  EXPECT_TRUE(audio.isEffectPlaying(second));

  audio.pauseAllEffects();
  audio.resumeAllEffects();
  EXPECT_TRUE(audio.isEffectPlaying(second));
  audio.stopAllEffects();
  EXPECT_FALSE(audio.isEffectPlaying(second));

  Audio::EffectId once = audio.playEffect("Sound/blip.wav");
  ASSERT_NE(once, Audio::kNoEffect);
  EXPECT_TRUE(waitFor([&] { return !audio.isEffectPlaying(once); }));

  // With every channel busy the effect is dropped, not given someone else's id.
  std::vector<Audio::EffectId> ids;
  // The effects loop so that no channel comes free while the rest are being filled. 40 must exceed
  // the number of channels, or the last call would return a real id.
  for (int i = 0; i < 40; ++i) ids.push_back(audio.playEffect("Sound/loop.wav", true));
  EXPECT_EQ(ids.back(), Audio::kNoEffect);
  // Refused calls all share kNoEffect and would look like duplicates. Sorting brings equal ids
  // together, and unique then returns end() only if there were none.
  std::erase(ids, Audio::kNoEffect);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
  for (auto id : ids) EXPECT_TRUE(audio.isEffectPlaying(id));
  EXPECT_TRUE(missing.empty());
}

TEST_F(AudioTest, MissingAndUnreadableSoundsAreReported) {
  struct Call {
    const char* name;
    std::function<void(Audio&, const std::string&)> run;
  };
  const Call calls[] = {
      {"preloadMusic", [](Audio& a, const std::string& f) { a.preloadMusic(f); }},
      {"playMusic", [](Audio& a, const std::string& f) { a.playMusic(f); }},
      {"preloadEffect", [](Audio& a, const std::string& f) { a.preloadEffect(f); }},
      {"playEffect", [](Audio& a, const std::string& f) { EXPECT_EQ(a.playEffect(f), 0); }},
  };
  struct Case {
    const char* driver;
    const char* file;
    bool reported;
  };
  // Without a device nothing is decoded, so only a file that is not there can be noticed.
  const Case cases[] = {
      {"dummy", "Sound/absent.wav", true},
      {"dummy", "Sound/broken.wav", true},
      {"no-such-driver", "Sound/absent.wav", true},
      {"no-such-driver", "Sound/broken.wav", false},
  };
  for (const auto& c : cases) {
    useDriver(c.driver);
    for (const auto& call : calls) {
      SCOPED_TRACE(std::string(c.driver) + " " + c.file + " " + call.name);
      // Cleared before each call, so that each one must report for itself. playEffect follows
      // preloadEffect with the same file on the same driver and still has to report it, so an
      // earlier failure may not silence a later one.
      missing.clear();
      call.run(audio, c.file);
      EXPECT_FALSE(audio.isMusicPlaying());
      if (c.reported) {
        // The assertion stops the test here if nothing was reported, which keeps missing[0] below
        // from reading an empty vector.
        ASSERT_EQ(missing.size(), 1u);
        EXPECT_EQ(missing[0].first, Missing::kSound);
        EXPECT_EQ(missing[0].second, c.file);
      } else {
        EXPECT_TRUE(missing.empty());
      }
    }
  }
}

}  // namespace
}  // namespace vantorra
