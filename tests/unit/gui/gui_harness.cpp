/*
 * Builds a small engine for the GUI tests and steps it by hand at 60 frames a second. The
 * constructor fills the temporary asset folder, registers the component types, adds input, assets,
 * scene loader and GUI to the engine, and only then loads the scene, which needs all of these. The
 * engine owns the input and the GUI module; the harness keeps plain pointers to them that last as
 * long as the engine.
 */
#include "gui_harness.hpp"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <vector>

#include "engine/data/asset_catalog.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/gui/gui_components.hpp"
#include "test_components.hpp"

namespace pf::gui::test {

namespace fs = std::filesystem;

// Writes a picture of one opaque colour, four bytes a pixel. ASSERT_TRUE leaves only this
// function, so after a failed write the constructor carries on with the test marked as failed.
static void write_picture(const fs::path& file, int w, int h, unsigned char r, unsigned char g,
                          unsigned char b) {
  std::vector<unsigned char> px(static_cast<size_t>(w * h * 4));
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = r;
    px[i + 1] = g;
    px[i + 2] = b;
    px[i + 3] = 255;
  }
  ASSERT_TRUE(stbi_write_png(file.string().c_str(), w, h, 4, px.data(), w * 4));
}

GuiHarness::GuiHarness(const std::string& scene, int width, int height, bool has_gl) {
  const fs::path root = assets_.path();
  fs::create_directories(root / "textures");
  write_picture(root / "textures" / "red.png", 16, 16, 255, 0, 0);
  write_picture(root / "textures" / "blue.png", 16, 16, 0, 0, 255);
  write_picture(root / "textures" / "wide.png", 64, 16, 0, 255, 0);
  fs::copy(fs::path(PINFALL_SOURCE_DIR) / "tests/fixtures/gui", root, fs::copy_options::recursive);

  register_gui_components(types_);
  types_.add<PressCounter>("PressCounter");
  types_.add<NameField>("NameField");
  types_.add<PointerLog>("PointerLog");
  types_.add<ScrollList>("ScrollList");
  types_.add<GuiProbe>("GuiProbe");

  engine_ = std::make_unique<Engine>(types_);
  engine_->set_screen_size(width, height);
  input_ = &engine_->systems().add(std::make_unique<Input>());
  engine_->set_frame_input(input_);
  auto& catalog = engine_->systems().add(std::make_unique<AssetCatalog>(std::vector<fs::path>{root}));
  engine_->systems().add<SceneSource>(std::make_unique<SceneLoader>(catalog));
  gui_ = &engine_->add_module(std::make_unique<GuiModule>(has_gl));
  const std::string file = (root / "scenes" / ((scene.empty() ? "empty" : scene) + ".json")).string();
  // The ASSERT macros return from their function and cannot be used in a constructor, so the
  // failure is recorded here instead.
  if (!engine_->load_scene_now({file})) ADD_FAILURE() << "cannot load " << file;
}

GuiHarness::~GuiHarness() {
  engine_.reset();
}

Object& GuiHarness::object(const std::string& name) {
  Object* o = scene().find_any(name);
  // The result is a reference, so absence cannot be returned. The exception ends the test as
  // failed.
  if (!o) throw std::runtime_error("no object " + name);
  return *o;
}

void GuiHarness::frames(int n) {
  for (int i = 0; i < n; ++i) engine_->run_frame(1.0f / 60.0f);
}

// Each event gets its own frame, so the GUI sees the pointer arrive at the release point while the
// button is still held.
void GuiHarness::click(Vec2 down, Vec2 up) {
  input_->feed_pointer_button(true, down);
  frames();
  input_->feed_pointer_move(up);
  frames();
  input_->feed_pointer_button(false, up);
  frames();
}

}  // namespace pf::gui::test
