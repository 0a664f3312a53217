#pragma once
// A test component that writes down the physics and pointer moments it receives.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf::test {

class EventRecorder : public Component {
 public:
  static void describe(Describer<EventRecorder>& d);
  bool deactivate_on_enter = false;  // turns its own object off at the first trigger entry

  // "enter NAME", "exit NAME" (the other collider's object), "collision NAME TAG", "pointer_enter", ...
  std::vector<std::string> events;
  std::vector<Collision> collisions;

  void on_trigger_enter(Component& collider) override;
  void on_trigger_exit(Component& collider) override;
  void on_collision_enter(const Collision& collision) override;
  void on_pointer_enter() override { events.push_back("pointer_enter"); }
  void on_pointer_exit() override { events.push_back("pointer_exit"); }
  void on_pointer_down() override { events.push_back("pointer_down"); }
  void on_pointer_up() override { events.push_back("pointer_up"); }

  // How many events begin with this word ("enter", "exit", ...).
  int count(std::string_view word) const;
};

}  // namespace pf::test
