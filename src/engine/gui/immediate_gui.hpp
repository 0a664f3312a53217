#pragma once
// The state behind the gui:: calls: what one GUI pass draws into and knows (the screen, the
// input, the draw list, the skin, the group stack, the transform), and what lasts from frame to
// frame (which text field has the keyboard, where the controls were, the presses made). The
// module makes one and opens a pass on it each frame; gui:: calls reach it through current().

#include <imgui.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/gui/gui.hpp"
#include "engine/gui/rect.hpp"
#include "engine/gui/skin.hpp"
#include "engine/gui/text_painter.hpp"

namespace pf {

class FontLibrary;
class TextureCache;
class SkinLibrary;
class Input;

class ImmediateGui {
 public:
  // What a pass is given.
  struct Frame {
    Vec2 screen{0.0f};             // pixels
    const Input* input = nullptr;  // typed text and keys; null: none
    double time = 0;               // unscaled seconds since the start
    uint64_t frame = 0;
  };
  // A button press, for the state dump.
  struct Press {
    uint64_t frame = 0;
    std::string text;  // the button's text or picture name
  };

  ImmediateGui(FontLibrary& fonts, TextureCache& textures, SkinLibrary& skins);
  ~ImmediateGui();
  ImmediateGui(const ImmediateGui&) = delete;
  ImmediateGui& operator=(const ImmediateGui&) = delete;

  // The GUI whose pass is open, or null outside a pass.
  static ImmediateGui* current();
  // Opens a pass drawing into `list` (the ImGui frame has begun); gui:: calls work until end_pass.
  void begin_pass(const Frame& frame, ImDrawList& list);
  // Gives the next component a fresh state (see gui.hpp).
  void before_component();
  void end_pass();

  // True when the GUI takes the pointer at this point: over a control drawn last pass, or while
  // one is held.
  bool takes_pointer(Vec2 pointer) const;
  // Forgets the controls of the last pass and the keyboard's field (a new scene).
  void forget_controls();
  // True when a pass without controls would change nothing: none drawn or held last pass, and no
  // text field has the keyboard.
  bool at_rest() const { return last_controls_.empty() && !held_ && focus == 0; }
  // The presses since the last take.
  std::vector<Press> take_presses();

  // ---- used by the gui:: calls
  // A rectangle of the current group in screen pixels.
  Rect to_screen(const Rect& r) const { return r.moved(origin()); }
  Vec2 origin() const;
  Rect clip() const;
  // A stable id for a control: its kind, key and style, and how many alike came before this pass.
  ImGuiID make_id(std::string_view kind, std::string_view key, std::string_view style);
  // The style of a name in the skin, else the built-in one, else the built-in "label".
  const gui::Style& style(std::string_view name);
  // The text colour of a style's state, with the label colour replacement for "label".
  Vec4 text_color(std::string_view style_name, const gui::StyleState& state) const;
  // Registers a control's rectangle for the pointer and runs ImGui's button logic on it;
  // false when it is clipped away (nothing to draw).
  bool interact(const Rect& screen_rect, ImGuiID id, bool& pressed, bool& hovered, bool& held, int flags = 0);
  // Drawing, with the colour and the transform applied.
  void paint_background(const gui::Style& style, const gui::StyleState& state, const Rect& screen_rect);
  void paint_image(uintptr_t texture, const Rect& screen_rect, Vec2 uv0, Vec2 uv1, Vec4 tint);
  void paint_picture(const TextureRef& texture, const Rect& screen_rect, gui::ScaleMode mode, Vec4 tint);
  void paint_text(const TextLook& look, std::string_view text, const Rect& box);
  void paint_rect(const Rect& screen_rect, Vec4 rgba, float rounding);
  // The look of a style's text in a state.
  TextLook text_look(std::string_view style_name, const gui::Style& style, const gui::StyleState& state);
  // A rectangle less the style's padding.
  static Rect padded(const Rect& r, const gui::Edges& p);

  // An open group or scroll view.
  struct Group {
    Vec2 origin{0.0f};  // where its children's (0, 0) is, screen pixels
    Rect clip;          // screen pixels
    bool scroll = false;
    ImGuiID id = 0;  // a scroll view's id, its rectangle on the screen, content and scroll
    Rect view, content;
    Vec2 offset{0.0f};
  };
  // Opens a group clipped to `screen_rect` (and the group around it).
  void push_group(Group group, const Rect& screen_rect);
  // Closes the innermost group, which must be a scroll view or not as `scroll` says; empty
  // (reported once) when it is not.
  std::optional<Group> pop_group(bool scroll);
  // Closes groups left open by a component.
  void close_open_groups();

  void record_press(std::string_view text);
  void log_once(const std::string& message);

  const Frame& frame() const { return frame_; }
  ImDrawList& list() { return *list_; }
  TextureCache& textures() { return textures_; }
  SkinLibrary& skins() { return skins_; }

  // The focused text field, and the fields seen this pass.
  ImGuiID focus = 0;
  bool focus_seen = false;
  double backspace_repeat_at = 0;  // when a held backspace next removes a character

  // The per-component state (reset by before_component).
  const gui::Skin* skin = nullptr;
  std::optional<Vec4> label_color;
  Vec4 tint{1.0f};
  float text_scale = 1.0f;
  gui::Matrix matrix{1.0f};

 private:
  // Applies the transform to the vertices added since `first`.
  void transform_since(int first);

  FontLibrary& fonts_;
  TextureCache& textures_;
  SkinLibrary& skins_;
  Frame frame_;
  ImDrawList* list_ = nullptr;
  std::vector<Group> groups_;
  std::unordered_map<ImGuiID, int> seen_;
  std::vector<Rect> controls_, last_controls_;
  bool holding_ = false;  // a control is held in this pass
  bool held_ = false;     // ... in the last one
  std::vector<Press> presses_;
  std::set<std::string> logged_;
};

}  // namespace pf
