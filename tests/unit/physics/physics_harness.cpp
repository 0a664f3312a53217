/*
 * Builds an engine on the fixture folder and steps it by hand. A test loads a scene first, then
 * runs frames and looks up objects in it; a failed load is reported by return value, a failed
 * lookup by an exception.
 */
#include "physics_harness.hpp"

#include <stdexcept>

#include "engine/core/core_components.hpp"
#include "engine/data/asset_catalog.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/physics/physics_components.hpp"
#include "engine/physics/physics_module.hpp"
#include "event_recorder.hpp"

namespace pf::test {

static const std::string kFixtures = PINFALL_SOURCE_DIR "/tests/fixtures/physics";

PhysicsHarness::PhysicsHarness() {
  register_core_components(types_);
  register_physics_components(types_);
  types_.add<EventRecorder>("EventRecorder");
  engine_ = std::make_unique<Engine>(types_);
  auto& assets =
      engine_->systems().add(std::make_unique<AssetCatalog>(std::vector<std::filesystem::path>{kFixtures}));
  // Held as a SceneSource, the type load_error() asks the systems for.
  engine_->systems().add(std::unique_ptr<SceneSource>(std::make_unique<SceneLoader>(assets)));
  engine_->systems().add(std::unique_ptr<TemplateFactory>(std::make_unique<TemplateLoader>(assets)));
  // The systems own the input; input_ only points to it.
  input_ = &engine_->systems().add(std::make_unique<Input>());
  engine_->set_frame_input(input_);
  engine_->set_screen_size(720, 1280);
  engine_->add_module(std::make_unique<PhysicsModule>());
}

PhysicsHarness::~PhysicsHarness() = default;

bool PhysicsHarness::load(const std::string& name_or_path) {
  // "floor" becomes floor.json in the fixture folder, while a name ending in ".json" is used
  // unchanged.
  const std::string path =
      name_or_path.ends_with(".json") ? name_or_path : kFixtures + "/" + name_or_path + ".json";
  return engine_->load_scene_now({path});
}

std::string PhysicsHarness::load_error() const {
  return engine_->systems().get<SceneSource>().last_error();
}

void PhysicsHarness::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) engine_->run_frame(dt);
}

Object& PhysicsHarness::object(std::string_view path) {
  // With no scene loaded the lookup gives null too, so both cases end in the same exception.
  Object* o = engine_->scene() ? engine_->scene()->find_any(path) : nullptr;
  if (!o) throw std::runtime_error("no object " + std::string(path));
  return *o;
}

}  // namespace pf::test
