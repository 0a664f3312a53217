// The GUI pass state: 1. passes and components, 2. ids, styles and pointer, 3. drawing, 4. groups.
#include "engine/gui/immediate_gui.hpp"

#include <imgui_internal.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/gui/font_library.hpp"
#include "engine/gui/texture_cache.hpp"

namespace pf {

// Set by begin_pass and cleared by end_pass, so current() gives null outside a pass; one pass is
// open at a time.
static ImmediateGui* g_current = nullptr;  // the GUI whose pass is open (ImGui's own model)

static ImVec2 im(Vec2 v) {
  return ImVec2(v.x, v.y);
}

ImmediateGui::ImmediateGui(FontLibrary& fonts, TextureCache& textures, SkinLibrary& skins)
    : fonts_(fonts), textures_(textures), skins_(skins) {}

ImmediateGui::~ImmediateGui() {
  if (g_current == this) g_current = nullptr;
}

ImmediateGui* ImmediateGui::current() {
  return g_current;
}

// ---- 1. passes and components ----------------------------------------------------------------

void ImmediateGui::begin_pass(const Frame& frame, ImDrawList& list) {
  frame_ = frame;
  list_ = &list;
  // Emptied before before_component runs, which would otherwise report leftover groups and pop
  // clip rectangles that this frame never pushed.
  groups_.clear();
  seen_.clear();
  controls_.clear();
  holding_ = false;
  focus_seen = false;
  before_component();
  g_current = this;
}

// Gives each component the default settings, so a skin, tint or matrix that one leaves set does
// not carry into the next.
void ImmediateGui::before_component() {
  close_open_groups();
  skin = nullptr;
  label_color.reset();
  tint = Vec4(1.0f);
  text_scale = 1.0f;
  matrix = gui::Matrix(1.0f);
}

void ImmediateGui::end_pass() {
  close_open_groups();
  if (!focus_seen) focus = 0;  // the field with the keyboard is gone
  // takes_pointer answers from the last finished pass, since this frame's controls are not known
  // until their pass has run.
  last_controls_.swap(controls_);
  held_ = holding_;
  list_ = nullptr;
  g_current = nullptr;
}

bool ImmediateGui::takes_pointer(Vec2 pointer) const {
  // A held control keeps the pointer even when a drag has left its rectangle.
  if (held_) return true;
  return std::any_of(last_controls_.begin(), last_controls_.end(),
                     [&](const Rect& r) { return r.contains(pointer); });
}

void ImmediateGui::forget_controls() {
  last_controls_.clear();
  held_ = false;
  focus = 0;
}

std::vector<ImmediateGui::Press> ImmediateGui::take_presses() {
  std::vector<Press> out;
  out.swap(presses_);
  return out;
}

void ImmediateGui::record_press(std::string_view text) {
  spdlog::debug("gui button \"{}\" pressed", text);
  presses_.push_back({frame_.frame, std::string(text)});
}

void ImmediateGui::log_once(const std::string& message) {
  if (logged_.insert(message).second) spdlog::error("{}", message);
}

// ---- 2. ids, styles and pointer --------------------------------------------------------------

ImGuiID ImmediateGui::make_id(std::string_view kind, std::string_view key, std::string_view style_name) {
  ImGuiID id = ImHashData(kind.data(), kind.size(), 0x5047u);
  id = ImHashData(key.data(), key.size(), id);
  id = ImHashData(style_name.data(), style_name.size(), id);
  // Controls alike in one pass (two "Back" buttons) are told apart by their order.
  const int n = seen_[id]++;
  // The first keeps the plain id and the second hashes in n = 1. Ids therefore depend on call
  // order: when the first "Back" is no longer drawn, the second takes over its id.
  return n == 0 ? id : ImHashData(&n, sizeof n, id);
}

// Looks in the current skin, then in the built-in one, then falls back to the built-in "label",
// which has to exist because that last lookup is dereferenced.
const gui::Style& ImmediateGui::style(std::string_view name) {
  if (skin)
    if (const gui::Style* s = skin->find(name)) return *s;
  const gui::Skin& built_in = gui::Skin::built_in();
  if (const gui::Style* s = built_in.find(name)) return *s;
  log_once("no GUI style named \"" + std::string(name) + "\": drawn as a label");
  return *built_in.find("label");
}

Vec4 ImmediateGui::text_color(std::string_view style_name, const gui::StyleState& state) const {
  if (style_name == "label" && label_color) return *label_color;
  return state.text_color;
}

// Registers a control with ImGui and reports its state; a false result means it was not
// registered, and all three outputs are then false. Only the part inside the clip is recorded, so
// the hidden part of a control in a scroll view does not take the pointer.
bool ImmediateGui::interact(const Rect& r, ImGuiID id, bool& pressed, bool& hovered, bool& held, int flags) {
  pressed = hovered = held = false;
  const Rect visible = r.intersect(clip());
  if (visible.width <= 0 || visible.height <= 0) return false;
  const ImRect bb(im(r.min()), im(r.max()));
  // A held control must be declared alive every frame, or ImGui drops it before its release.
  ImGui::KeepAliveID(id);
  if (!ImGui::ItemAdd(bb, id)) return false;
  controls_.push_back(visible);
  pressed = ImGui::ButtonBehavior(bb, id, &hovered, &held, flags);
  // Only the controls count: a press on the free screen makes ImGui hold its window instead.
  holding_ = holding_ || held;
  return true;
}

// Padding wider than the rectangle gives size 0, not a negative one: width 20 less 12 + 12 becomes
// 0.
Rect ImmediateGui::padded(const Rect& r, const gui::Edges& p) {
  return {r.x + p.left, r.y + p.top, std::max(0.0f, r.width - p.left - p.right),
          std::max(0.0f, r.height - p.top - p.bottom)};
}

TextLook ImmediateGui::text_look(std::string_view style_name, const gui::Style& s,
                                 const gui::StyleState& state) {
  TextLook look;
  // The scale is applied before the font lookup, so size 14 at scale 1.5 asks for a font at 21
  // pixels.
  look.pixels = s.font_size * text_scale;
  look.font = fonts_.font(s.bold, look.pixels);
  look.color = text_color(style_name, state);
  look.alignment = s.alignment;
  look.wrap = s.word_wrap;
  return look;
}

// ---- 3. drawing ------------------------------------------------------------------------------

void ImmediateGui::transform_since(int first) {
  // Moves the vertices added since index `first`; callers keep an index, not a pointer, because
  // adding vertices can reallocate the buffer. The exact comparison works because before_component
  // sets this very value.
  if (matrix == gui::Matrix(1.0f)) return;
  for (int i = first; i < list_->VtxBuffer.Size; ++i) {
    ImVec2& p = list_->VtxBuffer[i].pos;
    const glm::vec3 q = matrix * glm::vec3(p.x, p.y, 1.0f);
    p = ImVec2(q.x, q.y);
  }
}

static ImU32 packed(Vec4 c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

void ImmediateGui::paint_rect(const Rect& r, Vec4 rgba, float rounding) {
  const Vec4 c = rgba * tint;
  if (c.a <= 0.0f || r.width <= 0 || r.height <= 0) return;
  const int first = list_->VtxBuffer.Size;
  list_->AddRectFilled(im(r.min()), im(r.max()), packed(c), rounding);
  transform_since(first);
}

void ImmediateGui::paint_image(uintptr_t texture, const Rect& r, Vec2 uv0, Vec2 uv1, Vec4 color) {
  const Vec4 c = color * tint;
  if (!texture || c.a <= 0.0f || r.width <= 0 || r.height <= 0) return;
  const int first = list_->VtxBuffer.Size;
  list_->AddImage(reinterpret_cast<ImTextureID>(texture), im(r.min()), im(r.max()), im(uv0), im(uv1),
                  packed(c));
  transform_since(first);
}

void ImmediateGui::paint_background(const gui::Style& s, const gui::StyleState& state, const Rect& r) {
  if (state.texture.empty()) {
    paint_rect(r, state.fill, s.rounding);
    return;
  }
  const TextureCache::Texture& t = textures_.get(state.texture.name);
  // A named texture without an id draws nothing; the fill colour does not take its place.
  if (!t.id) return;
  const gui::Edges& b = s.border;
  if (b.left + b.right + b.top + b.bottom <= 0 || t.size.x <= 0 || t.size.y <= 0) {
    paint_image(t.id, r, Vec2(0), Vec2(1), state.tint);
    return;
  }
  // 9-slice: the borders keep their pixel size (shrunk together when the rectangle is smaller).
  const float kx = std::min(1.0f, r.width / std::max(1.0f, b.left + b.right));
  // The inner max keeps a zero border sum from dividing by zero, as when only the left and right
  // borders are set.
  const float ky = std::min(1.0f, r.height / std::max(1.0f, b.top + b.bottom));
  // Width 20 with borders 15 + 15 gives kx = 2/3: columns of 10, 0 and 10, and paint_image drops
  // the empty middle.
  const float xs[4] = {r.x, r.x + b.left * kx, r.x + r.width - b.right * kx, r.x + r.width};
  const float ys[4] = {r.y, r.y + b.top * ky, r.y + r.height - b.bottom * ky, r.y + r.height};
  // Texture coordinates use the full borders even when the drawn ones shrink: 8 of 32 texels on
  // both sides gives 0, 0.25, 0.75, 1.
  const float us[4] = {0, b.left / t.size.x, 1 - b.right / t.size.x, 1};
  const float vs[4] = {0, b.top / t.size.y, 1 - b.bottom / t.size.y, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      paint_image(t.id, Rect{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, Vec2(us[i], vs[j]),
                  Vec2(us[i + 1], vs[j + 1]), state.tint);
}

void ImmediateGui::paint_picture(const TextureRef& texture, const Rect& r, gui::ScaleMode mode, Vec4 color) {
  if (texture.empty()) return;
  const TextureCache::Texture& t = textures_.get(texture.name);
  if (!t.id) return;
  Rect place = r;
  Vec2 uv0(0), uv1(1);
  // The aspects below divide by these sizes, so a zero one falls through to the plain stretch.
  if (mode != gui::ScaleMode::StretchToFill && t.size.x > 0 && t.size.y > 0 && r.width > 0 && r.height > 0) {
    const float image_aspect = t.size.x / t.size.y, rect_aspect = r.width / r.height;
    if (mode == gui::ScaleMode::ScaleToFit) {
      // A 200 x 100 picture in a 100 x 100 rectangle becomes 100 x 50, placed 25 down.
      const Vec2 s = image_aspect > rect_aspect ? Vec2(r.width, r.width / image_aspect)
                                                : Vec2(r.height * image_aspect, r.height);
      place = Rect{r.x + (r.width - s.x) / 2, r.y + (r.height - s.y) / 2, s.x, s.y};
    } else if (image_aspect > rect_aspect) {  // crop the sides
      // A 200 x 100 picture in a 100 x 100 rectangle keeps 1 / 2 = 0.5 of its width, so u runs
      // from 0.25 to 0.75.
      const float keep = rect_aspect / image_aspect;
      uv0.x = (1 - keep) / 2;
      uv1.x = 1 - uv0.x;
    } else {  // crop top and bottom
      const float keep = image_aspect / rect_aspect;
      uv0.y = (1 - keep) / 2;
      uv1.y = 1 - uv0.y;
    }
  }
  paint_image(t.id, place, uv0, uv1, color);
}

void ImmediateGui::paint_text(const TextLook& look, std::string_view text, const Rect& box) {
  TextLook l = look;
  l.color *= tint;
  const int first = list_->VtxBuffer.Size;
  // Qualified, because the member of the same name hides the free function.
  pf::paint_text(*list_, l, text, box);
  transform_since(first);
}

// ---- 4. groups -------------------------------------------------------------------------------

Vec2 ImmediateGui::origin() const {
  return groups_.empty() ? Vec2(0) : groups_.back().origin;
}

Rect ImmediateGui::clip() const {
  return groups_.empty() ? Rect{0, 0, frame_.screen.x, frame_.screen.y} : groups_.back().clip;
}

void ImmediateGui::push_group(Group group, const Rect& r) {
  // Cut to the enclosing clip, so a nested group cannot show outside its parent. ImGui need not
  // intersect again, hence the false below.
  group.clip = r.intersect(clip());
  // Both the drawing and ImGui's hovering are clipped to the group.
  ImGui::PushClipRect(im(group.clip.min()), im(group.clip.max()), false);
  groups_.push_back(group);
}

// An end of the wrong kind leaves the stack untouched, so groups and ImGui clip rectangles stay
// paired; close_open_groups closes what remains.
std::optional<ImmediateGui::Group> ImmediateGui::pop_group(bool scroll) {
  if (groups_.empty() || groups_.back().scroll != scroll) {
    log_once(scroll ? "end_scroll_view without its begin_scroll_view" : "end_group without its begin_group");
    return std::nullopt;
  }
  Group g = groups_.back();
  groups_.pop_back();
  ImGui::PopClipRect();
  return g;
}

// Pops one ImGui clip rectangle per group, so a forgotten end cannot clip the next component's
// drawing.
void ImmediateGui::close_open_groups() {
  if (groups_.empty()) return;
  log_once("a component's GUI pass left a group or scroll view open; it was closed");
  while (!groups_.empty()) {
    groups_.pop_back();
    ImGui::PopClipRect();
  }
}

}  // namespace pf
