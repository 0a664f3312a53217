#include "engine/store/data_folder.hpp"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <string>

namespace fs = std::filesystem;

namespace pf::store {

static constexpr const char* kEnvironmentVariable = "PINFALL_DATA_DIR";

static fs::path preference_path() {
  char* pref = SDL_GetPrefPath("Pinfall", "Pinfall");
  if (pref == nullptr) {
    std::error_code ec;
    fs::path fallback = fs::current_path(ec) / "pinfall-data";
    spdlog::warn("SDL gives no preference folder ({}); keeping data in {}", SDL_GetError(),
                 fallback.string());
    return fallback;
  }
  // SDL ends the path with a separator; without it the folder reads the same as one given by hand.
  std::string text = pref;
  SDL_free(pref);
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

static fs::path choose_folder(const std::optional<fs::path>& from_flag) {
  if (from_flag && !from_flag->empty()) return *from_flag;
  if (const char* from_environment = std::getenv(kEnvironmentVariable);
      from_environment != nullptr && *from_environment != '\0') {
    return from_environment;
  }
  return preference_path();
}

fs::path resolve_data_folder(const std::optional<fs::path>& from_flag) {
  fs::path folder = choose_folder(from_flag);
  std::error_code ec;
  fs::create_directories(folder, ec);
  // Not reported here: the settings store says in one line that the folder cannot be used.
  if (ec) spdlog::debug("Cannot create data folder {}: {}", folder.string(), ec.message());
  return folder;
}

}  // namespace pf::store
