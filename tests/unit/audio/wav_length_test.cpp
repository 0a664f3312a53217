// A WAV's length from its header: plain samples in their usual layouts, the ones only decoding
// can tell, and files that are not playable sounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/wav_length.hpp"
#include "temp_dir.hpp"

namespace pf::test {
namespace {

using Bytes = std::vector<unsigned char>;
using Kind = WavLength::Kind;

void put(Bytes& b, uint32_t v, int n) {
  for (int i = 0; i < n; ++i) b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

Bytes chunk(const char* id, const Bytes& body, uint32_t declared_size = UINT32_MAX) {
  Bytes b(id, id + 4);
  put(b, declared_size == UINT32_MAX ? static_cast<uint32_t>(body.size()) : declared_size, 4);
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() % 2) b.push_back(0);
  return b;
}

// A fmt chunk's body; `subformat` makes it the extensible layout with that encoding.
Bytes format(uint16_t encoding, uint16_t channels, uint32_t rate, uint16_t bits, int subformat = -1,
             int block = -1) {
  Bytes b;
  const auto align = static_cast<uint16_t>(block >= 0 ? block : channels * bits / 8);
  put(b, subformat >= 0 ? 0xFFFE : encoding, 2);
  put(b, channels, 2);
  put(b, rate, 4);
  put(b, rate * align, 4);
  put(b, align, 2);
  put(b, bits, 2);
  if (subformat >= 0) {
    put(b, 22, 2);    // extra bytes
    put(b, bits, 2);  // valid bits
    put(b, 0, 4);     // channel mask
    put(b, static_cast<uint32_t>(subformat), 2);
    for (int i = 0; i < 14; ++i) b.push_back(0);  // the rest of the subformat's GUID
  }
  return b;
}

Bytes wave(const std::vector<Bytes>& chunks) {
  Bytes body{'W', 'A', 'V', 'E'};
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes b{'R', 'I', 'F', 'F'};
  put(b, static_cast<uint32_t>(body.size()), 4);
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

Bytes zeros(size_t n) {
  return Bytes(n, 0);
}

struct LengthCase {
  const char* name;
  Bytes file;
  Kind kind;
  double seconds;        // for a plain one
  const char* error;     // part of the reason, for a broken one
};

void PrintTo(const LengthCase& c, std::ostream* os) {
  *os << c.name;
}

class WavLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(WavLengthTest, TellsTheLengthOrWhyNot) {
  TempDir dir;
  const auto file = dir.path() / "sound.wav";
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(GetParam().file.data()),
              static_cast<std::streamsize>(GetParam().file.size()));
  }
  const WavLength got = read_wav_length(file);
  ASSERT_EQ(got.kind, GetParam().kind) << got.error;
  if (got.kind == Kind::Plain) {
    EXPECT_NEAR(got.seconds, GetParam().seconds, 1e-9);
  } else if (got.kind == Kind::Broken) {
    EXPECT_NE(got.error.find(GetParam().error), std::string::npos) << got.error;
  }
}

// 16-bit stereo at 44.1 kHz is 4 bytes a frame.
const Bytes kCd = format(1, 2, 44100, 16);

INSTANTIATE_TEST_SUITE_P(
    Files, WavLengthTest,
    ::testing::Values(
        LengthCase{"Pcm", wave({chunk("fmt ", kCd), chunk("data", zeros(44100 * 4))}), Kind::Plain, 1.0, ""},
        LengthCase{"FloatMono", wave({chunk("fmt ", format(3, 1, 8000, 32)), chunk("data", zeros(4000 * 4))}),
                   Kind::Plain, 0.5, ""},
        LengthCase{"Extensible24Bit",
                   wave({chunk("fmt ", format(0, 2, 48000, 24, 1)), chunk("data", zeros(12000 * 6))}), Kind::Plain,
                   0.25, ""},
        // An odd-sized chunk before the format is padded to an even size.
        LengthCase{"AfterAnOddChunk",
                   wave({chunk("LIST", zeros(5)), chunk("fmt ", kCd), chunk("data", zeros(441 * 4))}), Kind::Plain,
                   0.01, ""},
        // Two seconds declared, a quarter of one written, and half a frame at the end.
        LengthCase{"DataCutShort", wave({chunk("fmt ", kCd), chunk("data", zeros(11025 * 4 + 2), 44100 * 8)}),
                   Kind::Plain, 0.25, ""},
        LengthCase{"Adpcm", wave({chunk("fmt ", format(2, 1, 22050, 4, -1, 512)), chunk("data", zeros(1024))}),
                   Kind::Other, 0, ""},
        LengthCase{"NotRiff", Bytes{'t', 'e', 'x', 't', ' ', 'f', 'i', 'l', 'e', ' ', 'n', 'o'}, Kind::Broken, 0,
                   "not a RIFF WAVE"},
        LengthCase{"DataBeforeFormat", wave({chunk("data", zeros(16)), chunk("fmt ", kCd)}), Kind::Broken, 0,
                   "before their format"},
        LengthCase{"NoRate", wave({chunk("fmt ", format(1, 2, 0, 16)), chunk("data", zeros(16))}), Kind::Broken,
                   0, "format"},
        LengthCase{"OddSampleSize", wave({chunk("fmt ", format(1, 1, 8000, 12)), chunk("data", zeros(16))}),
                   Kind::Broken, 0, "format"},
        LengthCase{"FrameSizeWrong", wave({chunk("fmt ", format(1, 2, 8000, 16, -1, 3)), chunk("data", zeros(16))}),
                   Kind::Broken, 0, "format"},
        LengthCase{"FormatCutShort", wave({chunk("fmt ", zeros(16), 40)}), Kind::Broken, 0, "cut short"},
        LengthCase{"NoSamples", wave({chunk("fmt ", kCd)}), Kind::Broken, 0, "no samples"},
        LengthCase{"NoFormat", wave({chunk("LIST", zeros(4))}), Kind::Broken, 0, "no format"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(WavLength, AMissingFileIsBroken) {
  EXPECT_EQ(read_wav_length("/nonexistent/sound.wav").kind, Kind::Broken);
}

}  // namespace
}  // namespace pf::test
