// The rendered sounds, decoded by the same mixer library the game plays them with.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <map>
#include <mutex>
#include <numbers>
#include <string>
#include <vector>

namespace vantorra {
namespace {

constexpr int kRate = 44100;

enum class Kind { Effect, Music };

struct Expected {
  const char* file;
  Kind kind;
  double shortest, longest;  // seconds
};

// Every file the game asks for under its sound folder.
constexpr Expected kSounds[] = {
    {"next button.wav", Kind::Effect, 0.1, 0.5},
    {"back button.wav", Kind::Effect, 0.1, 0.5},
    {"ok_button.wav", Kind::Effect, 0.1, 0.6},
    {"x_cancel button.wav", Kind::Effect, 0.08, 0.5},
    {"plus_minus.wav", Kind::Effect, 0.03, 0.2},  // repeats while a stepper is held
    {"main menu.wav", Kind::Effect, 0.1, 0.6},
    {"login_new user.wav", Kind::Effect, 0.3, 1.5},
    {"moregame_credits_help.wav", Kind::Effect, 0.1, 0.8},
    {"city choose.wav", Kind::Effect, 0.1, 0.8},
    {"airport_route point.wav", Kind::Effect, 0.1, 0.8},
    {"credit use_ok.wav", Kind::Effect, 0.3, 1.5},
    {"message_alarm.wav", Kind::Effect, 0.3, 2.0},
    {"warning_sorry.wav", Kind::Effect, 0.2, 1.2},
    {"ani_take off.wav", Kind::Effect, 1.0, 4.0},
    {"route_take off.wav", Kind::Effect, 1.0, 4.0},
    {"take off_in airport.wav", Kind::Effect, 1.0, 5.0},
    {"landing_in airport.wav", Kind::Effect, 1.0, 5.0},
    {"radios_airport_0.wav", Kind::Effect, 0.5, 3.0},
    {"radios_airport_1.wav", Kind::Effect, 0.5, 3.0},
    {"title_music.mp3", Kind::Music, 60, 180},
    {"in_game0_1_2_3.mp3", Kind::Music, 60, 180},
    {"leader board.mp3", Kind::Music, 60, 180},
};

struct Sound {
  std::vector<float> left, right;  // full scale is 1
  size_t frames() const { return left.size(); }
  double seconds() const { return static_cast<double>(frames()) / kRate; }
};

double toDb(double x) {
  return 20.0 * std::log10(std::max(x, 1e-9));
}

// Opens the mixer once and keeps every decoded file for the other tests.
class SoundTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    ASSERT_EQ(rate, kRate);
    ASSERT_EQ(format, AUDIO_S16SYS);
    ASSERT_EQ(channels, 2);
  }
  static void TearDownTestSuite() {
    decoded().clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  static std::map<std::string, Sound>& decoded() {
    static std::map<std::string, Sound> sounds;
    return sounds;
  }

  // The file decoded to 16-bit stereo; empty when it is missing or unreadable.
  static const Sound& sound(const std::string& file) {
    auto found = decoded().find(file);
    if (found != decoded().end()) return found->second;
    Sound s;
    const std::string path = std::string(VANTORRA_SOUND_DIR) + "/" + file;
    if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) {
      const auto* pcm = reinterpret_cast<const Sint16*>(chunk->abuf);
      const size_t frames = chunk->alen / 4;
      for (size_t i = 0; i < frames; ++i) {
        s.left.push_back(pcm[2 * i] / 32768.0f);
        s.right.push_back(pcm[2 * i + 1] / 32768.0f);
      }
      Mix_FreeChunk(chunk);
    } else {
      ADD_FAILURE() << file << ": " << Mix_GetError();
    }
    return decoded().emplace(file, std::move(s)).first->second;
  }
};

