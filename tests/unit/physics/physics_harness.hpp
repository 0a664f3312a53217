#pragma once
// A headless engine with the physics module, for running the physics fixture scenes: the
// registry of core, physics and recording components, the fixture folder as asset root (its
// templates/ included), input fed by the test, and a fixed frame time.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"

namespace pf::test {

class PhysicsHarness {
 public:
  PhysicsHarness();
  ~PhysicsHarness();

  // Loads tests/fixtures/physics/NAME.json (or a JSON file by its full path); false on failure.
  bool load(const std::string& name_or_path);
  // Why the last load failed.
  std::string load_error() const;
  // Runs n frames of dt seconds.
  void frames(int n, float dt = 1.0f / 60.0f);

  Engine& engine() { return *engine_; }
  Input& input() { return *input_; }
  Scene& scene() { return *engine_->scene(); }
  PhysicsWorld& world() { return scene().systems().get<PhysicsWorld>(); }
  // An object of the scene by name or path (inactive ones too); fails the test when absent.
  Object& object(std::string_view path);
  // The first component of type T on that object.
  template <class T>
  T& component(std::string_view path) {
    T* c = object(path).get_component<T>();
    if (!c) throw std::runtime_error("no such component on " + std::string(path));
    return *c;
  }
  RigidBody& body(std::string_view path) { return component<RigidBody>(path); }

 private:
  TypeRegistry types_;
  std::unique_ptr<Engine> engine_;
  Input* input_ = nullptr;
};

}  // namespace pf::test
