/*
 * Turns touches and pointer events into button behaviour by looking up a table instead of coding
 * each class. The table has one row per ButtonClass and one cell of gated steps per input.
 * on_update() and the pointer handlers pick a cell, and run() checks each gate and does the step,
 * calling back into the derived class for its parts and its action. Whether sound is on comes from
 * the settings and whether a panel is open from a class-wide value, both read at the moment of
 * use.
 */
#include "state/button_input.hpp"

#include <array>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/text_form.hpp"
#include "engine/input/input.hpp"
#include "state/advert_service.hpp"
#include "state/class_values.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"

namespace pf::state {

ButtonCell::ButtonCell(std::initializer_list<GatedStep> list) {
  // A fifth step makes at() throw. For the table below that happens while the program starts, not
  // at the first press.
  for (const GatedStep& s : list) steps.at(count++) = s;
}

namespace {

using S = ButtonStep;
using G = ButtonGate;

constexpr GatedStep kClick{S::Click, G::Always};
constexpr GatedStep kPressed{S::PressedLook, G::Always};
constexpr GatedStep kNormal{S::NormalLook, G::Always};
constexpr GatedStep kAction{S::Action, G::Always};

// What each class does at each input. Columns: touch begins on the image, touch ends on it, touch
// ends off it, pointer enters, pointer leaves, pointer released.
const std::array<ButtonRow, 8> kRows = [] {
  // Rows are indexed by the enum's value, so a new ButtonClass needs the array size raised with
  // it; the lambda's [] does not check. A cell left unset has count 0 and does nothing.
  std::array<ButtonRow, 8> rows{};
  auto row = [&rows](ButtonClass c) -> ButtonRow& { return rows[static_cast<size_t>(c)]; };

  ButtonRow& arrow = row(ButtonClass::arrow);
  arrow.touch_began_on = {kClick, kPressed};
  arrow.touch_ended_on = {kAction, kNormal};
  arrow.touch_ended_off = {kNormal};
  arrow.pointer_enter = {kPressed};
  arrow.pointer_leave = {kNormal};
  // On a phone the action comes from touch_ended_on, so this gate keeps one tap from acting twice.
  arrow.pointer_released = {{S::Action, G::NotOnPhone}};

  ButtonRow& menu = row(ButtonClass::menubtns);
  menu.speaker_log = true;
  menu.touch_began_on = {kClick, kPressed};
  menu.touch_ended_on = {kNormal};
  menu.touch_ended_off = {kNormal};
  menu.pointer_enter = {{S::PressedLook, G::NoPanelNotOnPhone}};
  menu.pointer_leave = {{S::NormalLook, G::NoPanelNotOnPhone}};
  // The only cell of this row with the action; touch_ended_on just restores the look, so a tap
  // acts once.
  menu.pointer_released = {kAction};  // also while a panel is open

  ButtonRow& play = row(ButtonClass::playbutton);
  play.speaker_log = true;
  // Acts as soon as the touch begins. The pointer cells of this row stay empty.
  play.touch_began_on = {kClick, kAction, kPressed};
  play.touch_ended_on = {kNormal};
  play.touch_ended_off = {kNormal};

  ButtonRow& selection_menu = row(ButtonClass::selection_menu);
  selection_menu.touch_began_on = {kPressed, kClick};
  selection_menu.touch_ended_on = {kAction, kNormal};
  selection_menu.touch_ended_off = {kNormal};
  selection_menu.pointer_enter = {kClick, kPressed};  // no phone test: a tap clicks twice
  selection_menu.pointer_leave = {kNormal};
  selection_menu.pointer_released = {{S::Action, G::NotOnPhone}};

  ButtonRow& selection_arrows = row(ButtonClass::selection_arrows);
  selection_arrows.touch_loop = false;
  selection_arrows.pointer_enter = {kClick};
  selection_arrows.pointer_released = {kAction};

  ButtonRow& speaker = row(ButtonClass::speaker);  // its look follows the sound setting
  speaker.touch_loop = false;
  speaker.pointer_released = {{S::Action, G::NoPanel}};

  ButtonRow& pause = row(ButtonClass::Pause);
  // Makes the base btn_sound() return at once, so the Click step under pointer_enter plays nothing
  // there.
  pause.silent = true;
  pause.touch_began_on = {kPressed};
  pause.touch_ended_on = {kAction, kNormal};
  pause.touch_ended_off = {kNormal};
  pause.pointer_enter = {kClick, {S::PressedLook, G::NotOnPhone}};
  pause.pointer_leave = {{S::NormalLook, G::NotOnPhone}};
  pause.pointer_released = {{S::Action, G::NotOnPhone}};

  ButtonRow& timed = row(ButtonClass::gamePlayBtns);
  timed.touch_began_on = {kPressed, {S::Click, G::WindowHidden}, {S::TouchLog, G::Always}};
  timed.touch_ended_on = {kAction, kNormal};  // also while the window is shown
  timed.touch_ended_off = {kNormal};
  timed.pointer_enter = {{S::TouchLog, G::Always}, {S::PressedLook, G::WindowHidden}};
  timed.pointer_leave = {kNormal};
  timed.pointer_released = {{S::Action, G::WindowHidden}};
  return rows;
}();

}  // namespace

const ButtonRow& button_row(ButtonClass button_class) { return kRows.at(static_cast<size_t>(button_class)); }

// The pointer leads into the caller's vector and holds only until that vector changes. A null
// result makes show_look() keep the current picture.
const TextureRef* look(const std::vector<TextureRef>& looks, size_t i) {
  return i < looks.size() ? &looks[i] : nullptr;
}

bool ButtonInput::IsMobile() const { return engine().is_mobile(); }

void ButtonInput::btn_sound() {
  const ButtonRow& row = button_row(class_);
  if (row.silent) return;
  if (sound_on(*this)) {
    const ButtonParts parts = button_parts();
    auto* source = object().get_component<AudioSource>();
    if (source && parts.click) source->play_one_shot(*parts.click);
  }
  // Logged even when sound is off, but not for a silent row, which has returned above.
  if (row.speaker_log) log(text_of(settings(*this).get_int(keys::Speaker)));
}

void ButtonInput::show_look(const TextureRef* texture) {
  ScreenImage* image = button_parts().image;
  if (image && texture && !texture->empty()) image->set_texture(*texture);
}

bool ButtonInput::covered() const {
  // A run without an advert service is never covered.
  const AdvertService* a = adverts(*this);
  return a && a->covering();
}

bool ButtonInput::gate_open(ButtonGate gate) const {
  switch (gate) {
    case ButtonGate::Always: return true;
    case ButtonGate::NotOnPhone: return !IsMobile();
    case ButtonGate::NoPanel: return !menubtns::is_child_window_show;
    case ButtonGate::NoPanelNotOnPhone: return !menubtns::is_child_window_show && !IsMobile();
    case ButtonGate::WindowHidden: return !button_window_shown();
  }
  // Reached only by a value outside the enum; the step is then left out.
  return false;
}

void ButtonInput::run(const ButtonCell& cell) {
  for (uint8_t i = 0; i < cell.count; ++i) {
    const GatedStep& s = cell.steps[i];
    // The gate is tested just before its own step, so a change made by an earlier step of the cell
    // already counts.
    if (!gate_open(s.gate)) continue;
    switch (s.step) {
      case ButtonStep::Click: btn_sound(); break;
      case ButtonStep::PressedLook: show_look(button_parts().pressed); break;
      case ButtonStep::NormalLook: show_look(button_parts().normal); break;
      case ButtonStep::Action: button_action(); break;
      case ButtonStep::TouchLog: button_touch_log(); break;
    }
    // An action may load a scene or hide this button: the rest of the cell still runs, as the
    // load takes effect only at the end of the frame.
  }
}

void ButtonInput::on_update() {
  const ButtonRow& row = button_row(class_);
  if (!row.touch_loop || covered()) return;
  const Input* input = engine().systems().find<Input>();
  if (!input || input->touch_count() == 0) return;
  // The list is copied: an action may feed input or change the scene's objects.
  const std::vector<Touch> touches = input->touches();
  for (const Touch& t : touches) {
    // Asked anew for each touch, as an action run for the previous one may have changed the
    // scene's objects.
    const ScreenImage* image = button_parts().image;
    if (t.phase == TouchPhase::Began && image && image->hit_test(t.position)) run(row.touch_began_on);
    if (t.phase == TouchPhase::Ended) {
      image = button_parts().image;
      // Every ended touch runs exactly one of the two cells, wherever it began. Without an image
      // it counts as ending off, so the normal look is asked for even when the finger slid away.
      run(image && image->hit_test(t.position) ? row.touch_ended_on : row.touch_ended_off);
    }
  }
}

void ButtonInput::on_pointer_enter() {
  if (!covered()) run(button_row(class_).pointer_enter);
}

void ButtonInput::on_pointer_exit() {
  if (!covered()) run(button_row(class_).pointer_leave);
}

void ButtonInput::on_pointer_up() {
  // For menubtns, selection_arrows and speaker this is the only way to the action, since their
  // touch cells hold none.
  if (!covered()) run(button_row(class_).pointer_released);
}

}  // namespace pf::state
