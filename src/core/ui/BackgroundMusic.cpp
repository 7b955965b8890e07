/*
 * Plays one looping track at a time and applies the music settings held in Global. The public
 * actions read Global::musicOn and musicVolume at the moment of the call, so those must be set,
 * from storage or by the options, before a track is started or adjusted.
 */
#include "core/ui/BackgroundMusic.h"

#include "core/state/Global.h"
#include "engine/Audio.h"
#include "engine/UserDefault.h"

namespace vantorra {

namespace {
constexpr const char* kTracks[] = {"Sound/title_music.mp3", "Sound/in_game0_1_2_3.mp3",
                                   "Sound/leader board.mp3"};
// In game and on the leader board the music sits under the effects.
constexpr float kQuietFactor = 0.5f;
}  // namespace

const char* BackgroundMusic::trackFile(std::int32_t kind) {
  // A kind outside 0 to 2, such as -1 or 3, falls back to the title track instead of reading past
  // the array.
  return kTracks[kind >= kTitle && kind <= kLeaderBoard ? kind : kTitle];
}

void BackgroundMusic::CheckUserMusicPlaying(const UserDefault& settings) {
  Global& g = Global::sharedGlobal();
  g.musicOn = !settings.getBool("MUSIC_STATE");
  g.soundOn = !settings.getBool("SOUND_STATE");
  g.musicVolume = 1 - settings.getFloat("MUSIC_VOLUM");
}

void BackgroundMusic::saveSettings(UserDefault& settings) {
  // Mirrors CheckUserMusicPlaying, so the two must change together: a volume of 0.75 is stored as
  // 0.25 and read back as 0.75.
  const Global& g = Global::sharedGlobal();
  settings.setBool("MUSIC_STATE", !g.musicOn);
  settings.setBool("SOUND_STATE", !g.soundOn);
  settings.setFloat("MUSIC_VOLUM", 1 - g.musicVolume);
}

void BackgroundMusic::BGMStart() {
  Audio& audio = Audio::instance();
  audio.preloadMusic(trackFile(kind));
  audio.setMusicVolume(Global::sharedGlobal().musicVolume * kQuietFactor);
}

void BackgroundMusic::startMusic() {
  if (!Global::sharedGlobal().musicOn) return;
  BGMStart();
  Audio::instance().playMusic(trackFile(kind), true);
}

void BackgroundMusic::stopMusic() {
  if (!Global::sharedGlobal().musicOn) return;
  Audio::instance().stopMusic();
}

void BackgroundMusic::switchTo(std::int32_t newKind) {
  // With music off, the stop and the start both return at once and just the kind changes, ready
  // for a later startMusic.
  stopMusic();
  kind = newKind;
  startMusic();
}

void BackgroundMusic::MusicVolumControl() {
  const Global& g = Global::sharedGlobal();
  Audio& audio = Audio::instance();
  if (g.musicOn) {
    audio.setMusicVolume(kind == kTitle ? g.musicVolume : g.musicVolume * kQuietFactor);
  }
  if (!g.musicOn && audio.isMusicPlaying()) {
    audio.stopMusic();
  }
  if (g.musicOn && !audio.isMusicPlaying()) {
    // Music switched back on resumes with the in-game track, whatever the kind was.
    kind = kInGame;
    startMusic();
  }
}

void BackgroundMusic::pause() {
  Audio::instance().pauseMusic();
  Audio::instance().pauseAllEffects();
}

void BackgroundMusic::resume() {
  Audio::instance().resumeMusic();
  Audio::instance().resumeAllEffects();
}

}  // namespace vantorra
