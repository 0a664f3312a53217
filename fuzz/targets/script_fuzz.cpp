// Script text through the script reader: any text is either read or refused with a ScriptError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/app/script.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pf::fuzz::quiet();
  try {
    pf::parse_script(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const pf::ScriptError&) {
  }
  return 0;
}
