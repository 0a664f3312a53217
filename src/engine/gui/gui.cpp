// The gui:: calls: 1. skins and colours, 2. controls, 3. layout, 4. transform.
#include "engine/gui/gui.hpp"

#include <imgui_internal.h>
#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/gui/immediate_gui.hpp"
#include "engine/gui/skin_library.hpp"
#include "engine/gui/texture_cache.hpp"
#include "engine/gui/utf8_edit.hpp"
#include "engine/input/input.hpp"

namespace pf::gui {

// The open pass, or null (said once) when a call comes outside one.
static ImmediateGui* pass(const char* call) {
  ImmediateGui* g = ImmediateGui::current();
  if (!g) {
    // One flag serves every gui call, so only the first stray call is named in the log.
    static bool said = false;
    if (!said) spdlog::error("gui::{} called outside a GUI pass: ignored", call);
    said = true;
  }
  return g;
}

// Active wins over hover, so a control that is both shows its active look.
static const StyleState& state_of(const Style& s, bool hovered, bool active) {
  return active ? s.active : hovered ? s.hover : s.normal;
}

// ---- 1. skins and colours --------------------------------------------------------------------

void set_skin(const Skin* s) {
  if (auto* g = pass("set_skin")) g->skin = s;
}

// Asks for the current pass directly rather than through pass(), so reading the skin outside a
// pass logs nothing and gives the built-in one, as a null skin does.
const Skin& skin() {
  auto* g = ImmediateGui::current();
  return g && g->skin ? *g->skin : Skin::built_in();
}

const Skin* load_skin(const SkinRef& name) {
  auto* g = pass("load_skin");
  if (!g || name.empty()) return nullptr;
  return g->skins().get(name.name);
}

Vec4 label_text_color() {
  auto* g = pass("label_text_color");
  if (!g) return Vec4(1.0f);
  return g->text_color("label", g->style("label").normal);
}

void set_label_text_color(Vec4 rgba) {
  if (auto* g = pass("set_label_text_color")) g->label_color = rgba;
}

float text_scale() {
  auto* g = ImmediateGui::current();
  return g ? g->text_scale : 1.0f;
}

void set_text_scale(float factor) {
  // Zero, negative, infinite and NaN factors all become 1, so a bad ratio from a caller cannot
  // reach the font sizes.
  if (auto* g = pass("set_text_scale")) g->text_scale = factor > 0 && std::isfinite(factor) ? factor : 1.0f;
}

Vec4 color() {
  auto* g = ImmediateGui::current();
  return g ? g->tint : Vec4(1.0f);
}

void set_color(Vec4 rgba) {
  if (auto* g = pass("set_color")) g->tint = rgba;
}

// ---- 2. controls -----------------------------------------------------------------------------

// A label's text, in one line made smaller where it would run past the box (`fit`).
static void label_text(ImmediateGui& g, std::string_view text, std::string_view style, const Style& st,
                       const Rect& inner, bool fit) {
  // text_look picks its size from g.text_scale, so fitting works by changing that scale, asking
  // for a new look and putting the caller's scale back afterwards. The last look is the one
  // painted.
  TextLook look = g.text_look(style, st, st.normal);
  if (fit) {
    look.wrap = false;
    const float kept = g.text_scale;
    // A smaller size may come from another baked font, whose widths are not exactly in proportion:
    // measured again, and made smaller once more if it still runs over.
    for (int tries = 0; tries < 3; ++tries) {
      const float width = measure_text(look, text, 0).x;
      // Stops once the text fits. Empty text and a box without width also stop here, as they would
      // give a division by zero or a scale of zero or less.
      if (width <= inner.width || width <= 0 || inner.width <= 0) break;
      // Text 250 wide in a box of 200 takes the scale from 1 to 0.8; if the new font then measures
      // 204, the next try multiplies by 200/204, giving about 0.784.
      g.text_scale *= inner.width / width;
      look = g.text_look(style, st, st.normal);
      look.wrap = false;
    }
    g.text_scale = kept;
  }
  g.paint_text(look, text, inner);
}

// `call` is the public function's name, so a log line about a stray call names what the component
// actually called.
static void label_with(const char* call, const Rect& r, std::string_view text, std::string_view style, bool fit) {
  auto* g = pass(call);
  if (!g) return;
  const Rect s = g->to_screen(r);
  const Style& st = g->style(style);
  g->paint_background(st, st.normal, s);
  label_text(*g, text, style, st, ImmediateGui::padded(s, st.padding), fit);
}

void label(const Rect& r, std::string_view text, std::string_view style) {
  label_with("label", r, text, style, false);
}

void fitted_label(const Rect& r, std::string_view text, std::string_view style) {
  label_with("fitted_label", r, text, style, true);
}

void box(const Rect& r, std::string_view text, std::string_view style) {
  auto* g = pass("box");
  if (!g) return;
  const Rect s = g->to_screen(r);
  const Style& st = g->style(style);
  g->paint_background(st, st.normal, s);
  if (!text.empty())
    g->paint_text(g->text_look(style, st, st.normal), text, ImmediateGui::padded(s, st.padding));
}

// The common part of the two buttons: the id, the pointer, the background; the content comes after.
template <class Content>
static bool button_with(ImmediateGui& g, const Rect& r, std::string_view key, std::string_view style,
                        Content&& content) {
  const Rect s = g.to_screen(r);
  // The id is built from the text or picture name together with the style, and interact uses it to
  // follow a press from one frame to the next.
  const ImGuiID id = g.make_id("button", key, style);
  bool pressed, hovered, held;
  // When interact returns false the button is neither drawn nor reported as pressed.
  if (!g.interact(s, id, pressed, hovered, held)) return false;
  const Style& st = g.style(style);
  // A held button whose pointer has slid off goes back to its normal look, in keeping with the
  // rule that a release there does not count.
  const StyleState& state = state_of(st, hovered, held && hovered);
  g.paint_background(st, state, s);
  content(st, state, ImmediateGui::padded(s, st.padding));
  // A button without text or picture is known by its style (its whole look comes from it).
  if (pressed) g.record_press(key.empty() ? style : key);
  return pressed;
}

bool button(const Rect& r, std::string_view text, std::string_view style) {
  auto* g = pass("button");
  if (!g) return false;
  return button_with(*g, r, text, style, [&](const Style& st, const StyleState& state, const Rect& inner) {
    g->paint_text(g->text_look(style, st, state), text, inner);
  });
}

bool button(const Rect& r, const TextureRef& image, std::string_view style) {
  auto* g = pass("button");
  if (!g) return false;
  // The picture's name serves as the key, so it takes the place of the text both in the id and in
  // the recorded press.
  return button_with(*g, r, image.name, style, [&](const Style&, const StyleState&, const Rect& inner) {
    g->paint_picture(image, inner, ScaleMode::ScaleToFit, Vec4(1.0f));
  });
}

// Typed text and backspace (held: repeating) for the field with the keyboard.
static bool edit(ImmediateGui& g, std::string& text, int max_length) {
  const Input* in = g.frame().input;
  if (!in) return false;
  static constexpr int kBackspace = 8;  // SDL's key code
  static constexpr double kRepeatDelay = 0.5, kRepeatEvery = 0.05;
  // Typed text goes in before backspace is looked at, so when both arrive in one frame the
  // backspace removes the character just typed.
  bool changed = utf8::append_limited(text, in->typed_text(), max_length);
  const double now = g.frame().time;
  if (in->key_down(kBackspace)) {
    // erase_last stands first in the `||` so that it still runs when typing has already set
    // `changed`.
    changed = utf8::erase_last(text) || changed;
    g.backspace_repeat_at = now + kRepeatDelay;
  } else if (in->key_held(kBackspace) && now >= g.backspace_repeat_at) {
    // Pressed at 10.0 s, the key erases once, then again from 10.5 s and about every 0.05 s after.
    // At most one character goes per frame, and the next time is counted from this frame, so slow
    // frames do not cause a burst.
    changed = utf8::erase_last(text) || changed;
    g.backspace_repeat_at = now + kRepeatEvery;
  }
  return changed;
}

bool text_field(const Rect& r, std::string& text, int max_length, std::string_view style) {
  auto* g = pass("text_field");
  if (!g) return false;
  const Rect s = g->to_screen(r);
  const ImGuiID id = g->make_id("textfield", {}, style);
  if (g->focus == 0) g->focus = id;  // the first field drawn takes a free keyboard
  bool pressed, hovered, held;
  // PressedOnClick reports the press when the button goes down, so the field takes the keyboard at
  // once instead of on release.
  const bool visible = g->interact(s, id, pressed, hovered, held, ImGuiButtonFlags_PressedOnClick);
  if (pressed) g->focus = id;
  const bool focused = g->focus == id;
  if (focused) g->focus_seen = true;
  // Editing comes before the visibility test, so a field with the keyboard still takes typing
  // while it is scrolled or clipped out of sight.
  const bool changed = focused && edit(*g, text, max_length);
  if (!visible) return changed;

  const Style& st = g->style(style);
  // Having the keyboard, rather than being held, is what gives a field its active look.
  const StyleState& state = state_of(st, hovered, focused);
  g->paint_background(st, state, s);
  const Rect inner = ImmediateGui::padded(s, st.padding);
  TextLook look = g->text_look(style, st, state);
  look.wrap = false;
  const float width = measure_text(look, text, 0).x;
  // The caret grows with the text, 3 pixels wide at a text size of 42, and is at least 2 so that
  // it stays visible in small print.
  const float caret = std::max(2.0f, std::round(look.pixels / 14.0f));
  // Text longer than the field shows its end, where the typing is.
  Rect box = inner;
  // With an inner width of 100, text 130 wide and a caret of 2, the box starts 32 pixels left of
  // the field: the text ends at 98 and the caret fills the last 2. The clip below hides what
  // sticks out on the left.
  if (width + caret > inner.width) {
    box.x = inner.x + inner.width - caret - width;
    box.width = width;
  }
  ImGui::PushClipRect(ImVec2(inner.x, inner.y), ImVec2(inner.x + inner.width, inner.y + inner.height), true);
  g->paint_text(look, text, box);
  // Shows the caret for the first 0.55 of each second.
  if (focused && std::fmod(g->frame().time, 1.0) < 0.55) {
    const Vec2 f = alignment_factor(look.alignment);
    // The caret follows the end of the aligned text: 40 pixels of text in a box of 100 with a
    // factor of 0.5 run from 30 to 70, and the caret stands at 70. For overlong text the box is as
    // wide as the text, so alignment has no effect.
    const float x = std::round(box.x + (box.width - width) * f.x + width);
    const float y = std::round(box.y + (box.height - look.pixels) * f.y);
    g->paint_rect(Rect{x, y, caret, look.pixels}, look.color, 0);
  }
  ImGui::PopClipRect();
  return changed;
}

void draw_texture(const Rect& r, const TextureRef& texture, ScaleMode mode) {
  if (auto* g = pass("draw_texture")) g->paint_picture(texture, g->to_screen(r), mode, Vec4(1.0f));
}

Vec2 texture_size(const TextureRef& texture) {
  auto* g = pass("texture_size");
  if (!g || texture.empty()) return Vec2(0);
  return g->textures().get(texture.name).size;
}

// ---- 3. layout -------------------------------------------------------------------------------

void begin_group(const Rect& r) {
  auto* g = pass("begin_group");
  if (!g) return;
  // Converted before the push, while the enclosing group is still the current one; this is what
  // lets groups nest.
  const Rect s = g->to_screen(r);
  ImmediateGui::Group group;
  group.origin = s.min();
  g->push_group(group, s);
}

void end_group() {
  if (auto* g = pass("end_group")) g->pop_group(false);
}

static constexpr float kWheelStep = 48.0f;  // pixels per notch

void begin_scroll_view(const Rect& position, Vec2& scroll, const Rect& content) {
  auto* g = pass("begin_scroll_view");
  if (!g) return;
  const Rect view = g->to_screen(position);
  // The id is made here and carried in the group, so that end_scroll_view registers the very id
  // whose drag is tested below.
  const ImGuiID id = g->make_id("scrollview", {}, {});
  const ImGuiIO& io = ImGui::GetIO();
  // The drag began on the view's free area in an earlier frame (see end_scroll_view).
  if (ImGui::GetActiveID() == id && io.MouseDown[0]) scroll -= Vec2(io.MouseDelta.x, io.MouseDelta.y);
  const Vec2 mouse(io.MousePos.x, io.MousePos.y);
  // The wheel counts only over the part of the view that the enclosing clip leaves visible, and
  // not while a control is being held.
  if (view.intersect(g->clip()).contains(mouse) && ImGui::GetActiveID() == 0)
    scroll -= Vec2(io.MouseWheelH, io.MouseWheel) * kWheelStep;
  const Vec2 lo = content.min();
  // Content 1000 high in a view of 400 scrolls from 0 to 600. Content smaller than the view would
  // put the upper limit below the lower, so the max with 0 pins it at its start.
  const Vec2 hi = lo + glm::max(Vec2(0), content.size() - view.size());
  scroll = glm::clamp(scroll, lo, hi);
  ImmediateGui::Group group;
  // The scroll is already moved and clamped, so children follow in the same frame: with the view's
  // top at 100 and a scroll of 250, a child at 300 lands at 150.
  group.origin = view.min() - scroll;
  group.scroll = true;
  group.id = id;
  group.view = view;
  group.content = content;
  group.offset = scroll;
  g->push_group(group, view);
}

void end_scroll_view() {
  auto* g = pass("end_scroll_view");
  if (!g) return;
  const auto group = g->pop_group(true);
  if (!group) return;
  // Registered after the children, so a child under the pointer takes it first.
  bool pressed, hovered, held;
  // The results are not needed: the call is made so that a press on the free area makes this id
  // the active one, which begin_scroll_view looks for in the next frame.
  g->interact(group->view, group->id, pressed, hovered, held, ImGuiButtonFlags_PressedOnClick);
  // A thin bar shows how far down the content is.
  const Rect& v = group->view;
  const float over = group->content.height - v.height;
  if (over > 0) {
    // A view of 400 on content of 1000 gets a bar of 160. Scrolled by 300 of the possible 600, t
    // is 0.5 and the bar sits 120 pixels down, half of its 240 of travel. The minimum of 24 keeps
    // it visible on very long content.
    const float bar = std::max(24.0f, v.height * v.height / group->content.height);
    const float t = (group->offset.y - group->content.y) / over;
    g->paint_rect(Rect{v.x + v.width - 6, v.y + (v.height - bar) * t, 4, bar}, Vec4(1, 1, 1, 0.45f), 2);
  }
}

// ---- 4. transform ----------------------------------------------------------------------------

void rotate_around_pivot(float degrees, Vec2 pivot) {
  auto* g = pass("rotate_around_pivot");
  if (!g) return;
  // The pivot is given relative to the group while the matrix works in screen pixels, so the
  // group's origin is added.
  const Vec2 p = g->origin() + pivot;
  const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
  Matrix to(1.0f), rot(1.0f), back(1.0f);
  to[2] = glm::vec3(p, 1.0f);
  back[2] = glm::vec3(-p, 1.0f);
  // GLM matrices are filled by columns. As y grows downwards, this turns clockwise: 90 degrees
  // about (100, 100) takes (110, 100) to (100, 110).
  rot[0] = glm::vec3(c, s, 0.0f);
  rot[1] = glm::vec3(-s, c, 0.0f);
  // The rightmost matrix acts first: the present transform, then the pivot moved to zero, the turn
  // and the move back. An earlier transform therefore does not move the pivot.
  g->matrix = to * rot * back * g->matrix;
}

// Outside a pass this gives the identity without a log line, whereas set_matrix reports the stray
// call.
Matrix matrix() {
  auto* g = ImmediateGui::current();
  return g ? g->matrix : Matrix(1.0f);
}

void set_matrix(const Matrix& m) {
  if (auto* g = pass("set_matrix")) g->matrix = m;
}

void reset_matrix() {
  set_matrix(Matrix(1.0f));
}

Vec2 screen_size() {
  auto* g = pass("screen_size");
  return g ? g->frame().screen : Vec2(0);
}

}  // namespace pf::gui
