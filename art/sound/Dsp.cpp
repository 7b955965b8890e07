/*
 * Holds the sample loops too long for the header: the reverb, the additive mixer and the peak
 * scan. A Reverb sizes its delay lines once, then apply sends each sample through the pre-delay,
 * the lines and the mixing matrix and adds the result to the output. Line contents and positions
 * outlive a call, so a silent start needs a new Reverb.
 */
#include "Dsp.h"

#include <algorithm>
#include <array>

namespace vantorra::sound {

Reverb::Reverb(double seconds, double size, double damping, double predelay) {
  // Mutually prime lengths in milliseconds, scaled by the room size.
  constexpr std::array kLengths{31.3, 37.9, 41.9, 45.7, 53.1, 59.3, 67.7, 73.9};
  for (double ms : kLengths) {
    Line line;
    // At size 1 the 31.3 ms line holds 1380 samples. The floor of 8 keeps a tiny room from giving
    // an empty line, which the modulo in apply cannot take.
    const size_t length = std::max<size_t>(8, samples(ms * size / 1000.0));
    line.data.assign(length, 0.0f);
    // Each pass through a line loses its share of 60 dB over `seconds`.
    line.gain = static_cast<float>(std::pow(10.0, -3.0 * length / (seconds * kRate)));
    line.damp.set(damping);
    lines_.push_back(std::move(line));
  }
  pre_.assign(std::max<size_t>(1, samples(predelay)), 0.0f);
}

void Reverb::apply(const Buffer& input, Stereo& out, float gain, bool loop) {
  const size_t n = input.size();
  const int passes = loop ? 2 : 1;
  const size_t total = loop ? n * passes : out.frames();
  std::array<float, 8> taps{};
  for (size_t i = 0; i < total; ++i) {
    // After the input ends, silence goes in and the tail rings on. Testing i first also avoids i %
    // 0 for an empty input.
    const float x = i < n * passes ? input[i % n] : 0.0f;
    const float delayed = pre_[prePos_];
    pre_[prePos_] = x;
    prePos_ = (prePos_ + 1) % pre_.size();

    float sum = 0;
    for (size_t l = 0; l < lines_.size(); ++l) {
      Line& line = lines_[l];
      taps[l] = line.damp.process(line.data[line.pos]) * line.gain;
      sum += taps[l];
    }
    // Taking a quarter of the sum from each tap is a reflection that keeps the energy, so the
    // decay comes from the line gains and damping alone.
    const float householder = sum * (2.0f / lines_.size());
    for (size_t l = 0; l < lines_.size(); ++l) {
      Line& line = lines_[l];
      const float sign = (l & 1) ? -1.0f : 1.0f;
      line.data[line.pos] = taps[l] - householder + sign * delayed * 0.35f;
      line.pos = (line.pos + 1) % line.data.size();
    }
    if (loop && i < n) continue;  // the first pass only fills the lines
    const size_t at = loop ? i - n : i;
    if (at >= out.frames()) continue;
    out.left[at] += gain * (taps[0] - taps[2] + taps[4] - taps[6]);
    out.right[at] += gain * (taps[1] - taps[3] + taps[5] - taps[7]);
  }
}

void mixInto(Buffer& target, const Buffer& source, int64_t at, float gain, bool wrap) {
  const int64_t n = static_cast<int64_t>(target.size());
  for (size_t i = 0; i < source.size(); ++i) {
    int64_t j = at + static_cast<int64_t>(i);
    if (wrap) {
      // The remainder keeps the sign of j: with n = 10, -3 stays -3 and the next line makes it 7.
      j %= n;
      if (j < 0) j += n;
    } else if (j < 0 || j >= n) {
      continue;
    }
    target[j] += gain * source[i];
  }
}

float peak(const Buffer& buffer) {
  float p = 0;
  for (float x : buffer) p = std::max(p, std::abs(x));
  return p;
}

}  // namespace vantorra::sound
