/*
 * Computes the overlay's rectangles directly from W and H, keeping no state.
 */
#include "timed/overlay_layout.hpp"

namespace pf::timed {

static Rect rect(int x, int y, float w, int h) {
  return Rect{static_cast<float>(x), static_cast<float>(y), w, static_cast<float>(h)};
}

OverlayLayout overlay_layout(int W, int H) {
  const float wide = static_cast<float>(W) / 1.5f;
  const auto w = static_cast<float>(W);
  OverlayLayout l;
  l.background = rect(0, 0, w, H);
  l.title = rect(10, H / 8 + 10, static_cast<float>(W - W / 15), H / 10);
  l.score_row = rect(0, H / 10 + H / 8 + 10, w, H / 10);
  l.target_row = rect(0, H / 5 + H / 8 + 10, w, H / 10);
  // A square centred on the screen: 720 x 1280 gives 700 x 700 at (10, 290).
  l.panel = rect(10, (H - W) / 2 + 10, static_cast<float>(W - 20), W - 20);
  // For W = 720 the tops are 144, 288 and 432 and the height is 144, so the buttons touch.
  for (int i = 0; i < 3; ++i) l.buttons[i] = rect(W / 8 + 5, ((i + 1) * W) / 5, wide, W / 5);
  l.name_field = rect(W / 8 + 10, W / 5 + 10, wide, H / 10);
  l.sound_button = rect(W / 8 - 5, (4 * W) / 5, static_cast<float>(W / 8), W / 8);
  return l;
}

}  // namespace pf::timed
