// Clip files through the clip reader: a file is either a clip or a DataError naming what is wrong.
#include <cstddef>
#include <cstdint>

#include "engine/anim/clip_parser.hpp"
#include "engine/core/data_error.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pf::fuzz::quiet();
  try {
    pf::read_clip_file(pf::fuzz::write_input("clips/fuzz.json", data, size));
  } catch (const pf::DataError&) {
  }
  return 0;
}
