#pragma once
// The input of every on-screen button of the game, written once. Each button class derives from
// ButtonInput and names its row of the behaviour table below; the row says what the class does at
// each input: a touch beginning on its image, a touch ending on or off it (the touch loop, run each
// frame), the pointer entering, leaving, and being released after a press that began over it.
// A button keeps nothing between frames but the picture its image shows (its look).
//
//   class menubtns : public state::ButtonInput {
//     menubtns() : ButtonInput(state::ButtonClass::menubtns) {}
//     ButtonParts button_parts() override { return {level_guitexture.get(), look(level_tex2d, 0), ...}; }
//     void button_action() override { action_up(); }
//   };

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/gui/screen_image.hpp"

namespace pf::state {

// The eight button classes of the game.
enum class ButtonClass : int32_t {
  arrow,
  menubtns,
  playbutton,
  selection_menu,
  selection_arrows,
  speaker,
  Pause,
  gamePlayBtns,
};

// One thing a button does in reaction to an input.
enum class ButtonStep : uint8_t {
  Click,        // btn_sound(): the click, heard only when "sound" reads 1
  PressedLook,  // the image shows the pressed look
  NormalLook,   // the image shows the normal look
  Action,       // the class's action
  TouchLog,     // the class's diagnostic line about a touch
};

// When a step is done.
enum class ButtonGate : uint8_t {
  Always,
  NotOnPhone,         // not when IsMobile()
  NoPanel,            // only while no main-menu panel is open
  NoPanelNotOnPhone,  // both of the above
  WindowHidden,       // only while the button's window is not shown
};

// A step and its gate.
struct GatedStep {
  ButtonStep step = ButtonStep::Click;
  ButtonGate gate = ButtonGate::Always;
};

// The steps done at one input, in order; at most four.
struct ButtonCell {
  std::array<GatedStep, 4> steps{};
  uint8_t count = 0;

  ButtonCell() = default;
  ButtonCell(std::initializer_list<GatedStep> list);
};

// What one class does at each input.
struct ButtonRow {
  bool touch_loop = true;  // the class runs the touch loop each frame
  bool speaker_log = false;  // btn_sound() also logs the integer stored under "Speaker"
  bool silent = false;       // btn_sound() plays nothing
  ButtonCell touch_began_on;  // a touch begins on the image
  ButtonCell touch_ended_on;  // a touch ends on the image
  ButtonCell touch_ended_off; // a touch ends elsewhere
  ButtonCell pointer_enter;
  ButtonCell pointer_leave;
  ButtonCell pointer_released;
};

// The row of a class.
const ButtonRow& button_row(ButtonClass button_class);

// The parts of a button that its input uses, given by the class from its scene fields.
struct ButtonParts {
  ScreenImage* image = nullptr;       // the button's screen image (its hit area); null: none
  const TextureRef* normal = nullptr;  // the normal look; null: the look does not change
  const TextureRef* pressed = nullptr; // the pressed look
  const SoundRef* click = nullptr;     // the click clip, played once on the object's audio source
};

// Element i of a look array, or null when the array is shorter.
const TextureRef* look(const std::vector<TextureRef>& looks, size_t i);

class ButtonInput : public Component {
 public:
  explicit ButtonInput(ButtonClass button_class) : class_(button_class) {}

  // The phone test: true when the run-time platform code is 8 (iOS) or 11 (Android).
  bool IsMobile() const;
  // The click: once on the object's audio source when "sound" reads exactly 1.
  virtual void btn_sound();

  // The touch loop.
  void on_update() override;
  void on_pointer_enter() override;
  void on_pointer_exit() override;
  void on_pointer_up() override;

  ButtonClass button_class() const { return class_; }

 protected:
  // The image, looks and click of this button.
  virtual ButtonParts button_parts() = 0;
  // The class's action.
  virtual void button_action() = 0;
  // True while the button's window is shown (for classes that have one).
  virtual bool button_window_shown() const { return false; }
  // The class's diagnostic line about a touch.
  virtual void button_touch_log() {}

  // Shows a look on the image (nothing when either is missing).
  void show_look(const TextureRef* texture);

 private:
  void run(const ButtonCell& cell);
  bool gate_open(ButtonGate gate) const;
  // While a full-screen advert covers the screen, buttons beneath it hear nothing.
  bool covered() const;

  ButtonClass class_;
};

}  // namespace pf::state
