#pragma once
// How long a WAV file sounds, read from its header without decoding its samples: the silent
// backend needs only the length of a sound, and the menu's music alone is megabytes of samples.

#include <filesystem>
#include <string>

namespace pf {

struct WavLength {
  enum class Kind {
    Plain,   // PCM or float samples: `seconds` is the length
    Other,   // a WAV of another encoding (ADPCM, a-law, ...): only decoding tells its length
    Broken,  // not a WAV file, or one without a usable format or data: `error` says why
  };
  Kind kind = Kind::Broken;
  double seconds = 0;
  std::string error;
};

// A data chunk cut short by the end of the file counts as far as it goes, as SDL's reader takes it.
WavLength read_wav_length(const std::filesystem::path& file);

}  // namespace pf
