#include "bowling/frame_scoring.hpp"

namespace pf::bowling {

// Settles the frame before the current one at the record's total (nothing to settle in frame 1).
static void settle_previous(PlayerRecord& r) {
  if (r.frame >= 1 && r.frame <= 10) r.running[static_cast<size_t>(r.frame - 1)] = r.total;
}

bool score_first_ball(PlayerRecord& r, BallState& b) {
  const int32_t n = b.pins_down;
  const auto f = static_cast<size_t>(r.frame);
  // The spare bonus is paid before this ball is recorded.
  if (r.spare_pending) {
    r.spare_pending = false;
    r.total += n + 10;
    settle_previous(r);
  }
  r.first_ball[f] = n;
  if (n != 10) {
    b.first_ball = false;
    return false;
  }
  b.pins_down = 0;
  if (r.strike_pending) {
    // Strike after strike: this frame holds 10 and -1, so the previous strike is settled at +20.
    r.strike_pending = false;
    r.total += r.first_ball[f] + r.second_ball[f] + 11;
    settle_previous(r);
  }
  b.first_ball = true;
  r.frame += 1;
  r.strike_pending = true;
  return true;
}

void score_second_ball(PlayerRecord& r, BallState& b) {
  const int32_t n = b.pins_down;
  const auto f = static_cast<size_t>(r.frame);
  r.second_ball[f] = n - r.first_ball[f];
  b.first_ball = true;
  if (n == 10) r.spare_pending = true;
  // The strike bonus comes before this frame's own total, so the earlier frame's total is lower.
  if (r.strike_pending) {
    r.strike_pending = false;
    r.total += r.first_ball[f] + r.second_ball[f] + 10;
    settle_previous(r);
  }
  if (!r.spare_pending) {
    r.total += r.first_ball[f] + r.second_ball[f];
    r.running[f] = r.total;
  }
  b.pins_down = 0;
  r.frame += 1;
}

}  // namespace pf::bowling
