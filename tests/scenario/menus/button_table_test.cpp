// The screen buttons' input, as a table over the button classes of the menus and the lane: each
// input on a phone (touches that also drive the pointer) and on a desktop (a mouse, no touches),
// and what follows: the look, whether the click is heard, whether the button acts.
#include <gtest/gtest.h>

#include <string>

#include "menu_run.hpp"

namespace pf::test {
namespace {

constexpr const char* kScene = PINFALL_SOURCE_DIR "/tests/fixtures/menus/buttons.json";

// The inputs, each a script on one button; OBJ stands for its name.
struct Input {
  const char* name;
  const char* script;
};
const Input kTouchBegins{"a touch begins on it", "touch begin 0 @OBJ\nframes 2\n"};
const Input kTapOn{"a touch begins and ends on it", "touch begin 0 @OBJ\nframes 2\ntouch end 0 @OBJ\nframes 2\n"};
const Input kTapOff{"a touch begins on it and ends off it",
                    "touch begin 0 @OBJ\nframes 2\ntouch move 0 20 20\nframes 2\ntouch end 0 20 20\nframes 2\n"};
const Input kEnter{"the pointer enters", "pointer move 20 20\nframes 2\npointer move @OBJ\nframes 2\n"};
const Input kEnterLeave{"the pointer enters and leaves",
                        "pointer move @OBJ\nframes 2\npointer move 20 20\nframes 2\n"};
const Input kRelease{"the pointer is pressed and released on it",
                     "pointer move @OBJ\nframes 2\npointer down @OBJ\nframes 2\npointer up @OBJ\nframes 2\n"};
const Input kHoverThenTouchElsewhere{"hovered, then a touch ends elsewhere",
                                     "pointer move @OBJ\nframes 2\ntouch begin 1 20 20\nframes 2\ntouch end 1 20 20\nframes 2\n"};
const Input kCancelled{"a touch begins on it and is cancelled",
                       "touch begin 0 @OBJ\nframes 2\ntouch cancel 0 @OBJ\nframes 2\n"};

struct Button {
  const char* object;
  const char* normal;
  const char* pressed;
};
const Button kMenu{"Menu", "btn_text_play", "btn_text_play_pressed"};
const Button kPause{"PauseButton", "btn_pause", "btn_pause_pressed"};
const Button kSpeaker{"Switch", "btn_sound_on", "btn_sound_off"};  // on and off: its look follows the setting

struct Case {
  const Button* button;
  const char* platform;
  const Input* input;
  bool pressed_look;  // the look after the input: pressed (speaker: sound off) or normal
  int clicks;
  bool acted;
  const char* prelude = "";  // settings or values before the input
};

// Whether the button acted: each class's action leaves its own trace.
bool acted(const Button& b, const nlohmann::json& d) {
  const std::string o = b.object;
  if (o == "Menu") return log_count(d, "Score") > 0 && active(d, "Panel");
  if (o == "PauseButton") return active(d, "Window") && d["time_scale"] == 0;
  return d["settings"].value("sound", -1) == 0;
}

std::string with_object(std::string script, const std::string& object) {
  for (size_t at; (at = script.find("OBJ")) != std::string::npos;) script.replace(at, 3, object);
  return script;
}

TEST(ScreenButtons, EachClassReactsToEachInputAsItsRowSays) {
  const char* kPanelOpen = "frames 1\nset class menubtns.is_child_window_show true\n";
  const char* kSoundOff = "set int sound 0\n";
  const Case table[] = {
      // menubtns: clicks and presses on a touch, acts on the release, also on a phone.
      {&kMenu, "desktop", &kTouchBegins, true, 1, false},
      {&kMenu, "desktop", &kTapOn, false, 1, false},
      {&kMenu, "desktop", &kTapOff, false, 1, false},
      {&kMenu, "desktop", &kEnter, true, 0, false},
      {&kMenu, "desktop", &kEnterLeave, false, 0, false},
      {&kMenu, "desktop", &kRelease, true, 0, true},
      {&kMenu, "android", &kTouchBegins, true, 1, false},
      {&kMenu, "android", &kTapOn, false, 1, true},
      {&kMenu, "android", &kTapOff, false, 1, true},  // the release counts wherever it happens
      {&kMenu, "android", &kEnter, false, 0, false},
      {&kMenu, "android", &kEnterLeave, false, 0, false},
      {&kMenu, "android", &kRelease, false, 0, true},
      {&kMenu, "desktop", &kEnter, false, 0, false, kPanelOpen},  // no hover look under a panel
      {&kMenu, "desktop", &kRelease, false, 0, true, kPanelOpen},  // but the release still acts
      {&kMenu, "desktop", &kTapOn, false, 0, false, kSoundOff},    // sound off: no click
      {&kMenu, "desktop", &kHoverThenTouchElsewhere, false, 0, false},
      {&kMenu, "desktop", &kCancelled, true, 1, false},
      // Pause: silent, acts on a touch ending on it, and on the release except on a phone.
      {&kPause, "desktop", &kTouchBegins, true, 0, false},
      {&kPause, "desktop", &kTapOn, false, 0, true},
      {&kPause, "desktop", &kTapOff, false, 0, false},
      {&kPause, "desktop", &kEnter, true, 0, false},
      {&kPause, "desktop", &kEnterLeave, false, 0, false},
      {&kPause, "desktop", &kRelease, true, 0, true},
      {&kPause, "android", &kTouchBegins, true, 0, false},
      {&kPause, "android", &kTapOn, false, 0, true},
      {&kPause, "android", &kTapOff, false, 0, false},
      {&kPause, "android", &kEnter, false, 0, false},
      {&kPause, "android", &kEnterLeave, false, 0, false},
      {&kPause, "android", &kRelease, false, 0, false},
      // speaker: no touch loop, no hover; the release switches, unless a panel is open.
      {&kSpeaker, "desktop", &kTouchBegins, false, 0, false},
      {&kSpeaker, "desktop", &kTapOn, false, 0, false},
      {&kSpeaker, "desktop", &kEnter, false, 0, false},
      {&kSpeaker, "desktop", &kEnterLeave, false, 0, false},
      {&kSpeaker, "desktop", &kRelease, true, 0, true},
      {&kSpeaker, "android", &kTouchBegins, false, 0, false},
      {&kSpeaker, "android", &kTapOn, true, 0, true},
      {&kSpeaker, "android", &kTapOff, true, 0, true},
      {&kSpeaker, "android", &kEnter, false, 0, false},
      {&kSpeaker, "android", &kRelease, true, 0, true},
      {&kSpeaker, "desktop", &kRelease, false, 0, false, kPanelOpen},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(std::string(c.button->object) + " on " + c.platform + ": " + c.input->name +
                 (*c.prelude ? std::string(" after ") + c.prelude : ""));
    MenuRun run(c.platform);
    const std::string script = std::string("set int sound 1\n") + c.prelude + "frames 1\ndump before.json\n" +
                               with_object(c.input->script, c.button->object) + "dump after.json\n";
    ASSERT_EQ(run.run(script, kScene), 0) << run.errors;
    const auto before = run.dump("before.json");
    const auto after = run.dump("after.json");
    EXPECT_EQ(image_of(before, c.button->object), c.button->normal);
    EXPECT_EQ(image_of(after, c.button->object), c.pressed_look ? c.button->pressed : c.button->normal);
    EXPECT_EQ(sounds_of(after, c.button->object, "click"), c.clicks);
    EXPECT_EQ(acted(*c.button, after), c.acted);
  }
}

// Two touches ending on the same image in one frame act twice.
TEST(ScreenButtons, TwoTouchesEndingOnOneImageActTwice) {
  MenuRun run("desktop");
  const std::string script =
      "set int sound 1\nframes 1\ntouch begin 0 @Switch\ntouch begin 1 @Switch\nframes 2\n"
      "pointer move @Menu\nframes 1\ndump before.json\n"
      "touch end 0 @PauseButton\ntouch end 1 @PauseButton\nframes 1\ndump after.json\n";
  ASSERT_EQ(run.run(script, kScene), 0) << run.errors;
  const auto after = run.dump("after.json");
  // Pause acts on each ending touch: the window is shown and the advert asked for twice.
  EXPECT_TRUE(active(after, "Window"));
  int shows = 0;
  for (const auto& call : advert_calls(after)) shows += call == "show";
  EXPECT_EQ(shows, 2);
  // The touches restored the hover look of the menu button they never pressed.
  EXPECT_EQ(image_of(run.dump("before.json"), "Menu"), "btn_text_play_pressed");
  EXPECT_EQ(image_of(after, "Menu"), "btn_text_play");
}

}  // namespace
}  // namespace pf::test
