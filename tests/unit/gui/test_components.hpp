#pragma once
// Components that use the GUI the way the game's overlay screens do, and report what they saw.

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/gui/gui.hpp"

namespace pf::gui::test {

// A button that counts its presses.
class PressCounter : public Component {
 public:
  static void describe(Describer<PressCounter>& d) {
    d.field("rect", &PressCounter::rect).field("text", &PressCounter::text);
  }
  void on_gui() override {
    if (gui::button(Rect{rect.x, rect.y, rect.z, rect.w}, text)) ++presses;
  }
  Vec4 rect{100, 100, 200, 80};  // x, y, width, height in pixels
  std::string text = "Play";
  int presses = 0;
};

// A one-line field with a length limit.
class NameField : public Component {
 public:
  static void describe(Describer<NameField>& d) {
    d.field("rect", &NameField::rect)
        .field("max_length", &NameField::max_length)
        .field("text", &NameField::text);
  }
  void on_gui() override {
    if (gui::text_field(Rect{rect.x, rect.y, rect.z, rect.w}, text, max_length)) ++changes;
  }
  Vec4 rect{100, 300, 400, 60};
  int32_t max_length = 10;
  std::string text;
  int changes = 0;
};

// Writes the pointer moments its object receives, in order ("enter down exit up").
class PointerLog : public Component {
 public:
  void on_pointer_enter() override { seen += "enter "; }
  void on_pointer_exit() override { seen += "exit "; }
  void on_pointer_down() override { seen += "down "; }
  void on_pointer_up() override { seen += "up "; }
  std::string seen;
};

// A scroll view over a tall list, as the high-score table draws one.
class ScrollList : public Component {
 public:
  void on_gui() override {
    gui::begin_scroll_view(Rect{100, 100, 300, 200}, scroll, Rect{0, 0, 300, 1000});
    gui::label(Rect{0, 0, 300, 40}, "first");
    gui::end_scroll_view();
  }
  Vec2 scroll{0};
};

// Runs a function in its GUI pass (set by the test), for cases that look at gui:: state.
class GuiProbe : public Component {
 public:
  void on_gui() override {
    if (run) run();
  }
  std::function<void()> run;
};

}  // namespace pf::gui::test
