// Input over frames: touch phases, the primary button "Fire1", keys and typed text, each edge seen
// by one whole frame even when fed together, and the first touch driving the pointer on a phone.
#include "engine/input/input.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pf {
namespace {

// What one frame is fed, and what the frame must then show.
struct Frame {
  // May be empty, written {} in the tables, for a frame in which nothing arrives.
  std::function<void(Input&)> feed;
  std::string shows;
};

// The frames of a case share one Input, so each expectation depends on all the frames before it.
struct InputCase {
  const char* name;
  std::vector<Frame> frames;
};

// Runs the frames of a case; `show` writes what a frame shows.
void run_case(const InputCase& c, const std::function<std::string(const Input&)>& show, bool phone = false) {
  SCOPED_TRACE(c.name);
  Input in;
  in.set_touch_drives_pointer(phone);
  int n = 0;
  for (const auto& f : c.frames) {
    // Feeding comes before begin_frame, which takes the waiting events into the new frame. The
    // state is read only after that.
    if (f.feed) f.feed(in);
    in.begin_frame();
    // EXPECT rather than ASSERT, so a wrong frame does not hide how the later ones went.
    EXPECT_EQ(show(in), f.shows) << "frame " << n;
    ++n;
  }
}

// "id:phase" of each touch, in the order the fingers went down.
std::string touches(const Input& in) {
  // Phases are written as numbers. In the tables 0 is began, 1 moved, 2 stationary, 3 ended and 4
  // canceled.
  std::string s;
  for (const auto& t : in.touches())
    s += (s.empty() ? "" : " ") + std::to_string(t.id) + ":" + std::to_string(int(t.phase));
  return s;
}

// The position defaults to (10, 10), so a Moved event without coordinates after a Began without
// them reports no real movement.
auto touch(int id, TouchPhase phase, float x = 10, float y = 10) {
  return [=](Input& in) { in.feed_touch(id, phase, Vec2(x, y)); };
}
// The functions are captured by value, since the returned lambda runs long after these parameters
// are gone. a is fed before b, and the cases rely on that order.
auto both(std::function<void(Input&)> a, std::function<void(Input&)> b) {
  return [=](Input& in) {
    a(in);
    b(in);
  };
}
auto all3(std::function<void(Input&)> a, std::function<void(Input&)> b, std::function<void(Input&)> c) {
  return both(both(a, b), c);
}

constexpr TouchPhase B = TouchPhase::Began, M = TouchPhase::Moved, E = TouchPhase::Ended,
                     C = TouchPhase::Canceled;

// A finger shows one phase per frame, so events fed together are spread out. Down, move and up in
// one go read 1:0, 1:1 and 1:3 over three frames, and the touch leaves the list in the fourth. A
// finger lifted and put down at once shows its end first and begins again a frame later. Moves and
// ends for an unknown finger are ignored.
TEST(InputTest, TouchPhasesOverFrames) {
  const InputCase table[] = {
      {"a drag",
       {{touch(1, B), "1:0"},
        {{}, "1:2"},
        {touch(1, M, 30), "1:1"},
        {{}, "1:2"},
        {touch(1, E, 30), "1:3"},
        {{}, ""}}},
      {"down and up fed together", {{both(touch(1, B), touch(1, E)), "1:0"}, {{}, "1:3"}, {{}, ""}}},
      {"down, move and up fed together",
       {{all3(touch(1, B), touch(1, M, 40), touch(1, E, 40)), "1:0"}, {{}, "1:1"}, {{}, "1:3"}, {{}, ""}}},
      {"cancelled", {{touch(1, B), "1:0"}, {touch(1, C), "1:4"}, {{}, ""}}},
      {"a move to where the finger is stays stationary", {{touch(1, B), "1:0"}, {touch(1, M), "1:2"}}},
      {"two fingers",
       {{touch(1, B), "1:0"},
        {both(touch(2, B), touch(1, M, 50)), "1:1 2:0"},
        {touch(1, E, 50), "1:3 2:2"},
        {{}, "2:2"}}},
      {"a finger lifted and put down again in one go",
       {{touch(1, B), "1:0"}, {both(touch(1, E), touch(1, B)), "1:3"}, {{}, "1:0"}}},
      {"a move of a finger never seen going down", {{touch(7, M), ""}, {touch(7, E), ""}}},
  };
  for (const auto& c : table) run_case(c, touches);
}

// Two moves in one frame add up: from (10, 10) through (15, 12) to (20, 15) gives a delta of (10,
// 5), not the (5, 3) of the last step.
TEST(InputTest, TouchDeltaIsTheMovementSinceThePreviousFrame) {
  Input in;
  in.feed_touch(1, B, Vec2(10, 10));
  in.begin_frame();
  in.feed_touch(1, M, Vec2(15, 12));
  in.feed_touch(1, M, Vec2(20, 15));
  in.begin_frame();
  // ASSERT, because the lines below index the first touch.
  ASSERT_EQ(in.touch_count(), 1);
  EXPECT_EQ(in.touches()[0].delta, Vec2(10, 5));
  EXPECT_EQ(in.touches()[0].position, Vec2(20, 15));
  // Nothing was fed, so the finger stays listed where it was but its delta drops to zero.
  in.begin_frame();
  EXPECT_EQ(in.touches()[0].delta, Vec2(0, 0));
}

// "down held up" flags of Fire1.
std::string fire1(const Input& in) {
  // The frame of a press shows both down and held, while the frame of the release shows only up.
  std::string s;
  if (in.button_down("Fire1")) s += "down ";
  if (in.button_held("Fire1")) s += "held ";
  if (in.button_up("Fire1")) s += "up ";
  // The tests press only the primary button, so this marker appears, and breaks the comparison, if
  // a press leaks into the second one.
  if (in.button_down("Fire2") || in.button_held("Fire2")) s += "Fire2?! ";
  if (!s.empty()) s.pop_back();
  return s;
}

auto press(bool down) {
  return [=](Input& in) { in.feed_pointer_button(down, Vec2(5, 5)); };
}

// Press, release and press fed together need three frames: down, then up, then down again. The
// second press is not lost and stays held afterwards. A release without a press before it leaves
// no trace.
TEST(InputTest, Fire1EdgesAreEachSeenForOneWholeFrame) {
  const InputCase table[] = {
      {"a click over frames",
       {{press(true), "down held"}, {{}, "held"}, {{}, "held"}, {press(false), "up"}, {{}, ""}}},
      {"a click fed in one frame", {{both(press(true), press(false)), "down held"}, {{}, "up"}, {{}, ""}}},
      {"a double click fed in one frame",
       {{all3(press(true), press(false), press(true)), "down held"},
        {{}, "up"},
        {{}, "down held"},
        {{}, "held"}}},
      {"a release while up is no edge", {{press(false), ""}, {{}, ""}}},
  };
  for (const auto& c : table) run_case(c, fire1);
}

// "down/held/up" of the back key and of 'f'.
std::string keys(const Input& in) {
  std::string s;
  // The order is fixed, so the back key, 27 in the tables, is written before 'f', which is 102.
  for (int code : {kBackKey, int('f')}) {
    if (in.key_down(code)) s += std::to_string(code) + "down ";
    if (in.key_held(code)) s += std::to_string(code) + "held ";
    if (in.key_up(code)) s += std::to_string(code) + "up ";
  }
  if (!s.empty()) s.pop_back();
  return s;
}

auto key(int code, bool down) {
  return [=](Input& in) { in.feed_key(code, down); };
}

// Keys follow the same rule as the button: a tap fed whole is down and held in one frame and up in
// the next. Edges of different keys do not wait for each other, so two keys can go down in the
// same frame.
TEST(InputTest, KeysGoDownAreHeldAndGoUp) {
  const InputCase table[] = {
      {"back held over frames",
       {{key(27, true), "27down 27held"}, {{}, "27held"}, {key(27, false), "27up"}, {{}, ""}}},
      {"back tapped in one frame",
       {{both(key(27, true), key(27, false)), "27down 27held"}, {{}, "27up"}, {{}, ""}}},
      {"two keys at once",
       {{both(key(27, true), key('f', true)), "27down 27held 102down 102held"},
        {key(27, false), "27up 102held"},
        {key('f', false), "102up"}}},
  };
  for (const auto& c : table) run_case(c, keys);
}

// A claimed press (a full-screen advert taking the back key) is hidden from its claim to the end of
// the frame it goes up in, and only that press: the other keys and the next press read as usual.
TEST(InputTest, AClaimedPressIsHiddenUntilItsKeyIsReleased) {
  // Like Frame, with a claim made between begin_frame and the reading of the keys.
  struct Step {
    std::function<void(Input&)> feed;
    bool claim_back;  // claims the back key once the frame has begun
    std::string shows;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // In the tapped case the release is still waiting when the claim is made, and the frame that
  // brings it must show nothing either. Claiming a key that is up has no lasting effect, so the
  // press after it is seen.
  const Case table[] = {
      {"claimed as it goes down",
       {{key(27, true), true, ""}, {{}, false, ""}, {key(27, false), false, ""}, {key(27, true), false, "27down 27held"}}},
      {"claimed while held from before",
       {{key(27, true), false, "27down 27held"}, {{}, true, ""}, {key(27, false), false, ""}, {{}, false, ""}}},
      {"tapped within one frame",
       {{both(key(27, true), key(27, false)), true, ""}, {{}, false, ""}, {key(27, true), false, "27down 27held"}}},
      {"a key that is not held cannot be claimed", {{{}, true, ""}, {key(27, true), false, "27down 27held"}}},
      {"the other key is not claimed",
       {{both(key(27, true), key('f', true)), true, "102down 102held"}, {key('f', false), false, "102up"}}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    Input in;
    int n = 0;
    for (const Step& step : c.steps) {
      if (step.feed) step.feed(in);
      in.begin_frame();
      // The claim has to follow begin_frame: a press fed for this frame does not count as held
      // until the frame has begun, and a key that is not held cannot be claimed.
      if (step.claim_back) in.claim_key(kBackKey);
      EXPECT_EQ(keys(in), step.shows) << "frame " << n;
      ++n;
    }
  }
}

// Pieces fed before the same frame are joined in order, including a non-ASCII letter. The text
// lasts for one frame, so a reader that skips it misses the typing.
TEST(InputTest, TypedTextIsSeenByTheFrameItWasTypedFor) {
  Input in;
  in.feed_text("Ann");
  in.feed_text(" ü");
  in.begin_frame();
  EXPECT_EQ(in.typed_text(), "Ann ü");
  in.begin_frame();
  EXPECT_EQ(in.typed_text(), "");
}

// Fire1 flags and the pointer position.
std::string pointer(const Input& in) {
  const Vec2 p = in.pointer_position();
  // Without flags the result starts with the space, which is why idle rows expect " @120,230".
  return fire1(in) + " @" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
}

TEST(InputTest, OnAPhoneTheFirstTouchDrivesThePointerAndItsButton) {
  // Finger 2 goes down while finger 1 drives, and it does not take over when finger 1 lifts; the
  // pointer stays at (120, 230). Finger 3, put down once no other is left, drives again. When it
  // lifts as finger 4 lands, the release is shown first at (50, 60), and the new press with its
  // position waits a frame.
  const InputCase phone = {"phone",
                           {{touch(1, B, 100, 200), "down held @100,200"},
                            {touch(1, M, 110, 220), "held @110,220"},
                            {touch(2, B, 300, 300), "held @110,220"},  // a second finger does not
                            {touch(1, E, 120, 230), "up @120,230"},
                            {touch(2, M, 310, 310), " @120,230"},
                            {touch(2, E, 310, 310), " @120,230"},
                            {touch(3, B, 50, 60), "down held @50,60"},
                            {both(touch(3, E, 50, 60), touch(4, B, 70, 80)), "up @50,60"},
                            {{}, "down held @70,80"}}};
  run_case(phone, pointer, true);
  // With the setting off, touches leave both the pointer and Fire1 alone, so the position stays at
  // its initial (0, 0).
  const InputCase desktop = {"desktop", {{touch(1, B, 100, 200), " @0,0"}, {touch(1, E, 100, 200), " @0,0"}}};
  run_case(desktop, pointer, false);
}

// The release cannot share a frame with its press, so it waits, and the later move must wait
// behind it. Applying the move early would place the press at (9, 9), a spot the pointer had not
// yet reached.
TEST(InputTest, EventsFedAfterAWaitingEdgeKeepTheirOrder) {
  Input in;
  in.feed_pointer_button(true, Vec2(1, 1));
  in.feed_pointer_button(false, Vec2(1, 1));
  in.feed_pointer_move(Vec2(9, 9));  // after the release, so it comes with it
  in.begin_frame();
  EXPECT_EQ(in.pointer_position(), Vec2(1, 1));
  // The two events left are the release and the move.
  EXPECT_EQ(in.queued(), 2u);
  in.begin_frame();
  EXPECT_TRUE(in.button_up());
  EXPECT_EQ(in.pointer_position(), Vec2(9, 9));
}

}  // namespace
}  // namespace pf
