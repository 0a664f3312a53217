#pragma once
// The immediate-mode GUI that components draw with in their on_gui moment, on Dear ImGui.
// Rectangles are in screen pixels from the top-left corner (relative to the enclosing group or
// scroll view). Every call outside a GUI pass does nothing (and says so once in the log).
//
// Each component's on_gui starts afresh: the built-in skin, no rotation, a white colour, the
// skin's own label colour; groups it leaves open are closed for it (with a log line).
//
// Pointer: a button's press counts when the primary button is released over the button it went
// down on. Buttons, text fields and scroll views take the pointer away from screen images and 3D
// objects while it is over them (as they were drawn the frame before) or while one is held.

#include <string>
#include <string_view>

#include "engine/core/asset_ref.hpp"
#include "engine/core/math.hpp"
#include "engine/gui/rect.hpp"
#include "engine/gui/skin.hpp"

namespace pf::gui {

// How a texture fills a rectangle.
enum class ScaleMode {
  StretchToFill,  // the whole texture over the whole rectangle
  ScaleAndCrop,   // the rectangle filled at the texture's aspect, the overflow cut off
  ScaleToFit      // the whole texture at its aspect, centred, inside the rectangle
};

// A 2D affine transform of screen pixels (column-major, as GLM), applied to what is drawn.
using Matrix = glm::mat3;

// ---- skins and colours
// Uses a skin for the rest of this component's GUI pass; null: the built-in skin. The skin must
// outlive the pass.
void set_skin(const Skin* skin);
// The skin in use.
const Skin& skin();
// A skin file by name (skins/NAME.json), read once and kept; null (reported once) when it
// is missing or broken.
const Skin* load_skin(const SkinRef& name);
// The text colour of the "label" style, and a replacement for it for the rest of this pass.
Vec4 label_text_color();
void set_label_text_color(Vec4 rgba);
// A colour multiplying everything drawn next (RGBA, 0..1; white by default).
Vec4 color();
void set_color(Vec4 rgba);
// A factor on the skin's font sizes for the text drawn next in this pass (1 by default): a screen
// laid out in pixels of a 1280-high screen draws its text at the screen's own scale.
float text_scale();
void set_text_scale(float factor);

// ---- controls
// Text in a rectangle.
void label(const Rect& r, std::string_view text, std::string_view style = "label");
// A label on one line whose text is drawn smaller, never larger, where at the style's size it would
// run past the rectangle's width (less the style's padding): a skin made for a wide screen stays
// whole on a narrow one.
void fitted_label(const Rect& r, std::string_view text, std::string_view style = "label");
// A clickable button with text or a picture; true on the frame the press is released over it.
bool button(const Rect& r, std::string_view text, std::string_view style = "button");
bool button(const Rect& r, const TextureRef& image, std::string_view style = "button");
// A one-line text field. It takes typed text while it has the keyboard: a field gets it when
// pressed, and the first field drawn gets it when no field has it. At most `max_length`
// characters (code points; 0 or less: no limit); a character beyond it is refused whole.
// Backspace removes the last character. True when the text changed this frame.
bool text_field(const Rect& r, std::string& text, int max_length, std::string_view style = "textfield");
// A background box with an optional caption.
void box(const Rect& r, std::string_view text = {}, std::string_view style = "box");
// A texture drawn into a rectangle.
void draw_texture(const Rect& r, const TextureRef& texture, ScaleMode mode = ScaleMode::StretchToFill);
// The size of a texture in pixels ((0, 0) when it is missing).
Vec2 texture_size(const TextureRef& texture);

// ---- layout
// Children are placed relative to the group's corner and clipped to it, until end_group.
void begin_group(const Rect& r);
void end_group();
// A clipped view of a larger `content` rectangle (view coordinates; usually at 0, 0) scrolled by
// `scroll` pixels, which the pointer drags (on the view's free area) and the mouse wheel turns.
// Children are placed relative to the content's origin, until end_scroll_view.
void begin_scroll_view(const Rect& position, Vec2& scroll, const Rect& content);
void end_scroll_view();

// ---- transform
// Rotates what is drawn next by `degrees` (clockwise on screen) about a point (pixels, in the
// current group), on top of the present transform. Hit testing is not rotated.
void rotate_around_pivot(float degrees, Vec2 pivot);
// The present transform, to put back later with set_matrix; reset_matrix is the identity.
Matrix matrix();
void set_matrix(const Matrix& m);
void reset_matrix();

// The screen in pixels.
Vec2 screen_size();

}  // namespace pf::gui
