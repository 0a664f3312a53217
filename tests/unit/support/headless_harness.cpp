/*
 * Puts an asset catalog into the engine's systems, then a scene loader and a template loader that
 * both work from it. A load goes through the engine, and the reason for a failure is read from the
 * scene loader through a kept raw pointer. Object lookups search the engine's current scene and
 * throw when they find nothing.
 */
#include "headless_harness.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/data/asset_catalog.hpp"
#include "engine/data/scene_loader.hpp"

namespace pf::test {

HeadlessHarness::HeadlessHarness(std::vector<std::filesystem::path> asset_roots) {
  auto& catalog = engine_.systems().add(std::make_unique<AssetCatalog>(std::move(asset_roots)));
  auto loader = std::make_unique<SceneLoader>(catalog);
  // Taken before the move below empties loader; the engine's systems own the object from then on.
  loader_ = loader.get();
  engine_.systems().add(std::unique_ptr<SceneSource>(std::move(loader)));
  engine_.systems().add(std::unique_ptr<TemplateFactory>(std::make_unique<TemplateLoader>(catalog)));
}

HeadlessHarness::~HeadlessHarness() = default;

std::filesystem::path HeadlessHarness::fixture(std::string_view relative) {
  return std::filesystem::path(PINFALL_SOURCE_DIR) / "tests" / "fixtures" / relative;
}

bool HeadlessHarness::load(std::string_view fixture_path) {
  return engine_.load_scene_now({fixture(fixture_path).string(), -1});
}

const std::string& HeadlessHarness::load_error() const {
  return loader_->last_error();
}

void HeadlessHarness::run_frames(int n, float dt) {
  for (int i = 0; i < n; ++i) engine_.run_frame(dt);
}

Object& HeadlessHarness::object(std::string_view path) {
  // Before the first load there may be no scene, which throws just as an unknown path does.
  Object* o = engine_.scene() ? engine_.scene()->find_any(path) : nullptr;
  if (!o) throw std::runtime_error("no object at \"" + std::string(path) + "\" in the fixture");
  return *o;
}

void HeadlessHarness::missing_component(std::string_view path) {
  throw std::runtime_error("the object at \"" + std::string(path) + "\" lacks the component the test needs");
}

}  // namespace pf::test
