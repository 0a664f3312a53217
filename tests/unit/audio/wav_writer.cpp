/*
 * Writes a 44-byte WAV header field by field, low byte first, then computed sine samples; or plain
 * text under a sound's name, for tests of unusable files.
 */
#include "wav_writer.hpp"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace pf::test {

static void put32(std::ofstream& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

static void put16(std::ofstream& out, uint16_t v) {
  out.put(static_cast<char>(v & 0xFF));
  out.put(static_cast<char>(v >> 8));
}

void write_tone_wav(const std::filesystem::path& file, double seconds, double amplitude) {
  constexpr uint32_t kRate = 22050;
  std::filesystem::create_directories(file.parent_path());
  // The fraction is dropped: 0.25 s gives 5512.5, so 5512 frames are written.
  const auto frames = static_cast<uint32_t>(seconds * kRate);
  std::ofstream out(file, std::ios::binary);
  out.write("RIFF", 4);
  // Counts the bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data chunk's
  // header and 2 a frame, so 5512 frames give 11060.
  put32(out, 36 + frames * 2);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, kRate);
  put32(out, kRate * 2);
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, frames * 2);
  for (uint32_t i = 0; i < frames; ++i) {
    const double s = amplitude * std::sin(2 * std::numbers::pi * 440.0 * i / kRate);
    // The amplitude must stay within 1 for the sample to fit int16_t; 0.5 peaks near 16384.
    put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767))));
  }
}

void write_garbage(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << "this is a text file, not a RIFF WAVE sound\n";
}

}  // namespace pf::test
