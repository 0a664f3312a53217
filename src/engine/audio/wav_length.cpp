/*
 * Tells how long a WAV file plays from its headers, without reading the samples. read_wav_length()
 * checks the RIFF header and walks the chunks: read_format() fills a Format from the fmt chunk,
 * and the data chunk ends the walk with a length, or with Other when the encoding is neither PCM
 * nor float. The format has to come first, since the length is computed from it.
 */
#include "engine/audio/wav_length.hpp"

#include <array>
#include <cstdint>
#include <fstream>

namespace pf {

namespace {

constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

// Builds the value lowest byte first, whatever the machine's byte order; the casts keep a high top
// byte out of an int's sign bit.
uint32_t le32(const unsigned char* b) {
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
         static_cast<uint32_t>(b[3]) << 24;
}
uint16_t le16(const unsigned char* b) {
  return static_cast<uint16_t>(b[0] | b[1] << 8);
}

WavLength broken(std::string why) {
  return {WavLength::Kind::Broken, 0, std::move(why)};
}

struct Format {
  uint16_t encoding = 0;
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint16_t block = 0;  // bytes of one frame, every channel's sample
  uint16_t bits = 0;
};

// The fmt chunk's fields; an extensible format's encoding is the first two bytes of its subformat.
bool read_format(std::ifstream& in, uint32_t size, Format& f) {
  std::array<unsigned char, 40> b{};
  if (size < 16) return false;
  // A longer chunk's tail can stay unread, because the caller seeks to each chunk by offset.
  const uint32_t kept = std::min<uint32_t>(size, b.size());
  if (!in.read(reinterpret_cast<char*>(b.data()), kept)) return false;
  f.encoding = le16(&b[0]);
  f.channels = le16(&b[2]);
  f.rate = le32(&b[4]);
  f.block = le16(&b[12]);
  f.bits = le16(&b[14]);
  if (f.encoding == kExtensible) {
    if (kept < 40) return false;
    f.encoding = le16(&b[24]);
  }
  return true;
}

bool plain_bits(const Format& f) {
  if (f.encoding == kPcm) return f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
  return f.bits == 32 || f.bits == 64;
}

}  // namespace

WavLength read_wav_length(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return broken("cannot be opened");
  in.seekg(0, std::ios::end);
  const auto file_size = static_cast<uint64_t>(in.tellg());
  in.seekg(0);
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
      std::string_view(reinterpret_cast<const char*>(riff.data()), 4) != "RIFF" ||
      std::string_view(reinterpret_cast<const char*>(riff.data()) + 8, 4) != "WAVE")
    return broken("not a RIFF WAVE file");
  Format f;
  bool have_format = false;
  uint64_t at = riff.size();
  while (at + 8 <= file_size) {
    std::array<unsigned char, 8> head{};
    in.seekg(static_cast<std::streamoff>(at));
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) break;
    const std::string_view id(reinterpret_cast<const char*>(head.data()), 4);
    const uint32_t size = le32(&head[4]);
    if (id == "fmt ") {
      if (!read_format(in, size, f)) return broken("its format chunk is cut short");
      have_format = true;
    } else if (id == "data") {
      if (!have_format) return broken("its samples come before their format");
      if (f.encoding != kPcm && f.encoding != kFloat) return {WavLength::Kind::Other, 0, ""};
      // Two channels of 16 bits need a block of 4. Passing these checks also means block and rate
      // are not zero in the divisions below.
      if (f.channels == 0 || f.rate == 0 || !plain_bits(f) ||
          f.block != static_cast<uint32_t>(f.channels) * f.bits / 8)
        return broken("its format is not one of channels, rate and sample size that can be played");
      // A declared size beyond the end of the file counts only the bytes present.
      const uint64_t bytes = std::min<uint64_t>(size, file_size - (at + 8));
      // The integer division drops a partial last frame: 176403 bytes in blocks of 4 are 44100
      // frames, one second at 44100 Hz.
      return {WavLength::Kind::Plain, static_cast<double>(bytes / f.block) / f.rate, ""};
    }
    at += 8 + static_cast<uint64_t>(size) + (size & 1);  // chunks are padded to an even size
  }
  return broken(have_format ? "it holds no samples" : "it has no format chunk");
}

}  // namespace pf
