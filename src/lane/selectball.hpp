#pragma once
// One of the three displayed balls of the ball picker: a tap on it lights it and spins it fast,
// darkens and slows the other two, and stores its number under "Ballm" for the lane's ball.

#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "lane/Rotate.hpp"

namespace pf {

class selectball : public Component {
 public:
  static void describe(Describer<selectball>& d);

  std::vector<ObjectRef> lights;             // one light per displayed ball, in ball order
  std::vector<ComponentRef<Rotate>> balls;   // the displayed balls, in ball order
  int32_t ball_no = 100;                     // the ball this picker picks (0 to 2)
  float ball_size = 0;                       // the displayed balls' scale; 0: the pick leaves sizes alone
  float picked_scale = 1.2f;                 // the picked ball is drawn this much larger

  // The picker opens on the stored ball: its picker lights and spins it, as a pick would.
  void on_start() override;
  void on_pointer_up() override { action_up(); }

  // The pick: light and spin this ball, darken and slow the others, store the choice.
  void action_up();

 private:
  // Lights, speeds and sizes of the three balls with this picker's ball picked.
  void show_pick(bool log_it);
};

}  // namespace pf
