/*
 * Checks sound effects, background music and their stored settings against the shared audio object
 * and the switches in the global state. Effects are judged by the files they ask for: the search
 * path leads to an empty folder, and the reporter for missing things collects the names. For
 * music, a changed switch or volume takes effect when the control method is called, so the test
 * calls it after each change. The global state outlives a test, so the switches are turned off
 * again at the end.
 */
#include <algorithm>
#include <filesystem>

#include "UiFixture.h"
#include "core/ui/BackgroundMusic.h"
#include "core/ui/Sound.h"
#include "engine/Audio.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "support/TempDir.h"

namespace vantorra {
namespace {

// An effect has to be listed here to be covered; the length of the table is also the number of
// reports expected below.
constexpr void (*kEffects[])() = {
    PlaySound_next_button,        PlaySound_back_button,
    PlaySound_landing_in_airport, PlaySound_airport_route_point,
    PlaySound_ani_take_off,       PlaySound_city_choose,
    PlaySound_credit_use_ok,      PlaySound_login_new_user,
    PlaySound_message_alarm,      PlaySound_moregame_credits_help,
    PlaySound_ok_button,          PlaySound_plus_minus,
    PlaySound_radio_airport_0,    PlaySound_radio_airport_1,
    PlaySound_route_take_off,     PlaySound_take_off_in_airport,
    PlaySound_warning_sorry,      PlaySound_x_cancel_button,
    PlaySound_main_menu,
};

// Each effect asks for its own file, which the build renders; none sounds while sound is off.
TEST(SoundTest, EveryEffectNamesARenderedFileAndSoundOffIsSilent) {
  if (!Audio::instance().open()) GTEST_SKIP() << "no sound device, not even a dummy one";
  test::TempDir empty;
  FileUtils::instance().setSearchPaths({empty.path()});
  std::vector<std::string> asked;
  // The reporter writes into a local list by reference, so it must be taken out again before the
  // test returns.
  auto previous = setMissingReporter([&](Missing kind, const std::string& what) {
    if (kind == Missing::kSound) asked.push_back(what);
  });
  Global& g = Global::sharedGlobal();
  g.soundOn = false;
  for (auto play : kEffects) play();
  EXPECT_TRUE(asked.empty());

  // With nothing on the search path every effect reports the file it wanted.
  g.soundOn = true;
  for (auto play : kEffects) play();
  g.soundOn = false;
  // Put back before the first ASSERT, which leaves the test at once when it fails and would leave
  // the reporter with a dead list.
  setMissingReporter(previous);
  ASSERT_EQ(asked.size(), std::size(kEffects));
  // The names asked for already begin with "Sound/", so they are joined to the folder above it.
  std::filesystem::path resources = std::filesystem::path(VANTORRA_SOUND_DIR).parent_path();
  for (const std::string& file : asked) {
    EXPECT_EQ(file.rfind("Sound/", 0), 0u) << file;
    EXPECT_TRUE(std::filesystem::exists(resources / file)) << file;
  }
  // unique only finds equal neighbours, hence the sort. It returns the end when nothing was
  // dropped.
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(std::unique(asked.begin(), asked.end()), asked.end()) << "two effects share a file";
}

TEST(MusicTest, SwitchingMusicOffStopsItAndOnAgainStartsTheInGameTrack) {
  if (!Audio::instance().open()) GTEST_SKIP() << "no sound device, not even a dummy one";
  std::filesystem::path resources = std::filesystem::path(VANTORRA_SOUND_DIR).parent_path();
  FileUtils::instance().setSearchPaths({resources.string()});
  Global& g = Global::sharedGlobal();
  g.musicOn = true;
  g.musicVolume = 0.8f;
  BackgroundMusic music;
  music.startMusic();
  Audio& audio = Audio::instance();
  ASSERT_TRUE(audio.isMusicPlaying());
  // Starting plays at half the setting, 0.8 * 0.5 = 0.4; the control call below brings it up to
  // 0.8.
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.4f);
  music.MusicVolumControl();
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.8f) << "the title track plays at the full setting";

  g.musicOn = false;
  music.MusicVolumControl();
  EXPECT_FALSE(audio.isMusicPlaying());
  music.startMusic();
  EXPECT_FALSE(audio.isMusicPlaying()) << "music is off";
  g.musicOn = true;
  // Switching on needs no call to startMusic: the control method starts the track itself and sets
  // the kind.
  music.MusicVolumControl();
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_EQ(music.kind, BackgroundMusic::kInGame);
  audio.stopMusic();
  g.musicOn = false;
}

TEST(MusicSettingsTest, AbsentKeysMeanOnAndStoredValuesAreNegated) {
  test::TempDir dir;
  Global& g = Global::sharedGlobal();
  {
    // A store on a file that does not exist yet has none of the keys.
    UserDefault settings(dir.file("fresh.json"));
    BackgroundMusic::CheckUserMusicPlaying(settings);
    EXPECT_TRUE(g.musicOn);
    EXPECT_TRUE(g.soundOn);
    EXPECT_FLOAT_EQ(g.musicVolume, 1);
  }
  UserDefault settings(dir.file("stored.json"));
  // Stored values are the reverse of the live ones: a volume of 0.25 is read as 1 - 0.25 = 0.75,
  // and a stored true means off. MUSIC_STATE is left out, so music is on.
  settings.setFloat("MUSIC_VOLUM", 0.25f);
  settings.setBool("SOUND_STATE", true);
  BackgroundMusic::CheckUserMusicPlaying(settings);
  EXPECT_TRUE(g.musicOn);
  EXPECT_FALSE(g.soundOn);
  EXPECT_FLOAT_EQ(g.musicVolume, 0.75f);

  // Saving must reverse the values in the same way, or they would flip at the next start: off is
  // stored as true, and 0.4 as 0.6.
  g.musicOn = false;
  g.musicVolume = 0.4f;
  BackgroundMusic::saveSettings(settings);
  EXPECT_TRUE(settings.getBool("MUSIC_STATE"));
  EXPECT_FLOAT_EQ(settings.getFloat("MUSIC_VOLUM"), 0.6f);
  g.soundOn = false;
}

}  // namespace
}  // namespace vantorra
