#include "program_run.hpp"

#include <stb_image_write.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace pf::e2e {

namespace fs = std::filesystem;

ProgramRun::ProgramRun() {
  // The ground's texture: a two-tone green check, so the lit ground is plainly the texture's colour.
  fs::create_directories(folder() / "assets" / "textures");
  constexpr int kSize = 32;
  std::vector<unsigned char> pixels(kSize * kSize * 3);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const bool dark = ((x / 8) + (y / 8)) % 2 == 1;
      unsigned char* p = &pixels[static_cast<size_t>((y * kSize + x) * 3)];
      p[0] = dark ? 70 : 85;
      p[1] = dark ? 150 : 170;
      p[2] = dark ? 70 : 85;
    }
  stbi_write_png((folder() / "assets" / "textures" / "fixture_ground.png").string().c_str(), kSize, kSize, 3,
                 pixels.data(), kSize * 3);
  // A plain magenta picture for a screen image, a colour nothing in the 3D scene has.
  const std::vector<unsigned char> magenta = [] {
    std::vector<unsigned char> m(8 * 8 * 3);
    for (size_t i = 0; i < m.size(); i += 3) m[i] = m[i + 2] = 255;
    return m;
  }();
  stbi_write_png((folder() / "assets" / "textures" / "fixture_badge.png").string().c_str(), 8, 8, 3,
                 magenta.data(), 8 * 3);
}

ProgramRun::~ProgramRun() {
  child_.reset();
}

fs::path ProgramRun::script(const std::string& name, const std::string& text) const {
  const fs::path file = folder() / name;
  std::ofstream(file) << text;
  return file;
}

// A fixture's file name ("shadow_scene.json"), as against a scene of the game's build list.
static bool is_file_name(const std::string& scene) { return scene.find('.') != std::string::npos; }

std::vector<std::string> ProgramRun::arguments(const std::string& scene,
                                               const std::vector<std::string>& extra) const {
  std::vector<std::string> args = {PINFALL_BINARY_DIR "/pinfall",
                                   "--scene",
                                   is_file_name(scene) ? PINFALL_SOURCE_DIR "/tests/fixtures/render/" + scene : scene,
                                   "--asset-dir",
                                   PINFALL_SOURCE_DIR "/tests/fixtures/render/assets",
                                   "--asset-dir",
                                   (folder() / "assets").string(),
                                   "--data-dir",
                                   (folder() / "data").string()};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

void ProgramRun::start(const std::string& scene, const std::vector<std::string>& extra) {
#ifdef PINFALL_KEEP_GL_DRIVER
  // Mesa's driver is unloaded when the program closes its display; the memory it keeps for the
  // whole run would then read as leaked to LeakSanitizer. Loaded up front, it stays to the end.
  // (The address sanitizer wants to be first unless told otherwise.)
  setenv("LD_PRELOAD", PINFALL_KEEP_GL_DRIVER, 1);
  setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 1);
#endif
  child_ = std::make_unique<Child>(arguments(scene, extra), (folder() / "stderr.txt").string());
#ifdef PINFALL_KEEP_GL_DRIVER
  unsetenv("LD_PRELOAD");
  unsetenv("ASAN_OPTIONS");
#endif
}

int ProgramRun::run(const std::string& scene, const std::vector<std::string>& extra) {
  start(scene, extra);
  return child_->wait(120);
}

unsigned long ProgramRun::window() { return visible_window(*child_); }

std::string ProgramRun::log() const {
  std::ifstream in(folder() / "stderr.txt");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool ProgramRun::logged(const std::string& text) const {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < until) {
    if (log().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace pf::e2e
