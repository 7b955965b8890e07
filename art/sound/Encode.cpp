/*
 * Turns rendered sample buffers into WAV or MP3 files. Both writers build the complete file in a
 * string and hand it to writeFile as their last step, so an encoding error throws before anything
 * reaches the disk. The WAV path lays out its header by hand through the little-endian put
 * helpers, while the MP3 path streams chunks through LAME and patches the first frame at the end.
 */
#include "Encode.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace vantorra::sound {

namespace {

void put16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& out, uint32_t v) {
  put16(out, static_cast<uint16_t>(v & 0xFFFF));
  put16(out, static_cast<uint16_t>(v >> 16));
}

// Writes beside the target and renames, so a failed render never leaves a file that looks done.
void writeFile(const std::string& path, const std::string& bytes) {
  const std::string partial = path + ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + partial);
  }
  // The stream's scope has ended by now, so the file is closed before it is renamed.
  std::filesystem::rename(partial, path);
}

}  // namespace

void writeWav(const std::string& path, const Buffer& mono) {
  const uint32_t dataBytes = static_cast<uint32_t>(mono.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // Counts everything after this field: the 44-byte header less its first 8 bytes, plus the
  // samples.
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, kRate);
  put32(out, kRate * 2);
  put16(out, 2);
  put16(out, 16);
  out += "data";
  put32(out, dataBytes);
  Random dither(7);
  for (float x : mono) {
    // Averaging two uniform draws gives a triangular spread of at most one 16-bit step either way.
    // The clamp below matters at full scale: 32767.9 would otherwise round to 32768 and wrap to a
    // negative sample.
    const double d = (dither.bipolar() + dither.bipolar()) * 0.5;
    const long v = std::lround(std::clamp(x * 32767.0 + d, -32768.0, 32767.0));
    put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  writeFile(path, out);
}

void writeMp3(const std::string& path, const Stereo& audio) {
  // The deleter closes the encoder on every exit, including the throws below.
  std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
  if (!lame) throw std::runtime_error("cannot start the MP3 encoder");
  lame_set_num_channels(lame.get(), 2);
  lame_set_in_samplerate(lame.get(), kRate);
  lame_set_out_samplerate(lame.get(), kRate);
  lame_set_VBR(lame.get(), vbr_mtrh);
  lame_set_VBR_quality(lame.get(), 2.0f);
  lame_set_quality(lame.get(), 2);
  // Makes the encoder put a placeholder frame first, which the copy near the end of this function
  // overwrites in place.
  lame_set_bWriteVbrTag(lame.get(), 1);
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("bad MP3 encoder settings");

  std::string out;
  constexpr size_t kChunk = 8192;
  // LAME's worst case is 1.25 bytes a sample plus 7200, here 17440 bytes. The flush and the header
  // frame reuse this buffer.
  std::vector<unsigned char> buffer(kChunk * 5 / 4 + 7200);
  for (size_t at = 0; at < audio.frames(); at += kChunk) {
    const int n = static_cast<int>(std::min(kChunk, audio.frames() - at));
    const int bytes =
        lame_encode_buffer_ieee_float(lame.get(), audio.left.data() + at, audio.right.data() + at,
                                      n, buffer.data(), static_cast<int>(buffer.size()));
    if (bytes < 0) throw std::runtime_error("MP3 encoding failed");
    out.append(reinterpret_cast<const char*>(buffer.data()), bytes);
  }
  const int tail = lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size()));
  if (tail < 0) throw std::runtime_error("MP3 encoding failed");
  out.append(reinterpret_cast<const char*>(buffer.data()), tail);
  // The first frame was kept free for the header that records delay, padding and length.
  const size_t tagBytes = lame_get_lametag_frame(lame.get(), buffer.data(), buffer.size());
  if (tagBytes == 0 || tagBytes > out.size()) throw std::runtime_error("no MP3 length header");
  std::copy_n(buffer.data(), tagBytes, out.begin());
  writeFile(path, out);
}

}  // namespace vantorra::sound
