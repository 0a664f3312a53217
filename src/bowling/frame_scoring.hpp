#pragma once
// The lane's frame scoring rule, applied to one player's record. A spare earns 10 plus the next
// ball; a strike followed by a frame of two balls earns 10 plus those two balls; a strike followed
// by a strike earns exactly 20; the tenth frame has no bonus balls and its strike or spare earns
// nothing at all. A frame's running total stays -1 until it is settled.

#include <array>
#include <cstddef>
#include <cstdint>

namespace pf::bowling {

// One player's record, as references into the score keeper's fields.
struct PlayerRecord {
  std::array<int32_t, 10>& first_ball;   // pins of each frame's first ball; -1 not bowled
  std::array<int32_t, 10>& second_ball;  // pins of each frame's second ball; -1 not bowled
  std::array<int32_t, 10>& running;      // running total under each frame; -1 not settled
  int32_t& total;                        // the player's running total
  int32_t& frame;                        // current frame, 0 to 9; 10 once the ten are done
  bool& strike_pending;                  // the previous frame is a strike awaiting its bonus
  bool& spare_pending;                   // the previous frame is a spare awaiting its bonus
};

// The ball being scored and the frame's pin count, shared by both players.
struct BallState {
  int32_t& pins_down;  // pins counted down in the current frame, across both balls
  bool& first_ball;    // true: the ball being scored is the first of its frame
};

// Scores a first ball. Returns true for a strike (the frame is complete: the counter has moved on
// and the strike mark is set).
bool score_first_ball(PlayerRecord& r, BallState& b);
// Scores a second ball (its pins are pins_down minus the frame's first ball). The frame is complete.
void score_second_ball(PlayerRecord& r, BallState& b);

}  // namespace pf::bowling
