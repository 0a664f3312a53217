#include "lane/gameOver.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"

namespace pf {

void gameOver::describe(Describer<gameOver>& d) {
  d.field("gameOverPannel", &gameOver::gameOverPannel).field("playPannel", &gameOver::playPannel);
}

void gameOver::on_update() {
  const Input* input = engine().systems().find<Input>();
  if (!input || !input->key_down(kBackKey)) return;
  if (Object* o = gameOverPannel.get()) o->set_active(true);
  if (Object* o = playPannel.get()) o->set_active(false);
}

}  // namespace pf
