#pragma once
// Text on the screen over the 3D scene: placed like a screen image (see screen_placement.hpp),
// aligned in its box, in DejaVu Sans or Sans Bold at any size.

#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info.hpp"
#include "engine/gui/alignment.hpp"
#include "engine/gui/rect.hpp"

namespace pf {

class ScreenLabel : public Component {
 public:
  static void describe(Describer<ScreenLabel>& d);

  float font_size = 32.0f;                        // reference pixels, 1..1000
  Vec4 color{1.0f};                               // RGBA, 0..1
  Alignment alignment = Alignment::MiddleCenter;  // where the text sits in its box
  bool bold = false;                              // DejaVu Sans Bold instead of Regular
  bool outline = false;                           // a dark outline, for reading over the 3D scene
  Vec2 size{0.0f};          // the box, reference pixels; (0, 0): a point the text is aligned on
  Vec2 pixel_offset{0.0f};  // reference pixels from the object's position, x right, y up
  int32_t depth = 0;        // higher draws on top

  // Rejects a size or font size out of range.
  void fields_applied();

  // The text shown (UTF-8; "\n" starts a new line); the scene field "text".
  const std::string& text() const { return text_; }
  void set_text(std::string t) { text_ = std::move(t); }
  // The box on the current screen, pixels from the top-left corner (centred on the position).
  Rect screen_rect() const;

 private:
  std::string text_;
};

}  // namespace pf
