/*
 * Builds the whole WAV file in memory, a 44-byte header and then the samples as 16-bit integers,
 * and writes it out in one go.
 */
#include "wav_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace pinfall::assetgen {

// WAV fields are little-endian whatever the host is.
static void put(std::string& out, std::uint32_t value, int bytes) {
  // Lowest byte first: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void write_wav(const std::filesystem::path& file, const Audio& audio) {
  const auto channels = static_cast<std::uint32_t>(audio.channels);
  const auto rate = static_cast<std::uint32_t>(audio.rate);
  const auto data_bytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
  std::string out;
  out.reserve(44 + data_bytes);
  out += "RIFF";
  // Counts the bytes after this field: the 44-byte header less its first 8, plus the samples.
  put(out, 36 + data_bytes, 4);
  out += "WAVEfmt ";
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, channels, 2);
  put(out, rate, 4);
  put(out, rate * channels * 2, 4);
  put(out, channels * 2, 2);
  put(out, 16, 2);
  out += "data";
  put(out, data_bytes, 4);
  for (const float s : audio.samples) {
    // Without the clamp, loud samples would wrap round in 16 bits; -1 gives -32767.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF, 2);
  }
  std::ofstream stream(file, std::ios::binary);
  stream.write(out.data(), static_cast<std::streamsize>(out.size()));
  // A failed open also leaves the stream failed, so it is caught here.
  if (!stream) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace pinfall::assetgen