// Loudness of an effect: the RMS of its loudest 100 ms, so a tick and a long roar compare fairly.
double loudestWindowDb(const Sound& s) {
  const size_t window = kRate / 10, hop = kRate / 200;
  double best = 0;
  for (size_t start = 0; start == 0 || start + window <= s.frames(); start += hop) {
    double sum = 0;
    for (size_t i = start; i < std::min(s.frames(), start + window); ++i)
      sum += 0.5 * (s.left[i] * s.left[i] + s.right[i] * s.right[i]);
    best = std::max(best, sum / window);
  }
  return toDb(std::sqrt(best));
}

double rmsDb(const std::vector<float>& x, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += x[i] * x[i];
  return toDb(std::sqrt(sum / std::max<size_t>(1, to - from)));
}

TEST_F(SoundTest, EveryFileDecodesToItsLengthUnclipped) {
  for (const Expected& e : kSounds) {
    SCOPED_TRACE(e.file);
    const Sound& s = sound(e.file);
    ASSERT_GT(s.frames(), 0u);
    EXPECT_GE(s.seconds(), e.shortest);
    EXPECT_LE(s.seconds(), e.longest);
    float top = 0;
    for (size_t i = 0; i < s.frames(); ++i)
      top = std::max({top, std::abs(s.left[i]), std::abs(s.right[i])});
    EXPECT_LT(toDb(top), -0.5) << "peak";
    EXPECT_GT(toDb(top), -30.0) << "near silence";
  }
}

TEST_F(SoundTest, EffectsAndLoopsAreEachOfEvenLoudness) {
  for (Kind kind : {Kind::Effect, Kind::Music}) {
    std::vector<std::pair<double, const char*>> levels;
    for (const Expected& e : kSounds) {
      if (e.kind != kind) continue;
      const Sound& s = sound(e.file);
      ASSERT_GT(s.frames(), 0u) << e.file;
      const double db = kind == Kind::Effect
                            ? loudestWindowDb(s)
                            : 0.5 * (rmsDb(s.left, 0, s.frames()) + rmsDb(s.right, 0, s.frames()));
      levels.emplace_back(db, e.file);
    }
    const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LE(loudest->first - quietest->first, 2.0)
        << loudest->second << " at " << loudest->first << " dB, " << quietest->second << " at "
        << quietest->first << " dB";
  }
}

// Played looping, the last sample is followed by the first. That step must look like any other
// step of the music nearby, and neither end may be a stretch of near silence (the mark of a
// decoder or encoder gap, which would tick and stall on every pass).
TEST_F(SoundTest, LoopsJoinWithoutClickOrGap) {
  for (const Expected& e : kSounds) {
    if (e.kind != Kind::Music) continue;
    SCOPED_TRACE(e.file);
    const Sound& s = sound(e.file);
    ASSERT_GT(s.frames(), size_t{kRate});
    const size_t n = s.frames(), near = kRate / 50;  // 20 ms each side
    for (const std::vector<float>* channel : {&s.left, &s.right}) {
      const std::vector<float>& x = *channel;
      // Sample i of the loop played twice, so that the seam sits at `near`.
      auto at = [&](size_t i) { return x[(n - near + i) % n]; };
      auto step = [&](size_t i) { return std::abs(at(i) - at(i - 1)); };
      auto bend = [&](size_t i) { return std::abs(at(i) - 2 * at(i - 1) + at(i - 2)); };
      float steps = 0, bends = 0;
      for (size_t i = 2; i < 2 * near; ++i) {
        if (i != near) steps = std::max(steps, step(i));
        if (i != near && i != near + 1) bends = std::max(bends, bend(i));
      }
      EXPECT_LE(step(near), steps) << "step at the seam";
      EXPECT_LE(std::max(bend(near), bend(near + 1)), bends) << "kink at the seam";
      const double whole = rmsDb(x, 0, n);
      EXPECT_GT(rmsDb(x, 0, near), whole - 15) << "quiet start";
      EXPECT_GT(rmsDb(x, n - near, n), whole - 15) << "quiet end";
    }
  }
}

