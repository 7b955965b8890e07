#pragma once

// Small signal-processing kit shared by the effects and the music: deterministic noise, a filter
// that may be swept every sample, a reverb, and mixing into buffers.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace vantorra::sound {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Buffer = std::vector<float>;

struct Stereo {
  Buffer left, right;
  explicit Stereo(size_t frames = 0) : left(frames), right(frames) {}
  size_t frames() const { return left.size(); }
};

inline size_t samples(double seconds) {
  return static_cast<size_t>(std::lround(seconds * kRate));
}
inline double midiHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}
inline float decibels(double db) {
  return static_cast<float>(std::pow(10.0, db / 20.0));
}

// Noise with a fixed seed, so that every render is the same to the bit.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  // Uniform in [-1, 1).
  float bipolar() { return static_cast<float>((next() >> 40) * (2.0 / 16777216.0) - 1.0); }
  // Uniform in [lo, hi).
  double range(double lo, double hi) { return lo + (hi - lo) * ((next() >> 11) * 0x1.0p-53); }

 private:
  uint64_t state_;
};

// Pink-ish noise (Paul Kellet's economy filter), softer than white for engines and breath.
class PinkNoise {
 public:
  explicit PinkNoise(uint64_t seed) : random_(seed) {}
  float next() {
    const float white = random_.bipolar();
    b0_ = 0.99765f * b0_ + white * 0.0990460f;
    b1_ = 0.96300f * b1_ + white * 0.2965164f;
    b2_ = 0.57000f * b2_ + white * 1.0526913f;
    return (b0_ + b1_ + b2_ + white * 0.1848f) * 0.25f;
  }

 private:
  Random random_;
  float b0_ = 0, b1_ = 0, b2_ = 0;
};

// State-variable filter in trapezoidal form: stays stable when its frequency moves every sample.
class Svf {
 public:
  struct Out {
    float low, band, high;
  };
  void set(double hz, double q) {
    const double g = std::tan(std::numbers::pi * std::min(hz, 0.45 * kRate) / kRate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  Out process(float x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k_ * v1 - v2)};
  }
  float low(float x) { return process(x).low; }
  float band(float x) { return process(x).band; }
  float high(float x) { return process(x).high; }

 private:
  double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// One-pole smoother, for gentle tone shaping and parameter glides.
class OnePole {
 public:
  void set(double hz) { a_ = std::exp(-kTwoPi * hz / kRate); }
  float process(float x) { return y_ = static_cast<float>(x + a_ * (y_ - x)); }

 private:
  double a_ = 0;
  float y_ = 0;
};

// Feedback-delay-network reverb: eight damped delay lines mixed by a Householder matrix.
class Reverb {
 public:
  Reverb(double seconds, double size, double damping, double predelay);
  // Adds the reverb of `input` into `out`, wrapping around when `loop` is set so that a loop's
  // tail lands on its start; the input is then run twice so the reverb is in its steady state.
  void apply(const Buffer& input, Stereo& out, float gain, bool loop);

 private:
  struct Line {
    std::vector<float> data;
    size_t pos = 0;
    float gain = 0;
    OnePole damp;
  };
  std::vector<Line> lines_;
  std::vector<float> pre_;
  size_t prePos_ = 0;
};

// Envelope shapes, t in seconds from the note's start.
inline double attackCurve(double t, double attack) {
  if (t >= attack) return 1.0;
  const double x = std::sin(0.5 * std::numbers::pi * t / attack);
  return x * x;
}
inline double decay(double t, double tau) {
  return std::exp(-t / tau);
}
// Raised-cosine fade over the last `fade` seconds before `end`.
inline double release(double t, double end, double fade) {
  if (t <= end - fade) return 1.0;
  if (t >= end) return 0.0;
  return 0.5 + 0.5 * std::cos(std::numbers::pi * (t - (end - fade)) / fade);
}

// Band-limited sawtooth step correction.
inline double polyBlep(double phase, double step) {
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Adds `source` into `target` from sample `at`, wrapping past the end when `wrap` is set.
void mixInto(Buffer& target, const Buffer& source, int64_t at, float gain, bool wrap);
// Peak of the absolute sample values.
float peak(const Buffer& buffer);

}  // namespace vantorra::sound
