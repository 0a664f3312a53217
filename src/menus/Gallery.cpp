#include "menus/Gallery.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/text_form.hpp"
#include "engine/gui/screen_placement.hpp"
#include "engine/input/input.hpp"
#include "state/class_values.hpp"

namespace pf {

static constexpr float kDeadZone = 10;  // pixels either side of the press point where nothing moves
static constexpr float kGlide = 40;     // the drag's divisor: the carousel glides, it does not follow
static constexpr float kSlideStep = 0.01f;

void Gallery::describe(Describer<Gallery>& d) {
  d.field("MouseIniPos", &Gallery::MouseIniPos).field("level_tex2d", &Gallery::level_tex2d);
  d.op("CompleteLeft", &Gallery::CompleteLeft).op("CompleteRight", &Gallery::CompleteRight);
}

void Gallery::on_create() { state::Gallery::currentLevel = 1; }

float Gallery::position() const { return object().position().x; }

void Gallery::set_position(float x) {
  Vec3 p = object().position();
  p.x = x;
  object().set_position(p);
}

bool Gallery::on_carousel(Vec2 at) const {
  for (size_t i = 0; i < 3 && i < level_tex2d.size(); ++i)
    if (const ScreenImage* picture = level_tex2d[i].get(); picture && picture->hit_test(at)) return true;
  return false;
}

void Gallery::on_update() {
  const Input& input = engine().systems().get<Input>();
  if (input.touch_count() > 0) {
    const std::vector<Touch> touches = input.touches();
    for (const Touch& t : touches) swipe(t.position);
  } else if (!engine().is_mobile()) {
    // A mouse and no touch screen: the pointer swipes, so a desktop player can change levels too.
    swipe(input.pointer_position());
  }
}

void Gallery::swipe(Vec2 at) {
  const Input& input = engine().systems().get<Input>();
  if (!on_carousel(at)) return;
  const float x = input.pointer_position().x;
  const float x0 = MouseIniPos;
  const Vec2 screen(static_cast<float>(engine().screen_width()), static_cast<float>(engine().screen_height()));
  // The pictures sit in the layout box (all of a 9:16 screen), so a drag moves them by the box's
  // width.
  const float across = layout_box(screen).width;
  if (input.button_down()) {
    MouseIniPos = x;
  } else if (input.button_held()) {
    if (x > 0 && x < screen.x && (x < x0 - kDeadZone || x > x0 + kDeadZone))
      set_position(position() + (x - x0) / kGlide / across);
  } else if (input.button_up()) {
    const int32_t level = state::Gallery::currentLevel;
    if (x > x0 + kDeadZone) {
      if (level > 1) {
        CompleteLeft();
        state::Gallery::currentLevel = level - 1;
      } else {
        CompleteRight();
      }
      log("CompleteLeft");
    } else if (x < x0 - kDeadZone) {
      if (level < 3) {
        CompleteRight();
        state::Gallery::currentLevel = level + 1;
      } else {
        CompleteLeft();
      }
      log("CompleteRight");
    }
    log("currentLevel" + text_of(state::Gallery::currentLevel.get()));
  }
}

// The glide's steps stop within one step of the whole position (the last step would pass it), so
// the carousel is put on it exactly: off by that step, a picture shows a few pixels off centre and
// every later drag starts from there.
void Gallery::settle(float whole) { set_position(whole + 0.0f); }  // + 0: -0 is shown as 0

void Gallery::CompleteLeft() {
  float s = position();
  const float target = std::ceil(s);
  log("CompleteLeft x " + text_of(s));
  log("CompleteLeft" + text_of(std::ceil(position())));
  while (s < std::ceil(position())) {
    set_position(s);
    log("L: " + text_of(s));
    s += kSlideStep;
  }
  settle(target);
}

void Gallery::CompleteRight() {
  float s = position();
  const float target = std::floor(s);
  log("CompleteRight x " + text_of(s));
  log("CompleteRight" + text_of(std::floor(position())));
  while (s > std::floor(position())) {
    set_position(s);
    log("R :" + text_of(s));
    s -= kSlideStep;
  }
  settle(target);
}

}  // namespace pf
