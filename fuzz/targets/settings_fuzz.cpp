// Stored settings: the input is a list of writes (keys and values of any bytes). Every value written
// must read back the same, in the session, in the list of entries and after the store is opened
// again; a difference aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/store/settings_store.hpp"
#include "fuzz_support.hpp"

namespace {

using pf::store::SettingEntry;
using pf::store::SettingsStore;
using pf::store::SettingValue;

// Reads the input a piece at a time; past its end everything is zero or empty.
struct Bytes {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  bool more() const { return at < size; }
  uint8_t byte() { return at < size ? data[at++] : 0; }
  std::string text(size_t n) {
    n = std::min(n, size - at);
    std::string s(reinterpret_cast<const char*>(data + at), n);
    at += n;
    return s;
  }
  int32_t number() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | byte();
    int32_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
  }
};

void check(const SettingsStore& store, const std::map<std::string, SettingValue>& expected) {
  std::vector<SettingEntry> want;
  for (const auto& [key, value] : expected) {
    want.push_back(SettingEntry{key, value});
    if (!store.has_key(key)) std::abort();
    if (const int32_t* n = std::get_if<int32_t>(&value)) {
      if (store.get_int(key) != *n) std::abort();
    } else if (store.get_text(key, "\x01 absent") != std::get<std::string>(value)) {
      std::abort();
    }
  }
  if (store.entries() != want) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pf::fuzz::quiet();
  const std::filesystem::path folder = pf::fuzz::scratch() / "settings";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::map<std::string, SettingValue> expected;
  {
    SettingsStore store = SettingsStore::open(folder);
    Bytes in{data, size};
    for (int writes = 0; in.more() && writes < 64; ++writes) {
      const uint8_t op = in.byte();
      std::string key = in.text(op >> 4);
      if (op & 1) {
        const int32_t value = in.number();
        store.set_int(key, value);
        expected.insert_or_assign(std::move(key), value);
      } else {
        std::string value = in.text(in.byte());
        store.set_text(key, value);
        expected.insert_or_assign(std::move(key), std::move(value));
      }
    }
    check(store, expected);
  }
  check(SettingsStore::open(folder), expected);
  return 0;
}
