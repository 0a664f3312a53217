#include "lane/gameOver.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"

namespace pf {

void gameOver::describe(Describer<gameOver>& d) {
  d.field("gameOverPannel", &gameOver::gameOverPannel)
      .field("playPannel", &gameOver::playPannel)
      .field("panel_closers", &gameOver::panel_closers);
}

void gameOver::on_update() {
  const Input* input = engine().systems().find<Input>();
  if (!input || !input->key_down(kBackKey)) return;
  // A panel over the screen goes first: showing the quit panel beneath it would leave both open,
  // the panel's list drawn over the question and taking the presses meant for its buttons.
  for (const ObjectRef& ref : panel_closers) {
    const Object* closer = ref.get();
    if (!closer || !closer->active_in_hierarchy()) continue;
    send_message(closer->path(), "action_up");
    return;
  }
  if (Object* o = gameOverPannel.get()) o->set_active(true);
  if (Object* o = playPannel.get()) o->set_active(false);
}

}  // namespace pf
