#pragma once
// The level carousel: three level pictures side by side, one screen width apart, on the object that
// carries this. A finger pressed on a picture and moved drags the carousel; let go, it slides to the
// next or the previous level. On the desktop, which has no touches, the mouse does the same.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/gui/screen_image.hpp"

namespace pf {

class Gallery : public Component {
 public:
  static void describe(Describer<Gallery>& d);

  float MouseIniPos = 0;                              // pointer x at the press that began the swipe, pixels
  std::vector<ComponentRef<ScreenImage>> level_tex2d;  // the three level pictures

  // A new carousel shows level 1.
  void on_create() override;
  void on_update() override;

  // The slides to the whole position above (CompleteLeft) or below (CompleteRight) the carousel's,
  // ending exactly on it (a carousel already on a whole position stays there).
  void CompleteLeft();
  void CompleteRight();

 private:
  // One touch (or, on the desktop, the pointer) at `at`: press, drag or release.
  void swipe(Vec2 at);
  bool on_carousel(Vec2 at) const;
  float position() const;
  void set_position(float x);
  // Ends a glide on the whole position `whole`.
  void settle(float whole);
};

}  // namespace pf
