#pragma once

#include <cstdint>

namespace vantorra {

class UserDefault;

// The one looping track, chosen by where the player is, and the stored music and sound settings.
// The root scene owns one.
class BackgroundMusic {
 public:
  enum Kind : std::int32_t { kTitle = 0, kInGame = 1, kLeaderBoard = 2 };

  static const char* trackFile(std::int32_t kind);

  // Global::musicOn, soundOn and musicVolume from the settings (each stored negated or inverted,
  // so that absent keys mean on and full volume).
  static void CheckUserMusicPlaying(const UserDefault& settings);
  static void saveSettings(UserDefault& settings);

  // Loads the track of `kind` and sets its volume.
  void BGMStart();
  // With music on: the track of `kind`, looping.
  void startMusic();
  // With music on: stops the track.
  void stopMusic();
  // Stop, then start the track of the new kind.
  void switchTo(std::int32_t newKind);
  // Applies an options change to music on/off and volume.
  void MusicVolumControl();
  void pause();
  void resume();

  std::int32_t kind = kTitle;
};

}  // namespace vantorra