// What the mixer sends to the (dummy) device, recorded from its output hook.
class Recorder {
 public:
  Recorder() { Mix_SetPostMix(&Recorder::hear, this); }
  ~Recorder() { Mix_SetPostMix(nullptr, nullptr); }
  size_t frames() {
    std::lock_guard lock(mutex_);
    return heard_.size() / 2;
  }
  std::vector<Sint16> take() {
    std::lock_guard lock(mutex_);
    return std::move(heard_);
  }

 private:
  static void hear(void* self, Uint8* stream, int bytes) {
    auto* r = static_cast<Recorder*>(self);
    const auto* pcm = reinterpret_cast<const Sint16*>(stream);
    std::lock_guard lock(r->mutex_);
    r->heard_.insert(r->heard_.end(), pcm, pcm + bytes / 2);
  }
  std::mutex mutex_;
  std::vector<Sint16> heard_;
};

// The game streams its music and lets the mixer start it over. Played so from just before its
// end, a loop must be heard to run from its last sample straight into its first, with nothing
// between: the same samples as the file decoded whole.
TEST_F(SoundTest, LoopsStartOverSeamlesslyInThePlayer) {
  for (const Expected& e : kSounds) {
    if (e.kind != Kind::Music) continue;
    SCOPED_TRACE(e.file);
    const Sound& whole = sound(e.file);
    ASSERT_GT(whole.frames(), size_t{kRate});
    const std::string path = std::string(VANTORRA_SOUND_DIR) + "/" + e.file;
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    constexpr double kLead = 0.25;  // seconds of the end before the seam
    std::vector<Sint16> heard;
    {
      Recorder recorder;
      ASSERT_EQ(Mix_PlayMusic(music, -1), 0) << Mix_GetError();
      ASSERT_EQ(Mix_SetMusicPosition(whole.seconds() - kLead), 0) << Mix_GetError();
      recorder.take();  // whatever was mixed before the jump
      for (int wait = 0; wait < 500 && recorder.frames() < kRate; ++wait) SDL_Delay(10);
      Mix_HaltMusic();
      heard = recorder.take();
    }
    Mix_FreeMusic(music);
    ASSERT_GE(heard.size() / 2, size_t{kRate / 2});

    // Find the loop's first 1000 frames in what was heard, sample for sample.
    constexpr size_t kMatch = 1000;
    auto fileAt = [&](size_t i) {
      return std::array{static_cast<Sint16>(std::lround(whole.left[i] * 32768)),
                        static_cast<Sint16>(std::lround(whole.right[i] * 32768))};
    };
    auto same = [&](size_t heardFrame, size_t fileFrame) {
      const auto f = fileAt(fileFrame);
      return heard[2 * heardFrame] == f[0] && heard[2 * heardFrame + 1] == f[1];
    };
    size_t seam = 0;
    for (size_t h = kRate / 20; h + kMatch < heard.size() / 2 && seam == 0; ++h) {
      size_t i = 0;
      while (i < kMatch && same(h + i, i)) ++i;
      if (i == kMatch) seam = h;
    }
    ASSERT_NE(seam, 0u) << "the loop's start was not heard after its end";
    // Just before it, the loop's own last samples.
    const size_t n = whole.frames();
    size_t i = 1;
    while (i <= kRate / 20 && same(seam - i, n - i)) ++i;
    EXPECT_GT(i, size_t{kRate / 20})
        << "differs from the loop's end " << i << " frames before the seam";
  }
}

