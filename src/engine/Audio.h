#pragma once

#include <memory>
#include <string>

namespace vantorra {

// Background music (one track at a time) and sound effects. Files are found through FileUtils;
// a missing or unreadable one is reported as a missing sound and plays nothing.
//
// The sound device opens on first use. When none can be opened every call is a silent no-op:
// nothing reports playing, no effect gets an id, and the volumes are still remembered.
class Audio {
 public:
  using EffectId = int;
  static constexpr EffectId kNoEffect = 0;

  static Audio& instance();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Opens the device unless it is open or has already failed since the last close().
  bool open();
  // Stops everything, forgets what was loaded and closes the device; the next call opens again.
  void close();
  bool isAvailable() const;

  // --- music
  // Decodes ahead of play (a streamed track still reads its file as it plays).
  void preloadMusic(const std::string& file);
  // Replaces whatever track plays. A looping track starts over seamlessly at its end.
  void playMusic(const std::string& file, bool loop = true);
  // Stops the track; it stays loaded for the next play.
  void stopMusic();
  void pauseMusic();
  void resumeMusic();
  // 0..1, clamped.
  void setMusicVolume(float volume);
  float musicVolume() const { return musicVolume_; }
  // A track is started and has neither ended nor been stopped (paused counts as playing).
  bool isMusicPlaying() const;
  bool isMusicPaused() const;

  // --- sound effects
  void preloadEffect(const std::string& file);
  void unloadEffect(const std::string& file);
  // An id for stopping it, or kNoEffect when nothing plays (no device, no file, every channel
  // busy). Ids are never reused, so a stale id cannot stop a later effect.
  EffectId playEffect(const std::string& file, bool loop = false);
  void stopEffect(EffectId id);
  void stopAllEffects();
  void pauseAllEffects();
  void resumeAllEffects();
  bool isEffectPlaying(EffectId id) const;
  // 0..1, clamped.
  void setEffectsVolume(float volume);
  float effectsVolume() const { return effectsVolume_; }

 private:
  Audio();
  ~Audio();
  struct Impl;
  bool ready();

  std::unique_ptr<Impl> impl_;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
};

}  // namespace vantorra
