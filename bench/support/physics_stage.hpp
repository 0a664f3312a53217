#pragma once
// A headless engine with only the physics module, over the bench fixtures and the game's own
// assets, for timing single physics steps: the lane's pin deck with its rack, its trigger volume
// over the rack (the score keeper's "Cube") and the ball, or any number of the game's pins
// standing on a wide deck.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/type_info.hpp"

namespace pf {
class PhysicsWorld;
class RigidBody;
}

namespace pf::bench {

class PhysicsStage {
 public:
  PhysicsStage();
  ~PhysicsStage();
  PhysicsStage(const PhysicsStage&) = delete;
  PhysicsStage& operator=(const PhysicsStage&) = delete;

  // How the pins start: as the game racks them (asleep until something touches them), or awake,
  // as pins still settling after a throw are.
  enum class Pins { AsRacked, Awake };

  // A fresh lane deck with the game's rack standing and the ball at rest in front of it, after the
  // step that builds their shapes.
  // `rack` names the template: the game's "Pins", or a bench fixture's ("PinsTwoHull").
  void rack_standing(Pins pins, const std::string& rack = "Pins");
  // The game's rack with the ball rolling at it, stepped up to the moment it meets the head pin
  // (aimed at x: 0 the head pin, 1.15 the pocket).
  void ball_at_rack(const std::string& rack = "Pins", float x = 0.6f);
  // A fresh wide deck with this many of the game's pins standing on it, awake (racks of ten on a
  // grid), after the step that builds their shapes.
  void pins_on_deck(int pins);

  // One fixed physics step of the scene's world (the engine's work around Bullet included).
  void step();
  // Bodies in the world, and how many of them are awake.
  int bodies() const;
  int awake_bodies() const;
  // The pins' bodies (tagged "Pin").
  std::vector<RigidBody*> pin_bodies() const;

 private:
  void wake_pins();

  void load(const char* fixture);
  PhysicsWorld& world() const;

  TypeRegistry types_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace pf::bench
