#pragma once

#include <string>

#include "Dsp.h"

namespace vantorra::sound {

// 16-bit PCM, mono, with triangular dither from a fixed seed. Throws on failure.
void writeWav(const std::string& path, const Buffer& mono);
// Variable-bit-rate stereo MP3 with the encoder's delay and padding recorded in its header, so
// that a gapless decoder returns exactly the samples given and a loop joins without a gap.
void writeMp3(const std::string& path, const Stereo& audio);

}  // namespace vantorra::sound
