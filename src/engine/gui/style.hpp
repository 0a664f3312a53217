#pragma once
// How an immediate-mode control looks: a background per state (normal, hovered, pressed), its
// text's size, colour and alignment, and the 9-slice border and padding of its rectangle.

#include "engine/core/asset_ref.hpp"
#include "engine/core/math.hpp"
#include "engine/gui/alignment.hpp"

namespace pf::gui {

// Widths at the four sides, pixels.
struct Edges {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// The look of a control in one state.
struct StyleState {
  TextureRef texture;     // background texture, drawn 9-sliced by the style's border; empty: none
  Vec4 tint{1.0f};        // RGBA multiplier of the texture, 0..1
  Vec4 fill{0.0f};        // RGBA fill of the rectangle when there is no texture (alpha 0: none)
  Vec4 text_color{1.0f};  // RGBA of the text, 0..1
};

struct Style {
  StyleState normal;                           // at rest
  StyleState hover;                            // the pointer is over it
  StyleState active;                           // pressed (a button held, a text field being typed in)
  float font_size = 24.0f;                     // pixels
  bool bold = false;                           // DejaVu Sans Bold instead of Regular
  Alignment alignment = Alignment::UpperLeft;  // of the text in the padded rectangle
  Edges border;   // texture pixels at each side kept unstretched (9-slice), and drawn as many screen pixels
  Edges padding;  // pixels between the rectangle and its text or image
  float rounding = 0.0f;   // corner radius of the fill, pixels
  bool word_wrap = false;  // breaks lines at the rectangle's width
};

}  // namespace pf::gui
