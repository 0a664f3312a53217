// SDL's events as input: positions in drawable pixels, the left button as "Fire1", fingers as
// touches with small ids, key repeats ignored, the back button as 27, and the mouse events SDL
// makes up from touches dropped on a phone.
#include "engine/app/sdl_events.hpp"

#include <gtest/gtest.h>

#include "engine/input/input.hpp"

namespace pf {
namespace {

// Hand-made SDL events go through one SdlEvents translator into one Input, and the tests read the
// result back from that Input. The order is feed, then frame(), then expect, because the queries
// are read once begin_frame has run. The helpers zero the whole event and fill just the fields a
// test needs, so no window takes part. The last argument of feed says whether to act as on a
// phone, which decides what happens to mouse events that come from touches.
SDL_Event mouse_button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

SDL_Event mouse_motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

// Here x and y are fractions of the window from 0 to 1, as SDL reports fingers, not window points
// as in the mouse helpers.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = scancode;
  e.key.repeat = repeat;
  return e;
}

// Each test gets a fresh translator and Input, so finger ids and held keys cannot carry over from
// one test to the next.
class SdlEventsTest : public ::testing::Test {
 protected:
  // A window of 360 x 640 points drawn at 720 x 1280 pixels (a high-density display).
  SdlEventsTest() { events_.set_sizes(360, 640, 720, 1280); }
  void frame() { input_.begin_frame(); }
  SdlEvents events_;
  Input input_;
};

TEST_F(SdlEventsTest, MouseBecomesThePointerInDrawablePixels) {
  // Both axes scale by 2 (720 / 360 and 1280 / 640), so point (100, 200) becomes pixel (200, 400).
  events_.feed(mouse_motion(100, 200), input_, false);
  frame();
  EXPECT_EQ(input_.pointer_position(), Vec2(200, 400));
  // A press carries its own position, so the pointer moves to (20, 40) without a motion event
  // before it.
  events_.feed(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), input_, false);
  frame();
  EXPECT_TRUE(input_.button_down("Fire1"));
  EXPECT_EQ(input_.pointer_position(), Vec2(20, 40));
  events_.feed(mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20), input_, false);
  frame();
  EXPECT_TRUE(input_.button_up("Fire1"));
}

TEST_F(SdlEventsTest, OtherMouseButtonsAreNotFire1) {
  events_.feed(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20), input_, false);
  frame();
  EXPECT_FALSE(input_.button_down("Fire1"));
}

TEST_F(SdlEventsTest, MouseMadeUpFromTouchIsDroppedOnAPhoneOnly) {
  events_.feed(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20, SDL_TOUCH_MOUSEID), input_, true);
  events_.feed(mouse_motion(50, 50, SDL_TOUCH_MOUSEID), input_, true);
  frame();
  EXPECT_FALSE(input_.button_down());
  EXPECT_EQ(input_.pointer_position(), Vec2(0, 0));
  // The same press, now fed as if not on a phone, has to count.
  events_.feed(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20, SDL_TOUCH_MOUSEID), input_, false);
  frame();
  EXPECT_TRUE(input_.button_down());
}

TEST_F(SdlEventsTest, FingersBecomeTouchesWithSmallIds) {
  // Fractions scale by the drawable size: 0.5 * 720 = 360 and 0.25 * 1280 = 320.
  events_.feed(finger(SDL_FINGERDOWN, 7001, 0.5f, 0.25f), input_, true);
  events_.feed(finger(SDL_FINGERDOWN, 9002, 0.1f, 0.1f), input_, true);
  frame();
  ASSERT_EQ(input_.touch_count(), 2);
  EXPECT_EQ(input_.touches()[0].id, 0);
  EXPECT_EQ(input_.touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(input_.touches()[0].position, Vec2(360, 320));
  EXPECT_EQ(input_.touches()[1].id, 1);
  events_.feed(finger(SDL_FINGERUP, 7001, 0.5f, 0.5f), input_, true);
  frame();
  ASSERT_GE(input_.touch_count(), 1);
  EXPECT_EQ(input_.touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(input_.touches()[0].position, Vec2(360, 640));
  // The freed id is taken by the next finger down.
  events_.feed(finger(SDL_FINGERDOWN, 5003, 0.2f, 0.2f), input_, true);
  frame();
  bool reused = false;
  // Looks for the id anywhere in the list, so the order of touches does not matter. Finger 9002
  // was never lifted and still holds id 1.
  for (const Touch& t : input_.touches()) reused = reused || (t.id == 0 && t.phase == TouchPhase::Began);
  EXPECT_TRUE(reused);
}

TEST_F(SdlEventsTest, KeysIgnoreRepeatsAndBackIs27) {
  events_.feed(key(SDL_KEYDOWN, SDLK_f), input_, false);
  frame();
  EXPECT_TRUE(input_.key_down('f'));
  events_.feed(key(SDL_KEYUP, SDLK_f), input_, false);
  // A repeat fed after the release would leave 'f' held if it were taken for a new press.
  events_.feed(key(SDL_KEYDOWN, SDLK_f, SDL_SCANCODE_UNKNOWN, 1), input_, false);
  frame();
  frame();
  EXPECT_FALSE(input_.key_held('f'));
  // SDL's own code for this key is a large number built from the scancode, so it has to be mapped
  // to kBackKey and cannot simply be passed on.
  events_.feed(key(SDL_KEYDOWN, SDLK_AC_BACK, SDL_SCANCODE_AC_BACK), input_, true);
  frame();
  EXPECT_TRUE(input_.key_down(kBackKey));
}

TEST_F(SdlEventsTest, TypedTextArrives) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, "Ann", sizeof e.text.text);
  events_.feed(e, input_, false);
  frame();
  EXPECT_EQ(input_.typed_text(), "Ann");
}

TEST_F(SdlEventsTest, OtherEventsAreNotInput) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  // The return value tells the caller whether the event was used as input.
  EXPECT_FALSE(events_.feed(e, input_, false));
}

}  // namespace
}  // namespace pf
