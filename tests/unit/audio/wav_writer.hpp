#pragma once
// Small WAV files written by the tests at run time, so no binary file is kept in the sources.

#include <filesystem>

namespace pf::test {

// Writes a mono 16-bit 22050 Hz sine tone of 440 Hz lasting `seconds` at `amplitude` (0..1),
// creating the folder.
void write_tone_wav(const std::filesystem::path& file, double seconds, double amplitude = 0.5);
// Writes a file named like a sound that holds no sound.
void write_garbage(const std::filesystem::path& file);

}  // namespace pf::test
