#pragma once
// A headless engine for fixture scenes: component types, asset folders, the scene and template
// loaders and whatever modules a test adds; frames of a fixed time are run by hand.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/type_info.hpp"

namespace pf {
class SceneLoader;
}

namespace pf::test {

class HeadlessHarness {
 public:
  // The frame time of headless runs.
  static constexpr float kFrameDt = 1.0f / 60.0f;

  // An engine over these asset folders, searched in order.
  explicit HeadlessHarness(std::vector<std::filesystem::path> asset_roots);
  ~HeadlessHarness();
  HeadlessHarness(const HeadlessHarness&) = delete;
  HeadlessHarness& operator=(const HeadlessHarness&) = delete;

  // Component types are registered here before the first load.
  TypeRegistry& types() { return types_; }
  Engine& engine() { return engine_; }
  // Adds a module to the engine.
  template <class M>
  M& add_module(std::unique_ptr<M> module) {
    return engine_.add_module(std::move(module));
  }

  // Loads a fixture scene by its path under tests/fixtures; false (see load_error) when it cannot be built.
  bool load(std::string_view fixture);
  // Why the last load failed.
  const std::string& load_error() const;
  // Runs frames of a fixed time.
  void run_frames(int n, float dt = kFrameDt);
  // The object at a path of the current scene, active or not; fails the test when absent.
  Object& object(std::string_view path);
  // The first component of type T of the object at a path; fails the test when absent.
  template <class T>
  T& component(std::string_view path) {
    T* c = object(path).get_component<T>();
    if (!c) missing_component(path);
    return *c;
  }

  // The path of a file under tests/fixtures.
  static std::filesystem::path fixture(std::string_view relative);

 private:
  [[noreturn]] static void missing_component(std::string_view path);

  TypeRegistry types_;
  Engine engine_{types_};
  SceneLoader* loader_ = nullptr;
};

}  // namespace pf::test
