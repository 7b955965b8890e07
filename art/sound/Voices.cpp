/*
 * Builds single notes as sample buffers, each voice adding up its own oscillators, noise and
 * envelopes one frame at a time. Time is taken as the frame index over kRate, and envelopes are
 * multiplied into the signal, so a buffer's length has to cover the release. Notes of a given
 * length are faded by fadeTail(), while held ones end through held(). Noise and random phases come
 * from the caller's seed, so no state passes from one note to the next.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>

namespace vantorra::sound {

namespace {

// Fades the last few milliseconds so that no note ends on a step.
void fadeTail(Buffer& b, double seconds = 0.01) {
  // A buffer shorter than the fade is faded over its whole length, and an empty one gives n = 0
  // and skips the loop. At i = 0 the factor is 0.5 - 0.5 = 0, so the very last sample becomes
  // zero.
  const size_t n = std::min(b.size(), samples(seconds));
  for (size_t i = 0; i < n; ++i) {
    const double x = static_cast<double>(i) / n;
    b[b.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
  }
}

// Fall from 1 to 0 over `fade` seconds after `held`.
double held(double t, double heldFor, double fade) {
  // The release has to end at heldFor + fade, which is also the length the callers give their
  // buffers.
  return release(t, heldFor + fade, fade);
}

}  // namespace

Buffer struck(double hz, std::initializer_list<Partial> partials, double seconds, double attack) {
  Buffer out(samples(seconds));
  for (const Partial& p : partials) {
    const double step = kTwoPi * hz * p.ratio / kRate;
    // A partial this close to half the sample rate would fold back as a false lower tone, so it is
    // left out.
    if (hz * p.ratio > 0.45 * kRate) continue;
    for (size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      out[i] += static_cast<float>(p.level * decay(t, p.decay) * std::sin(step * i));
    }
  }
  for (size_t i = 0; i < out.size(); ++i)
    out[i] *= static_cast<float>(attackCurve(static_cast<double>(i) / kRate, attack));
  fadeTail(out);
  return out;
}

Buffer fm(const Fm& s) {
  Buffer out(samples(s.seconds));
  // Both phases count cycles, not radians. They are accumulated because the glide changes the
  // pitch from frame to frame.
  double carrier = 0, modulator = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The glide is in semitones: a glide of 12 starts at 2^(12/12) = 2 times s.hz and settles on
    // s.hz.
    const double hz = s.hz * std::pow(2.0, s.glide * decay(t, s.glideTime) / 12.0);
    const double index = s.index * decay(t, s.indexDecay);
    const double tremolo = 1.0 - s.tremolo * (0.5 + 0.5 * std::sin(kTwoPi * 5.0 * t));
    const double level = attackCurve(t, s.attack) * decay(t, s.decay) * tremolo;
    out[i] = static_cast<float>(level *
                                std::sin(kTwoPi * carrier + index * std::sin(kTwoPi * modulator)));
    carrier += hz / kRate;
    modulator += hz * s.ratio / kRate;
    // Dropping whole cycles leaves the sine unchanged and keeps the phase small enough to stay
    // precise.
    carrier -= std::floor(carrier);
    modulator -= std::floor(modulator);
  }
  fadeTail(out, 0.03);
  return out;
}

Buffer pluck(double hz, double seconds, double brightness, double sustain, uint64_t seed) {
  Buffer out(samples(seconds));
  const double period = static_cast<double>(kRate) / hz;
  const double delay = period - 0.5;  // the two-point average adds half a sample
  // A note makes sustain * kRate / period passes through the loop in `sustain` seconds, so this
  // loss per pass multiplies up to 10^-3, a fall of 60 dB.
  const float loss = static_cast<float>(std::pow(10.0, -3.0 * period / (sustain * kRate)));
  // A ring a few samples longer than the period, so the two samples read back are not yet
  // overwritten.
  std::vector<float> history(static_cast<size_t>(period) + 4, 0.0f);
  const size_t size = history.size();
  Random random(seed);
  OnePole tone, softer;
  tone.set(brightness);
  softer.set(brightness * 2);
  // Noise enters for one period only; after that the loop feeds on its own output.
  const size_t burst = static_cast<size_t>(period);
  float previous = 0, dcIn = 0, dcOut = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    // A short ramp in, so the pluck's onset is felt rather than heard as a tick.
    const float ramp = static_cast<float>(attackCurve(static_cast<double>(i) / kRate, 0.002));
    const float excite = i < burst ? ramp * softer.process(tone.process(random.bipolar())) : 0.0f;
    // Read the loop `delay` samples back, linearly between the two nearest.
    const double back = static_cast<double>(i) - delay;
    float delayed = 0;
    // Until one full delay has passed there is nothing to read back, and the index would be
    // negative.
    if (back >= 0) {
      const size_t whole = static_cast<size_t>(back);
      const float frac = static_cast<float>(back - whole);
      delayed = history[whole % size] * (1 - frac) + history[(whole + 1) % size] * frac;
    }
    // Averaging neighbouring samples damps high harmonics faster than low ones, as on a real
    // string.
    const float y = excite + loss * 0.5f * (delayed + previous);
    previous = delayed;
    history[i % size] = y;
    // Block the burst's offset.
    dcOut = y - dcIn + 0.995f * dcOut;
    dcIn = y;
    out[i] = dcOut;
  }
  fadeTail(out, 0.05);
  return out;
}

Stereo pad(double hz, double heldFor, const PadSpec& spec, uint64_t seed) {
  Stereo out(samples(heldFor + spec.release));
  Random random(seed);
  constexpr int kVoices = 3;
  for (int v = 0; v < kVoices; ++v) {
    // The voices lie at -1, 0 and +1 times the detune and go to the left, the centre and the
    // right.
    const double detune = spec.detune * (v - 1);
    double phase = random.range(0.0, 1.0);
    const double vibratoPhase = random.range(0.0, kTwoPi);
    Svf filter;
    Buffer& side = v == 0 ? out.left : out.right;
    Buffer* centre = v == 1 ? &out.left : nullptr;
    for (size_t i = 0; i < out.frames(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      // The cutoff opens from 0.6 of its value with the attack; it moves slowly enough to be set
      // once in 32 frames.
      if (i % 32 == 0) filter.set(spec.cutoff * (0.6 + 0.4 * attackCurve(t, spec.attack)), 0.7);
      const double vib = spec.vibrato * std::sin(kTwoPi * 4.7 * t + vibratoPhase);
      const double step = hz * std::pow(2.0, (detune + vib) / 12.0) / kRate;
      // The polyBlep term rounds off the saw's jump, and needs the phase before it advances.
      const double saw = 2.0 * phase - 1.0 - polyBlep(phase, step);
      phase += step;
      phase -= std::floor(phase);
      const double level = attackCurve(t, spec.attack) * held(t, heldFor, spec.release);
      const float y = static_cast<float>(filter.low(static_cast<float>(saw)) * level / kVoices);
      if (centre) {
        // 0.7 on both sides carries about the power of one side at full level: 0.49 + 0.49 = 0.98.
        out.left[i] += 0.7f * y;
        out.right[i] += 0.7f * y;
      } else {
        side[i] += y;
      }
    }
  }
  return out;
}

Buffer bass(double hz, double heldFor) {
  constexpr double kRelease = 0.25;
  Buffer out(samples(heldFor + kRelease));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double w = kTwoPi * hz * t;
    const double level =
        attackCurve(t, 0.012) * (0.6 + 0.4 * decay(t, 0.4)) * held(t, heldFor, kRelease);
    out[i] =
        static_cast<float>(level * (std::sin(w) + 0.22 * std::sin(2 * w) + 0.06 * std::sin(3 * w)));
  }
  return out;
}

Buffer flute(double hz, double heldFor, uint64_t seed) {
  constexpr double kRelease = 0.3;
  Buffer out(samples(heldFor + kRelease));
  PinkNoise breath(seed);
  Svf breathBand;
  breathBand.set(2 * hz, 2.0);
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The clamp holds the vibrato back for the first 0.35 seconds, after which it grows to 0.14
    // semitones.
    const double vibrato =
        0.14 * attackCurve(std::max(0.0, t - 0.35), 0.6) * std::sin(kTwoPi * 5.1 * t);
    phase += hz * std::pow(2.0, vibrato / 12.0) / kRate;
    phase -= std::floor(phase);
    const double w = kTwoPi * phase;
    const double level = attackCurve(t, 0.09) * held(t, heldFor, kRelease);
    const double tone = std::sin(w) + 0.12 * std::sin(2 * w) + 0.05 * std::sin(3 * w);
    // Breath is strongest at the onset, 0.5 + 1.5 = 2, and sinks to a quarter of that.
    const double air = breathBand.band(breath.next()) * (0.5 + 1.5 * decay(t, 0.1));
    out[i] = static_cast<float>(level * (tone + 0.35 * air));
  }
  return out;
}

Buffer shaker(double level, uint64_t seed) {
  Buffer out(samples(0.07));
  Random random(seed);
  Svf band;
  band.set(6000, 1.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    out[i] = static_cast<float>(level * attackCurve(t, 0.006) * decay(t, 0.018) *
                                band.band(random.bipolar()));
  }
  fadeTail(out);
  return out;
}

}  // namespace vantorra::sound
