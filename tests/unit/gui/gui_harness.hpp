#pragma once
// A headless engine with the GUI module, the test components of test_components.hpp and a
// temporary asset folder holding the gui fixtures and a few generated pictures.

#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/gui/gui_module.hpp"
#include "engine/input/input.hpp"
#include "temp_dir.hpp"

namespace pf::gui::test {

// Pictures written into the asset folder: 16x16 "red", "blue", and a 64x16 "wide".
inline constexpr const char* kPictures[] = {"red", "blue", "wide"};

class GuiHarness {
 public:
  // Loads a scene of tests/fixtures/gui/scenes by name ("" gives an empty scene); 720x1280 screen.
  // `has_gl`: the GUI draws with the current GL context (a window test).
  explicit GuiHarness(const std::string& scene, int width = 720, int height = 1280, bool has_gl = false);
  ~GuiHarness();

  Engine& engine() { return *engine_; }
  Scene& scene() { return *engine_->scene(); }
  Input& input() { return *input_; }
  GuiModule& gui() { return *gui_; }
  // An object of the scene by name; fails the test when absent.
  Object& object(const std::string& name);
  // A new object at a position (viewport units for screen images), awake, with one component of
  // the registered type `type`.
  template <class C>
  C& add(const std::string& name, const std::string& type, Vec3 position) {
    Object& o = scene().create_object(name);
    o.set_position(position);
    auto& c = dynamic_cast<C&>(o.add_component(engine_->types().make(type)));
    scene().awaken(o);
    return c;
  }

  void frames(int n = 1);
  // Presses the primary button at `down` and releases it at `up`, a frame each.
  void click(Vec2 down, Vec2 up);
  void click(Vec2 at) { click(at, at); }

 private:
  pf::test::TempDir assets_;
  TypeRegistry types_;
  std::unique_ptr<Engine> engine_;
  Input* input_ = nullptr;
  GuiModule* gui_ = nullptr;
};

}  // namespace pf::gui::test