// Spectral colour of a sound: mean power in third-octave bands, in dB about their average.
std::vector<double> bandShape(const Sound& s) {
  constexpr size_t kSize = 2048;
  constexpr int kBands = 24;  // from 80 Hz up, a third of an octave each
  std::vector<double> power(kBands, 1e-12);
  std::vector<std::complex<double>> frame(kSize);
  for (size_t start = 0; start < s.frames(); start += kSize / 2) {
    for (size_t i = 0; i < kSize; ++i) {
      const size_t j = start + i;
      const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / kSize);
      frame[i] = j < s.frames() ? hann * 0.5 * (s.left[j] + s.right[j]) : 0.0;
    }
    // Iterative radix-2 transform.
    for (size_t i = 1, j = 0; i < kSize; ++i) {
      size_t bit = kSize >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(frame[i], frame[j]);
    }
    for (size_t len = 2; len <= kSize; len <<= 1) {
      const std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / len);
      for (size_t i = 0; i < kSize; i += len) {
        std::complex<double> r = 1;
        for (size_t k = 0; k < len / 2; ++k, r *= w) {
          const auto a = frame[i + k], b = frame[i + k + len / 2] * r;
          frame[i + k] = a + b;
          frame[i + k + len / 2] = a - b;
        }
      }
    }
    for (size_t bin = 1; bin < kSize / 2; ++bin) {
      const double hz = static_cast<double>(bin) * kRate / kSize;
      const int band = static_cast<int>(std::floor(3 * std::log2(hz / 80.0)));
      if (band >= 0 && band < kBands) power[band] += std::norm(frame[bin]);
    }
  }
  // Blur neighbouring bands, so that a mere change of pitch does not count as a new colour.
  std::vector<double> shape;
  for (int b = 0; b < kBands; ++b) {
    const double below = power[std::max(b - 1, 0)], above = power[std::min(b + 1, kBands - 1)];
    shape.push_back(10 * std::log10(below + 2 * power[b] + above));
  }
  double mean = 0;
  for (double v : shape) mean += v / kBands;
  for (double& v : shape) v = std::max(v - mean, -40.0);
  return shape;
}

// Envelope of a sound: level of each 10 ms, in dB below its loudest, floored at -40 dB.
std::vector<double> envelope(const Sound& s) {
  const size_t frame = kRate / 100;
  std::vector<double> levels;
  for (size_t start = 0; start < s.frames(); start += frame) {
    double sum = 0;
    const size_t end = std::min(s.frames(), start + frame);
    for (size_t i = start; i < end; ++i) sum += s.left[i] * s.left[i] + s.right[i] * s.right[i];
    levels.push_back(10 * std::log10(sum / (2.0 * frame) + 1e-12));
  }
  const double top = *std::max_element(levels.begin(), levels.end());
  for (double& v : levels) v = std::max(v - top, -40.0);
  return levels;
}

// Mean absolute difference, the shorter side padded with `floor`.
double distance(std::vector<double> a, std::vector<double> b, double floor) {
  const size_t n = std::max(a.size(), b.size());
  a.resize(n, floor);
  b.resize(n, floor);
  double sum = 0;
  for (size_t i = 0; i < n; ++i) sum += std::abs(a[i] - b[i]);
  return sum / n;
}

TEST_F(SoundTest, NoTwoEffectsAreAlike) {
  struct Features {
    const char* file;
    std::vector<double> shape, envelope;
  };
  std::vector<Features> effects;
  for (const Expected& e : kSounds) {
    if (e.kind != Kind::Effect) continue;
    const Sound& s = sound(e.file);
    ASSERT_GT(s.frames(), 0u) << e.file;
    effects.push_back({e.file, bandShape(s), envelope(s)});
  }
  // Alike means both the same colour of sound (within 8 dB a band on average; a copy a semitone
  // away is at 5) and the same shape in time (within 6 dB a frame on average).
  for (size_t a = 0; a < effects.size(); ++a)
    for (size_t b = a + 1; b < effects.size(); ++b) {
      const double colour = distance(effects[a].shape, effects[b].shape, -40);
      const double shape = distance(effects[a].envelope, effects[b].envelope, -40);
      EXPECT_FALSE(colour < 8.0 && shape < 6.0)
          << effects[a].file << " and " << effects[b].file << ": " << colour << " dB apart in "
          << "colour, " << shape << " dB in shape";
    }
}

}  // namespace
}  // namespace vantorra
