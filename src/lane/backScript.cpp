/*
 * Polls the back key every frame and requests the menu scene; without an Input system it does
 * nothing.
 */
#include "lane/backScript.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"

namespace pf {

void backScript::on_update() {
  const Input* input = engine().systems().find<Input>();
  if (input && input->key_down(kBackKey)) engine().load_scene("MAIN_menu");
}

}  // namespace pf
