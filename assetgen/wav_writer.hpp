#pragma once

#include <filesystem>
#include <vector>

namespace pinfall::assetgen {

// A block of sound: samples in -1..1, interleaved when there is more than one channel.
struct Audio {
  int channels = 1;
  int rate = 44100;
  std::vector<float> samples;
};

// Writes 16-bit PCM WAV; throws std::runtime_error naming the file on failure.
void write_wav(const std::filesystem::path& file, const Audio& audio);

}  // namespace pinfall::assetgen
