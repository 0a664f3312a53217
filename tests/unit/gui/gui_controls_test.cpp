// The immediate-mode controls driven through the engine's Input, headless.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "engine/app/state_dump.hpp"
#include "engine/gui/gui.hpp"
#include "engine/gui/screen_image.hpp"
#include "gui_harness.hpp"
#include "test_components.hpp"

namespace pf::gui::test {
namespace {

// One press and release of the pointer, with the number of presses the button's PressCounter must
// hold afterwards. Both points are in screen pixels, measured from the top left.
struct ClickCase {
  const char* name;
  Vec2 down, up;
  int presses;
};

class ButtonClick : public ::testing::TestWithParam<ClickCase> {};

// The button is at (100, 100), 200 x 80 pixels.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonClick,
                         ::testing::Values(ClickCase{"PressedAndReleasedOver", {200, 140}, {200, 140}, 1},
                                           ClickCase{"ReleasedElsewhere", {200, 140}, {600, 600}, 0},
                                           ClickCase{
                                               "PressedElsewhereReleasedOver", {600, 600}, {200, 140}, 0},
                                           ClickCase{"TopLeftCornerIsInside", {100, 100}, {100, 100}, 1},
                                           ClickCase{"RightEdgeIsOutside", {300, 140}, {300, 140}, 0},
                                           ClickCase{"BottomEdgeIsOutside", {200, 180}, {200, 180}, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// The cases pin the button's rectangle as half open: x 100 and y 100 belong to it, while 100 + 200
// = 300 and 100 + 80 = 180 do not. Both the press and the release have to fall inside, so a press
// that starts or ends at (600, 600) leaves the counter at 0.
TEST_P(ButtonClick, CountsAPressOnlyWhenReleasedOverTheButtonItWentDownOn) {
  GuiHarness h("button");
  h.frames(2);
  h.click(GetParam().down, GetParam().up);
  h.frames(3);
  EXPECT_EQ(h.object("PlayButton").get_component<PressCounter>()->presses, GetParam().presses);
}

TEST(Button, PressesAreInTheStateDump) {
  GuiHarness h("button");
  h.frames(2);
  h.click({200, 140});
  // Taking a dump uses up the recorded presses, so the first dump is kept in a variable and asked
  // twice. Calling make_state_dump again for the second expectation would already find the list
  // empty, which is what the last check relies on.
  const auto d = make_state_dump(h.engine(), nullptr);
  ASSERT_EQ(d["gui"]["buttons"].size(), 1u);
  EXPECT_EQ(d["gui"]["buttons"][0]["text"], "Play");
  EXPECT_TRUE(make_state_dump(h.engine(), nullptr)["gui"]["buttons"].empty())
      << "only presses since the last dump";
}

// The same two objects go through three clicks, and both logs add up over the whole test. Each
// expectation is therefore a running total: the count stays at 1 after the first click, and the
// image's log stays empty until the last.
TEST(Button, TakesThePointerFromTheScreenImageUnderIt) {
  GuiHarness h("button_over_image");
  h.frames(2);
  h.click({200, 140});
  EXPECT_EQ(h.object("PlayButton").get_component<PressCounter>()->presses, 1);
  EXPECT_EQ(h.object("Backdrop").get_component<PointerLog>()->seen, "");
  // A press on the button dragged onto the image keeps the pointer in the GUI until released.
  h.click({200, 140}, {200, 250});
  // The release at (200, 250) is below the button's bottom edge at 180, so the drag adds no press.
  // The image under the release point hears nothing either, because the press did not begin on it.
  EXPECT_EQ(h.object("PlayButton").get_component<PressCounter>()->presses, 1);
  EXPECT_EQ(h.object("Backdrop").get_component<PointerLog>()->seen, "");
  // Beside the button the image gets the pointer as usual.
  h.click({200, 250});
  EXPECT_EQ(h.object("PlayButton").get_component<PressCounter>()->presses, 1);
  // The pointer already rested at (200, 250) when the drag ended, yet the log was still empty, so
  // the enter belongs to this click and comes before its down and up.
  EXPECT_EQ(h.object("Backdrop").get_component<PointerLog>()->seen, "enter down up ");
}

// What polls the pointer (a throw of the ball) learns that the GUI has it, so that a press on a
// button or a screen image is not also taken by the game world.
TEST(Button, PolledInputIsToldWhenTheGuiHasThePointer) {
  struct Case {
    const char* where;
    Vec2 at;
    bool taken;
  };
  const Case table[] = {
      {"on the button", {200, 140}, true},
      {"on the screen image beside it", {200, 250}, true},
      {"on neither", {600, 600}, false},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.where);
    // A harness for each row keeps a held button or a pointer position from carrying over into the
    // next one.
    GuiHarness h("button_over_image");
    h.frames(2);
    h.input().feed_pointer_button(true, c.at);
    h.frames();
    // A taken pointer still reads as down. The two answers are independent, so code that polls the
    // button has to ask pointer_taken() as well before it acts on a press.
    EXPECT_TRUE(h.input().button_down());
    EXPECT_EQ(h.input().pointer_taken(), c.taken);
    h.input().feed_pointer_button(false, c.at);
    h.frames();
    // The pointer is released first and then moved to the spot that is on neither control. The
    // check comes after both steps, so it holds for a pointer that is up and away from the GUI.
    h.input().feed_pointer_move({600, 600});
    h.frames();
    EXPECT_FALSE(h.input().pointer_taken()) << "given back once the pointer leaves";
  }
}

TEST(Button, ANewSceneIsNotBlockedByTheOldScenesButtons) {
  GuiHarness h("button");
  h.frames(2);
  ASSERT_TRUE(h.engine().load_scene_now({PINFALL_SOURCE_DIR "/tests/fixtures/gui/scenes/empty.json"}));
  // Viewport y runs upwards while pixels run downwards, hence the 1 - 140 / 1280. The image's
  // middle lands on pixel (200, 140), which is inside the rectangle the old scene's button had.
  h.add<ScreenImage>("Under", "ScreenImage", Vec3(200.0f / 720, 1 - 140.0f / 1280, 0));
  bool blocked = false;
  // No frame runs between the load and this pick. Rectangles remembered from the old scene's last
  // frame would still cover the point here unless loading a scene drops them.
  const ObjectRef under = h.gui().pick(h.scene(), {200, 140}, blocked);
  EXPECT_FALSE(blocked);
  EXPECT_TRUE(under);
}

// A button that comes into view (its object switched on) after frames with no control on the
// screen counts a press only when the pointer went down while it was there, as it does when it was
// there all along.
TEST(Button, AppearingUnderAHeldPointerCountsOnlyAPressThatBeganOverIt) {
  // The pointer is held at the same spot in both rows, and only the moment of the press differs:
  // three frames before the button is switched on, or in the same frame.
  struct Case {
    const char* name;
    bool down_before;  // the pointer went down frames before the button came
    int presses;
  };
  const Case table[] = {{"pressed before it came", true, 0}, {"pressed as it came", false, 1}};
  for (const auto& c : table) {
    SCOPED_TRACE(c.name);
    GuiHarness h("button");
    h.frames(2);
    Object& button = h.object("PlayButton");
    button.set_active(false);
    h.frames(3);
    if (c.down_before) {
      h.input().feed_pointer_button(true, {200, 140});
      h.frames(3);
    }
    button.set_active(true);
    // Fed after the button is switched on but before the next frame runs, so that one frame brings
    // both the button and the press.
    if (!c.down_before) h.input().feed_pointer_button(true, {200, 140});
    h.frames(2);
    h.input().feed_pointer_button(false, {200, 140});
    h.frames(2);
    EXPECT_EQ(button.get_component<PressCounter>()->presses, c.presses);
    // A full click afterwards shows that the ignored press left nothing stuck. The expected totals
    // are 0 + 1 = 1 for the first row and 1 + 1 = 2 for the second.
    h.click({200, 140});
    EXPECT_EQ(button.get_component<PressCounter>()->presses, c.presses + 1) << "and the next click counts";
  }
}

// Text typed into an empty field and what it must hold at the end, as UTF-8.
struct TypingCase {
  const char* name;
  std::vector<std::string> typed;  // one frame each
  std::string expected;
};

class FieldTyping : public ::testing::TestWithParam<TypingCase> {};

// The limit counts characters, not bytes. Nine letters and a two-byte character make 10 characters
// in 11 bytes and are all kept. With eight letters, the two-byte and the three-byte character fill
// places nine and ten (13 bytes), and the one after them is dropped whole rather than cut in the
// middle of its bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldTyping,
    ::testing::Values(
        TypingCase{"EleventhCharacterRefused", {"abcdefghij", "k"}, "abcdefghij"},
        TypingCase{"OverflowInOneFrameCut", {"abcdefghijklm"}, "abcdefghij"},
        TypingCase{"MultiByteCharacterFitsAsOne", {"abcdefghi", "\xC3\xA9"}, "abcdefghi\xC3\xA9"},
        TypingCase{"MultiByteCharacterBeyondRefusedWhole", {"abcdefghij", "\xC3\xA9"}, "abcdefghij"},
        TypingCase{"SecondOfTwoMultiByteRefusedWhole",
                   {"abcdefgh", "\xC3\xA9\xE2\x82\xAC\xC3\xBC"},
                   "abcdefgh\xC3\xA9\xE2\x82\xAC"},
        TypingCase{"ControlCharactersDropped", {"a\nb\tc"}, "abc"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_P(FieldTyping, KeepsToTheLimitOfTenCharacters) {
  GuiHarness h("field");
  h.frames(2);
  // Each string gets its own frame, so the second is measured against the text already kept. No
  // click comes first: the field of this scene has the keyboard without one.
  for (const auto& t : GetParam().typed) {
    h.input().feed_text(t);
    h.frames();
  }
  EXPECT_EQ(h.object("Name").get_component<NameField>()->text, GetParam().expected);
}

TEST(Field, BackspaceRemovesAWholeCharacter) {
  GuiHarness h("field");
  h.frames(2);
  h.input().feed_text("a\xE2\x82\xAC");
  h.frames();
  h.input().feed_key(8, true);
  h.frames();
  h.input().feed_key(8, false);
  h.frames();
  auto* field = h.object("Name").get_component<NameField>();
  EXPECT_EQ(field->text, "a");
  // One change for the text typed in a single frame and one for the backspace. The count follows
  // edits, not characters, or typing the two characters would already have made it 2.
  EXPECT_EQ(field->changes, 2);
}

TEST(Field, PressingASecondFieldMovesTheKeyboardToIt) {
  GuiHarness h("field");
  auto& second = h.add<NameField>("Second", "NameField", Vec3(0));
  // Covers x 100 to 500 and y 500 to 560, so the click at (200, 530) lands in it. It is set before
  // the first frame lays the field out.
  second.rect = Vec4(100, 500, 400, 60);
  h.frames(2);
  h.input().feed_text("one");
  h.frames();
  h.click({200, 530});
  h.input().feed_text("two");
  h.frames();
  EXPECT_EQ(h.object("Name").get_component<NameField>()->text, "one");
  EXPECT_EQ(second.text, "two");
}

// The offset is carried from step to step. One wheel step moves it by 48, and the drag of 100
// pixels upwards adds 100, giving 148. A hundred steps down would ask for 148 + 4800 and stop at
// 1000 - 200 = 800; a hundred back up would ask for 800 - 4800 and stop at 0.
TEST(ScrollView, WheelAndDragScrollWithinTheContent) {
  GuiHarness h("scroll");
  auto* list = h.object("Table").get_component<ScrollList>();
  h.input().feed_pointer_move({200, 200});
  h.frames(2);
  h.input().feed_wheel({0, -1});  // towards the user: further down the list
  h.frames();
  EXPECT_FLOAT_EQ(list->scroll.y, 48.0f);
  h.click({200, 250}, {200, 150});  // a drag upwards by 100 pixels
  EXPECT_FLOAT_EQ(list->scroll.y, 148.0f);
  h.input().feed_wheel({0, -100});
  h.frames();
  EXPECT_FLOAT_EQ(list->scroll.y, 800.0f) << "1000 of content in a 200 view";
  h.input().feed_wheel({0, 100});
  h.frames();
  EXPECT_FLOAT_EQ(list->scroll.y, 0.0f);
}

// The first probe changes the skin, colour, text scale and matrix and leaves a group open. The
// second must still find the defaults, so a component need not restore anything before it returns.
TEST(GuiPass, EachComponentStartsAfresh) {
  GuiHarness h("");
  auto& first = h.add<GuiProbe>("First", "GuiProbe", Vec3(0));
  auto& second = h.add<GuiProbe>("Second", "GuiProbe", Vec3(0));
  Vec3 rotated(0);
  first.run = [&] {
    set_skin(load_skin({"menu"}));
    set_label_text_color({1, 0, 0, 1});
    set_text_scale(0.5f);
    rotate_around_pivot(90, {10, 10});
    // The point lies 10 to the right of the pivot (10, 10). A quarter turn puts it 10 below the
    // pivot instead, at (10, 20).
    rotated = matrix() * Vec3(20, 10, 1);
    begin_group({50, 50, 100, 100});  // left open
  };
  bool fresh = false;
  second.run = [&] {
    // The skin is compared by address: it has to be the built-in object itself, not one with equal
    // values.
    fresh = &skin() == &Skin::built_in() && matrix() == Matrix(1.0f) && label_text_color() == Vec4(1.0f) &&
            text_scale() == 1.0f;
  };
  h.frames(2);
  EXPECT_NEAR(rotated.x, 10.0f, 1e-4f);
  EXPECT_NEAR(rotated.y, 20.0f, 1e-4f) << "clockwise on a screen whose y points down";
  EXPECT_TRUE(fresh);
}

// The width of what one label draws, alone on the screen.
static float drawn_width(const std::function<void()>& draw) {
  // A fresh harness with a single probe for each measurement, so that the drawn bounds hold this
  // one label and nothing from an earlier call.
  GuiHarness h("");
  h.add<GuiProbe>("Probe", "GuiProbe", Vec3(0)).run = draw;
  h.frames(2);
  return h.gui().drawn_bounds().width;
}

TEST(FittedLabel, DrawsSmallerOnlyTextThatWouldRunPastItsRectangle) {
  static constexpr std::string_view kRow = "Target           30";
  const float natural = drawn_width([] { label({0, 100, 720, 80}, kRow); });
  // Guards the comparisons below: if nothing had been drawn, a width of 0 would satisfy several of
  // them without showing anything.
  ASSERT_GT(natural, 100.0f);
  struct Case {
    const char* what;
    float width;  // of the rectangle, as a share of the text's natural width
  };
  for (const Case& c : {Case{"a rectangle with room to spare", 1.5f}, Case{"one just wide enough", 1.02f},
                        Case{"one a little too narrow", 0.9f}, Case{"one half as wide", 0.5f}}) {
    const float room = natural * c.width;
    const float fitted = drawn_width([&] { fitted_label({10, 100, room, 80}, kRow); });
    if (c.width >= 1.0f) {
      EXPECT_FLOAT_EQ(fitted, natural) << c.what << ": drawn as a label";
    } else {
      EXPECT_LE(fitted, room) << c.what;
      // The fitted text has to land between 85% and 100% of the room. With a natural width of 400
      // and half of it as room, that is 170 to 200 pixels.
      EXPECT_GE(fitted, 0.85f * room) << c.what << ": no smaller than it needs";
    }
  }
  EXPECT_FLOAT_EQ(drawn_width([] { fitted_label({0, 100, 0, 80}, kRow); }), natural)
      << "a rectangle of no width: nothing to fit to";
}

// There is no harness here, so no engine and no pass exist. The controls must answer with neutral
// values, a button not pressed and a screen of size zero.
TEST(GuiPass, CallsOutsideAPassDoNothing) {
  EXPECT_FALSE(button({0, 0, 100, 100}, "x"));
  EXPECT_EQ(screen_size(), Vec2(0));
}

}  // namespace
}  // namespace pf::gui::test
