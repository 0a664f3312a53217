// A headless engine frame with an overlay as busy as the game's: screen images, labels and a GUI
// pass of buttons, labels and a scroll view.
#include <benchmark/benchmark.h>
#include <stb_image_write.h>

#include <filesystem>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/data/asset_catalog.hpp"
#include "engine/gui/gui.hpp"
#include "engine/gui/gui_components.hpp"
#include "engine/gui/gui_module.hpp"
#include "engine/gui/screen_image.hpp"
#include "engine/gui/screen_label.hpp"
#include "engine/input/input.hpp"

namespace {

namespace fs = std::filesystem;

// Times whole engine frames over a scene of 30 images, 20 labels and one component that issues GUI
// calls. GuiFrame writes a texture to a temporary folder, builds the engine and its scene, awakens
// the roots and runs five untimed frames before the timed loop. Timed frames carry on from the
// state the warm-up left, since one engine serves both.
class Overlay : public pf::Component {
 public:
  void on_gui() override {
    for (int i = 0; i < 8; ++i)
      pf::gui::button({40.0f, 100.0f + 90.0f * static_cast<float>(i), 300, 80}, "Button");
    pf::gui::box({360, 100, 320, 600}, "High scores");
    pf::gui::begin_scroll_view({370, 150, 300, 500}, scroll_, {0, 0, 300, 1000});
    // Labels start at y 0 to 360 and end by 400, so all ten fit the 500-high view while it is
    // unscrolled.
    for (int i = 0; i < 10; ++i) pf::gui::label({0, 40.0f * static_cast<float>(i), 300, 40}, "1. Bob   250");
    pf::gui::end_scroll_view();
  }

 private:
  pf::Vec2 scroll_{0};
};

void GuiFrame(benchmark::State& state) {
  const fs::path root = fs::temp_directory_path() / "pinfall-gui-bench";
  fs::create_directories(root / "textures");
  std::vector<unsigned char> px(32 * 32 * 4, 200);
  // The last argument is the row stride in bytes: 32 pixels of 4 channels make 128.
  stbi_write_png((root / "textures" / "tile.png").string().c_str(), 32, 32, 4, px.data(), 128);

  pf::TypeRegistry types;
  pf::register_gui_components(types);
  types.add<Overlay>("Overlay");
  pf::Engine engine(types);
  auto& input = engine.systems().add(std::make_unique<pf::Input>());
  engine.set_frame_input(&input);
  engine.systems().add(std::make_unique<pf::AssetCatalog>(std::vector<fs::path>{root}));
  engine.add_module(std::make_unique<pf::GuiModule>(false));
  engine.set_scene(std::make_unique<pf::Scene>(engine, "bench", -1));
  pf::Scene& scene = *engine.scene();
  for (int i = 0; i < 30; ++i) {
    pf::Object& o = scene.create_object("image");
    o.set_position({0.03f * static_cast<float>(i), 0.5f, 0});
    auto& image = dynamic_cast<pf::ScreenImage&>(o.add_component(types.make("ScreenImage")));
    image.texture = {"tile"};
    image.depth = i % 3;
  }
  for (int i = 0; i < 20; ++i) {
    pf::Object& o = scene.create_object("label");
    o.set_position({0.5f, 0.05f * static_cast<float>(i), 0});
    auto& label = dynamic_cast<pf::ScreenLabel&>(o.add_component(types.make("ScreenLabel")));
    label.set_text("Frame 10: 9 / X");
    label.outline = i % 2 == 0;
  }
  scene.create_object("overlay").add_component(types.make("Overlay"));
  // Iterates over a copy, so a change to the scene's root list during awaken cannot invalidate the
  // loop.
  for (auto* root_object : std::vector<pf::Object*>(scene.roots())) scene.awaken(*root_object);
  for (int i = 0; i < 5; ++i) engine.run_frame(1.0f / 60);  // fonts baked, textures read
  float x = 0;
  for (auto _ : state) {
    input.feed_pointer_move({x, 300});  // the pointer wanders over the buttons
    // Runs 0, 7, ... 700, 707, then back to 0: a cycle of 102 frames.
    x = x > 700 ? 0 : x + 7;
    engine.run_frame(1.0f / 60);
  }
  // Google Benchmark may call this function several times; each call writes the folder anew.
  fs::remove_all(root);
}
BENCHMARK(GuiFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
