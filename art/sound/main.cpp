// Renders one of the game's sounds: vantorra-sound FILE-NAME OUTPUT-PATH.
// Effects are matched in short-term loudness, loops in overall loudness; none may come near
// full scale, so that nothing clips after decoding.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Dsp.h"
#include "Effects.h"
#include "Encode.h"
#include "Music.h"

namespace vantorra::sound {
namespace {

constexpr double kEffectLoudness = -18.0;  // dBFS, loudest 100 ms of each effect
constexpr double kMusicLoudness = -20.0;   // dBFS, whole loop
constexpr float kCeiling = 0.84f;          // about -1.5 dBFS, room for the MP3 coder's overshoot

double loudestWindow(const Buffer& b) {
  const size_t window = samples(0.1), hop = samples(0.005);
  double best = 0;
  for (size_t start = 0; start == 0 || start + window <= b.size(); start += hop) {
    double sum = 0;
    const size_t end = std::min(b.size(), start + window);
    for (size_t i = start; i < end; ++i) sum += double(b[i]) * b[i];
    best = std::max(best, sum / window);
  }
  return std::sqrt(best);
}

double rms(const Stereo& s) {
  double sum = 0;
  for (size_t i = 0; i < s.frames(); ++i)
    sum += double(s.left[i]) * s.left[i] + double(s.right[i]) * s.right[i];
  return std::sqrt(sum / (2.0 * s.frames()));
}

void scale(Buffer& b, double gain) {
  for (float& x : b) x = static_cast<float>(x * gain);
}

// Drops the inaudible end of an effect's tail and fades the last few milliseconds.
void trim(Buffer& b) {
  const float floor = peak(b) * 0.001f;
  size_t end = b.size();
  while (end > 0 && std::abs(b[end - 1]) < floor) --end;
  b.resize(std::min(b.size(), end + samples(0.005)));
  const size_t fade = std::min(b.size(), samples(0.005));
  for (size_t i = 0; i < fade; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void checkCeiling(std::string_view name, float top) {
  if (top > kCeiling)
    throw std::runtime_error(std::string(name) + ": peak " + std::to_string(top) +
                             " too near full scale at the target loudness");
}

int render(std::string_view name, const std::string& output) {
  for (const EffectRecipe& recipe : effectRecipes()) {
    if (recipe.file != name) continue;
    Buffer audio = recipe.render();
    trim(audio);
    scale(audio, decibels(kEffectLoudness) / loudestWindow(audio));
    checkCeiling(name, peak(audio));
    writeWav(output, audio);
    return 0;
  }
  for (const MusicRecipe& recipe : musicRecipes()) {
    if (recipe.file != name) continue;
    Stereo audio = recipe.render();
    const double gain = decibels(kMusicLoudness) / rms(audio);
    scale(audio.left, gain);
    scale(audio.right, gain);
    checkCeiling(name, std::max(peak(audio.left), peak(audio.right)));
    writeMp3(output, audio);
    return 0;
  }
  std::fprintf(stderr, "no sound is named '%.*s'\n", static_cast<int>(name.size()), name.data());
  return 2;
}

}  // namespace
}  // namespace vantorra::sound

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FILE-NAME OUTPUT-PATH\n", argv[0]);
    return 2;
  }
  try {
    return vantorra::sound::render(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
