/*
 * Plays music and effects through SDL_mixer, opening the device on the first call that needs it.
 * Playing and preloading go through ready(), then through a cache that loads a file once and keeps
 * it until it is unloaded or the device closes. Effects are known to callers by rising ids, which
 * channelEffect maps back to mixer channels. The other calls test impl_->open first, because the
 * mixer may only be used between open() and close().
 */
#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"

namespace vantorra {

namespace {

constexpr int kChannels = 16;

struct MusicDeleter {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
struct ChunkDeleter {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// 0..1; a NaN counts as silence.
float clampVolume(float volume) {
  return volume > 0 ? std::min(volume, 1.0f) : 0.0f;
}

// Scales 0..1 to the mixer's 0..128. The added 0.5 rounds to nearest: 0.7 gives 89.6, then 90.1,
// so 90 where a bare cast would give 89.
int mixerVolume(float volume) {
  return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

struct Audio::Impl {
  bool open = false;
  bool tried = false;
  // Both caches are keyed by the name the caller passed, not by the full path. A failed load is
  // not stored, so the next request tries again and reports again.
  std::map<std::string, std::unique_ptr<Mix_Music, MusicDeleter>> music;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks;
  // The effect each channel played last; a channel that is reused gets a new id.
  std::vector<EffectId> channelEffect = std::vector<EffectId>(kChannels, kNoEffect);
  EffectId lastId = kNoEffect;

  // The full path of a sound file, or empty after reporting it missing.
  static std::string locate(const std::string& file) {
    std::string path = FileUtils::instance().fullPathFor(file);
    if (path.empty()) reportMissing(Missing::kSound, file);
    return path;
  }

  Mix_Music* loadMusic(const std::string& file) {
    auto it = music.find(file);
    if (it != music.end()) return it->second.get();
    std::string path = locate(file);
    if (path.empty()) return nullptr;
    std::unique_ptr<Mix_Music, MusicDeleter> loaded(Mix_LoadMUS(path.c_str()));
    if (!loaded) {
      std::fprintf(stderr, "cannot play %s: %s\n", path.c_str(), Mix_GetError());
      reportMissing(Missing::kSound, file);
      return nullptr;
    }
    return music.emplace(file, std::move(loaded)).first->second.get();
  }

  Mix_Chunk* loadChunk(const std::string& file) {
    auto it = chunks.find(file);
    if (it != chunks.end()) return it->second.get();
    std::string path = locate(file);
    if (path.empty()) return nullptr;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> loaded(Mix_LoadWAV(path.c_str()));
    if (!loaded) {
      std::fprintf(stderr, "cannot play %s: %s\n", path.c_str(), Mix_GetError());
      reportMissing(Missing::kSound, file);
      return nullptr;
    }
    return chunks.emplace(file, std::move(loaded)).first->second.get();
  }

  // Finds the channel whose latest effect has this id, or -1. Unused channels hold kNoEffect, so
  // without the first test that id would match one of them.
  int channelOf(EffectId id) const {
    if (id == kNoEffect) return -1;
    auto it = std::find(channelEffect.begin(), channelEffect.end(), id);
    return it == channelEffect.end() ? -1 : static_cast<int>(it - channelEffect.begin());
  }
};

Audio& Audio::instance() {
  static Audio audio;
  return audio;
}

Audio::Audio() : impl_(std::make_unique<Impl>()) {}

// Closing here frees the loaded sounds while the mixer is still open, before impl_ and its maps
// are destroyed.
Audio::~Audio() {
  close();
}

bool Audio::open() {
  if (impl_->open) return true;
  if (impl_->tried) return false;
  // Set before the first attempt, so after a failure later calls return at once and don't probe
  // the device on every sound.
  impl_->tried = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "no sound: %s\n", SDL_GetError());
    return false;
  }
  constexpr int kDecoders = MIX_INIT_OGG | MIX_INIT_MP3;
  // A missing decoder is only logged, since files in the other formats can still play.
  if ((Mix_Init(kDecoders) & kDecoders) != kDecoders)
    std::fprintf(stderr, "sound: not every decoder is there: %s\n", Mix_GetError());
  if (Mix_OpenAudioDevice(44100, MIX_DEFAULT_FORMAT, 2, 1024, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) !=
      0) {
    std::fprintf(stderr, "no sound device: %s\n", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  // Volumes set while no device was open were only stored, so they are handed to the mixer now.
  Mix_Volume(-1, mixerVolume(effectsVolume_));
  Mix_VolumeMusic(mixerVolume(musicVolume_));
  impl_->open = true;
  return true;
}

void Audio::close() {
  if (impl_->open) {
    // The order matters: playback stops before the sounds are freed, and the sounds are freed
    // before the mixer that owns their decoders shuts down.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    impl_->music.clear();
    impl_->chunks.clear();
    impl_->channelEffect.assign(kChannels, kNoEffect);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    impl_->open = false;
  }
  // Cleared even when nothing was open, so a device that failed earlier gets another attempt.
  impl_->tried = false;
}

bool Audio::isAvailable() const {
  return impl_->open;
}

bool Audio::ready() {
  return impl_->open || open();
}

// --- music

void Audio::preloadMusic(const std::string& file) {
  // Without a device the file is still looked up, so a missing sound is reported on a silent
  // machine too.
  if (ready())
    impl_->loadMusic(file);
  else
    Impl::locate(file);
}

void Audio::playMusic(const std::string& file, bool loop) {
  if (!ready()) {
    Impl::locate(file);
    return;
  }
  Mix_Music* music = impl_->loadMusic(file);
  // The old track stops even if the new one failed to load, so a missing file leaves silence and
  // not the previous music.
  Mix_HaltMusic();
  if (!music) return;
  // For music, 1 plays once and -1 repeats without a gap.
  if (Mix_PlayMusic(music, loop ? -1 : 1) != 0)
    std::fprintf(stderr, "cannot play %s: %s\n", file.c_str(), Mix_GetError());
  Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void Audio::stopMusic() {
  if (impl_->open) Mix_HaltMusic();
}

void Audio::pauseMusic() {
  if (impl_->open) Mix_PauseMusic();
}

void Audio::resumeMusic() {
  if (impl_->open) Mix_ResumeMusic();
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  if (impl_->open) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

bool Audio::isMusicPlaying() const {
  return impl_->open && Mix_PlayingMusic() != 0;
}

bool Audio::isMusicPaused() const {
  return impl_->open && Mix_PlayingMusic() != 0 && Mix_PausedMusic() != 0;
}

// --- sound effects

void Audio::preloadEffect(const std::string& file) {
  if (ready())
    impl_->loadChunk(file);
  else
    Impl::locate(file);
}

void Audio::unloadEffect(const std::string& file) {
  // Entries are added only while the device is open and close() removes them, so finding one means
  // the mixer can be called below.
  auto it = impl_->chunks.find(file);
  if (it == impl_->chunks.end()) return;
  // A chunk must not be freed while a channel still plays it.
  for (int channel = 0; channel < kChannels; ++channel)
    if (Mix_GetChunk(channel) == it->second.get()) Mix_HaltChannel(channel);
  impl_->chunks.erase(it);
}

Audio::EffectId Audio::playEffect(const std::string& file, bool loop) {
  if (!ready()) {
    Impl::locate(file);
    return kNoEffect;
  }
  Mix_Chunk* chunk = impl_->loadChunk(file);
  if (!chunk) return kNoEffect;
  // Channel -1 asks for the first free one. For effects the last argument counts extra repeats, so
  // 0 plays once and -1 repeats until stopped.
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return kNoEffect;
  // Overwriting the channel's old id makes that id stale. If effect 3 ended on channel 0 and
  // effect 4 now plays there, stopEffect(3) finds no channel and leaves effect 4 alone.
  impl_->channelEffect[channel] = ++impl_->lastId;
  return impl_->lastId;
}

void Audio::stopEffect(EffectId id) {
  int channel = impl_->channelOf(id);
  if (impl_->open && channel >= 0) Mix_HaltChannel(channel);
}

void Audio::stopAllEffects() {
  if (impl_->open) Mix_HaltChannel(-1);
}

void Audio::pauseAllEffects() {
  if (impl_->open) Mix_Pause(-1);
}

void Audio::resumeAllEffects() {
  if (impl_->open) Mix_Resume(-1);
}

// An id stays in channelEffect after its effect ends, so the mixer is asked as well. A paused
// effect still counts as playing.
bool Audio::isEffectPlaying(EffectId id) const {
  int channel = impl_->channelOf(id);
  return impl_->open && channel >= 0 && Mix_Playing(channel) != 0;
}

void Audio::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume);
  if (impl_->open) Mix_Volume(-1, mixerVolume(effectsVolume_));
}

}  // namespace vantorra
