/*
 * Polls the back key every frame and requests the lane choice; without an Input system it does
 * nothing.
 */
#include "lane/backScript2.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"

namespace pf {

void backScript2::on_update() {
  const Input* input = engine().systems().find<Input>();
  if (input && input->key_down(kBackKey)) engine().load_scene("Select_scene");
}

}  // namespace pf
