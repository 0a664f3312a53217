/*
 * Works on the level number shared with Gallery. Play stores it and requests the lane; next and
 * prv shift the carousel's root by one unit and change the number with it, which keeps position
 * and level in step. The action arrives through button_action or, off mobile, through
 * on_pointer_up.
 */
#include "menus/playbutton.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "state/class_values.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"

namespace pf {

void playbutton::describe(Describer<playbutton>& d) {
  d.field("BtnType", &playbutton::BtnType)
      .field("level_guitexture", &playbutton::level_guitexture)
      .field("level_tex2d", &playbutton::level_tex2d)
      .field("click_BtnSound", &playbutton::click_BtnSound)
      .field("gameobject", &playbutton::gameobject)
      .field("curntgameobject", &playbutton::curntgameobject);
  d.op("onActionUp", &playbutton::onActionUp).op("btn_sound", &playbutton::btn_sound);
}

void playbutton::on_start() { state::Gallery::currentLevel = 1; }

void playbutton::on_pointer_up() {
  // With a mouse the touch that this button acts on never comes: without this a desktop player
  // could neither play nor step the carousel.
  if (IsMobile()) return;
  btn_sound();
  onActionUp();
}

// Changes x alone, keeping y and z; an empty reference is skipped.
static void move_x(Object* root, float by) {
  if (!root) return;
  Vec3 p = root->position();
  p.x += by;
  root->set_position(p);
}

void playbutton::onActionUp() {
  const int32_t level = state::Gallery::currentLevel;
  switch (BtnType) {
    case stageBtn::Play:
      if (Object* g = gameobject.get()) g->set_active(true);
      state::settings(*this).set_int(state::keys::level, level);
      engine().load_scene("GamePlay");
      break;
    case stageBtn::next:
      // Levels run from 1 to 3, so next returns at 3 and prv at 1 before the root or the number
      // changes. From level 1 with the root at x = 0, next gives x = -1 and level 2.
      if (level > 2) return;
      move_x(curntgameobject.get(), -1.0f);
      state::Gallery::currentLevel = level + 1;
      break;
    case stageBtn::prv:
      if (level < 2) return;
      move_x(curntgameobject.get(), 1.0f);
      state::Gallery::currentLevel = level - 1;
      break;
  }
}

}  // namespace pf
