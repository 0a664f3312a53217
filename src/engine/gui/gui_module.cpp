// The GUI module: 1. set-up, 2. picking, 3. drawing a frame, 4. the state dump and checks.
#include "engine/gui/gui_module.hpp"

#include <imgui.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cfloat>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_info.hpp"
#include "engine/data/asset_catalog.hpp"
#include "engine/data/picture_preload.hpp"
#include "engine/gui/font_library.hpp"
#include "engine/gui/gl_texture.hpp"
#include "engine/gui/gui_renderer.hpp"
#include "engine/gui/immediate_gui.hpp"
#include "engine/gui/screen_image.hpp"
#include "engine/gui/screen_label.hpp"
#include "engine/gui/screen_placement.hpp"
#include "engine/gui/skin_library.hpp"
#include "engine/gui/text_painter.hpp"
#include "engine/gui/texture_cache.hpp"
#include "engine/input/input.hpp"

namespace pf {

namespace fs = std::filesystem;

// The font atlas's id when nothing is uploaded: apart from the pictures' stand-ins.
static const uintptr_t kFontStandIn = 0xF0;

// A screen image or label to draw, with where it comes in the scene.
struct Element {
  int32_t depth = 0;
  const ScreenImage* image = nullptr;
  const ScreenLabel* label = nullptr;
};

struct GuiModule::Impl {
  bool want_gl = false, lays_out_without_gl = true;
  fs::path cache_folder;  // where a window keeps its baked font atlas (none when empty)
  bool use_gl = false;  // GL is there and the GUI's renderer is set up
  std::unique_ptr<GuiRenderer> renderer;
  bool started = false;
  ImGuiContext* context = nullptr;
  std::unique_ptr<FontLibrary> fonts;
  TextureCache textures;
  uint64_t pictures_scene = 0;  // the scene the loaded pictures were drawn for
  SkinLibrary skins;
  std::unique_ptr<ImmediateGui> gui;
  // The screen images and labels on active objects, in scene order, as gathered at the scene's
  // structure epoch: every frame draws and picks them, and the scene's shape seldom changes.
  std::vector<Element> in_scene_order;
  std::vector<const ScreenImage*> images;  // the same images alone, in scene order, for the pointer's pick
  bool gui_components = false;  // some component on an active object has a GUI pass of its own
  uint64_t gathered_scene = 0, gathered_epoch = 0;
  std::vector<Element> elements;  // this frame's, in drawing order
  uint32_t font_texture = 0;      // the font atlas's picture on the GPU (ours, one channel)
  ObjectRef pressed;              // the screen image pressed, as last seen
  std::string pressed_path;
  nlohmann::json image_events = nlohmann::json::array();
  // A frame with nothing to draw and no component with a GUI pass runs no ImGui frame. The pointer
  // as the last frame saw it, and the seconds of the frames passed over, bring ImGui up to date
  // before the next frame that runs one.
  ImVec2 last_pointer{-FLT_MAX, -FLT_MAX};
  bool last_held = false;
  float passed_over = 0;

  void start(Scene& scene);
  void upload_fonts();
  void gather(const Scene& scene);
  void collect(const Scene& scene);
  void draw_elements(ImDrawList& list, Vec2 screen);
  void note_image_presses(Engine& engine);
  // ImGui's frame with the one window over the whole screen that holds every component's controls.
  void open_frame(Vec2 screen);
  void close_frame();
};

GuiModule::GuiModule(bool has_gl, bool lays_out_without_gl, fs::path cache_folder)
    : impl_(std::make_unique<Impl>()) {
  impl_->want_gl = has_gl;
  impl_->cache_folder = std::move(cache_folder);
  impl_->lays_out_without_gl = lays_out_without_gl;
  IMGUI_CHECKVERSION();
  ImGuiContext* previous = ImGui::GetCurrentContext();
  impl_->context = ImGui::CreateContext();
  ImGui::SetCurrentContext(impl_->context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of the GUI is saved between runs
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  if (previous) ImGui::SetCurrentContext(previous);
}

GuiModule::~GuiModule() {
  ImGui::SetCurrentContext(impl_->context);
  // With the window already gone its GL objects went with it.
  impl_->renderer.reset();
  if (impl_->font_texture && gl::context_current()) gl::delete_texture(impl_->font_texture);
  impl_->gui.reset();
  impl_->fonts.reset();
  ImGui::DestroyContext(impl_->context);
}

// ---- 1. set-up -------------------------------------------------------------------------------

// A font from the asset folder, else the system's DejaVu (until the assets hold their own copy).
static fs::path font_file(const AssetCatalog* catalog, const char* name) {
  if (catalog)
    if (auto f = catalog->file(AssetKind::Font, name)) return *f;
  return fs::path("/usr/share/fonts/truetype/dejavu") / (std::string(name) + ".ttf");
}

void GuiModule::Impl::start(Scene& scene) {
  started = true;
  const auto* catalog = scene.engine().systems().find<AssetCatalog>();
  if (want_gl && !gl::context_current())
    spdlog::error("the GUI was told of a GL context but none is current: it is not drawn");
  use_gl = want_gl && gl::context_current();
  if (use_gl) {
    // The program is kept with the renderer's, in the data folder.
    renderer = std::make_unique<GuiRenderer>();
    std::string error;
    if (!renderer->create(cache_folder.empty() ? fs::path() : cache_folder / "programs", error)) {
      spdlog::error("the GUI renderer cannot start on this GL context ({}): the GUI is not drawn", error);
      renderer.reset();
      use_gl = false;
    } else {
      ImGuiIO& io = ImGui::GetIO();
      io.BackendRendererName = "pinfall";
      if (renderer->has_vertex_offset()) io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    }
  }
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  // A window keeps its baked atlas in the data folder for the next run.
  fs::path cache = use_gl && !cache_folder.empty() ? cache_folder / "font-atlas.bin" : fs::path();
  fonts = std::make_unique<FontLibrary>(atlas, font_file(catalog, "DejaVuSans"), font_file(catalog, "DejaVuSans-Bold"),
                                        use_gl, std::move(cache));
  textures.start(catalog, use_gl, scene.engine().systems().find<PicturePreload>());
  skins.start(catalog);
  gui = std::make_unique<ImmediateGui>(*fonts, textures, skins);
}

void GuiModule::Impl::upload_fonts() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  atlas.GetTexDataAsAlpha8(&pixels, &w, &h);
  if (font_texture) gl::delete_texture(font_texture);
  font_texture = gl::upload_coverage(pixels, w, h);
  if (!font_texture) spdlog::error("the font atlas ({}x{}) cannot be made on the GPU: text is not drawn", w, h);
  atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(font_texture)));
  // The GPU holds the picture now; a rebuild bakes a new one.
  atlas.ClearTexData();
}

// ---- 2. picking ------------------------------------------------------------------------------

void GuiModule::scene_created(Scene&, const nlohmann::json&) {
  if (impl_->gui) impl_->gui->forget_controls();
  // The pressed image ended with its scene, and the engine sends it no release.
  impl_->pressed = {};
  impl_->pressed_path.clear();
}

ObjectRef GuiModule::pick(Scene& scene, Vec2 pointer, bool& blocked) {
  if (impl_->gui && impl_->gui->takes_pointer(pointer)) {
    blocked = true;
    return {};
  }
  impl_->gather(scene);
  const ScreenImage* best = nullptr;
  for (const ScreenImage* image : impl_->images) {
    // Ties in depth go to the later image in scene order: it is drawn over the earlier.
    if (image->raycast_target && (!best || image->depth >= best->depth) && image->hit_test(pointer))
      best = image;
  }
  return best ? best->object().ref() : ObjectRef{};
}

// ---- 3. drawing a frame ----------------------------------------------------------------------

void GuiModule::Impl::gather(const Scene& scene) {
  if (gathered_scene == scene.serial() && gathered_epoch == scene.structure_epoch()) return;
  gathered_scene = scene.serial();
  gathered_epoch = scene.structure_epoch();
  in_scene_order.clear();
  images.clear();
  gui_components = false;
  for (const Object* o : scene.objects()) {
    if (!o->active_in_hierarchy()) continue;
    for (const auto& c : o->components()) {
      if (!c->has_type() || c->type().draws_gui) gui_components = true;
      if (const auto* image = dynamic_cast<const ScreenImage*>(c.get())) {
        in_scene_order.push_back({0, image, nullptr});
        images.push_back(image);
      } else if (const auto* label = dynamic_cast<const ScreenLabel*>(c.get()))
        in_scene_order.push_back({0, nullptr, label});
    }
  }
}

void GuiModule::Impl::collect(const Scene& scene) {
  gather(scene);
  elements = in_scene_order;
  for (Element& e : elements) e.depth = e.image ? e.image->depth : e.label->depth;  // depths may change any time
  std::stable_sort(elements.begin(), elements.end(),
                   [](const Element& a, const Element& b) { return a.depth < b.depth; });
}

static ImVec2 im(Vec2 v) {
  return ImVec2(v.x, v.y);
}
static ImU32 packed(Vec4 c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

void GuiModule::Impl::draw_elements(ImDrawList& list, Vec2 screen) {
  const float k = reference_scale(screen);
  const LayoutBox box = layout_box(screen);
  // What is laid out keeps to the layout box (a carousel's next picture stays out of a wide
  // screen's side bars); backdrops cover the screen.
  list.PushClipRect(ImVec2(box.left, box.top), ImVec2(box.left + box.width, box.top + box.height));
  for (const Element& e : elements) {
    if (e.image) {
      const ScreenImage& img = *e.image;
      if (img.texture.empty() || img.color.a <= 0.0f) continue;
      const TextureCache::Texture& t = textures.get(img.texture.name);
      if (!t.id) continue;
      Rect r = img.screen_rect();
      if (img.preserve_aspect && t.size.x > 0 && t.size.y > 0 && r.width > 0 && r.height > 0) {
        const float s = std::min(r.width / t.size.x, r.height / t.size.y);
        const Vec2 fit = t.size * s;
        r = Rect{r.x + (r.width - fit.x) / 2, r.y + (r.height - fit.y) / 2, fit.x, fit.y};
      }
      const BackdropSpan span = backdrop_span(r, screen);
      if (span.backdrop) list.PushClipRectFullScreen();
      list.AddImage(reinterpret_cast<ImTextureID>(t.id), im(span.rect.min()), im(span.rect.max()),
                    ImVec2(0, span.v0), ImVec2(1, span.v1), packed(img.color));
      if (span.backdrop) list.PopClipRect();
    } else {
      const ScreenLabel& lab = *e.label;
      TextLook look;
      look.pixels = lab.font_size * k;
      look.font = fonts->font(lab.bold, look.pixels);
      look.color = lab.color;
      look.alignment = lab.alignment;
      look.outline = lab.outline;
      paint_text(list, look, lab.text(), lab.screen_rect());
    }
  }
  list.PopClipRect();
}

void GuiModule::Impl::note_image_presses(Engine& engine) {
  const ObjectRef now = engine.pointer_events().pressed();
  if (now == pressed) return;
  const uint64_t frame = engine.time().frame;
  if (!pressed_path.empty()) {
    spdlog::debug("pointer up on screen image {}", pressed_path);
    image_events.push_back({{"frame", frame}, {"object", pressed_path}, {"event", "up"}});
  }
  pressed = now;
  pressed_path.clear();
  if (Object* o = now.get(); o && o->get_component<ScreenImage>()) {
    pressed_path = o->path();
    spdlog::debug("pointer down on screen image {}", pressed_path);
    image_events.push_back({{"frame", frame}, {"object", pressed_path}, {"event", "down"}});
  }
}

void GuiModule::Impl::open_frame(Vec2 screen) {
  ImGui::NewFrame();
  if (use_gl || lays_out_without_gl) draw_elements(*ImGui::GetBackgroundDrawList(), screen);
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(im(screen));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
  ImGui::Begin("##pinfall_gui", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
                   ImGuiWindowFlags_NoScrollWithMouse);
  ImGui::PopStyleVar(3);
}

void GuiModule::Impl::close_frame() {
  ImGui::End();
  ImGui::Render();
}

void GuiModule::draw(Scene& scene) {
  Impl& m = *impl_;
  ImGui::SetCurrentContext(m.context);
  if (!m.started) m.start(scene);
  // A new scene loads the pictures it draws; the last scene's are let go before it draws its
  // first frame (a menu's full-screen background alone is 3.7 MB on a software renderer).
  if (m.pictures_scene != scene.serial()) {
    m.textures.clear();
    m.pictures_scene = scene.serial();
  }
  Engine& engine = scene.engine();
  const Vec2 screen(static_cast<float>(engine.screen_width()), static_cast<float>(engine.screen_height()));

  const bool lay_out = m.use_gl || m.lays_out_without_gl;
  // Labels ask for their font sizes before the frame, so a new size is baked in time for it.
  if (lay_out) {
    m.collect(scene);
    for (const Element& e : m.elements)
      if (e.label) m.fonts->font(e.label->bold, e.label->font_size * reference_scale(screen));
  }
  if (m.fonts->update() && m.use_gl) m.upload_fonts();
  ImGuiIO& io = ImGui::GetIO();
  if (!m.use_gl) io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(kFontStandIn));

  // Input comes from the engine's Input, so scripted and demo input work as a player's does.
  const Input* input = engine.systems().find<Input>();
  const ImVec2 pointer = input ? im(input->pointer_position()) : ImVec2(-FLT_MAX, -FLT_MAX);
  const bool held = input && input->button_held();
  const float dt = std::max(engine.time().unscaled_delta, 1e-4f);
  m.gather(scene);
  if (!lay_out && !m.gui_components && m.gui->at_rest()) {
    // Nothing to draw and nothing to ask: ImGui would only note the pointer.
    m.passed_over += dt;
  } else {
    if (m.passed_over > 0) {
      // The frames passed over, as one frame without controls that saw the pointer as the last
      // frame did: a press or a release since then is news to this frame, as it would have been.
      io.DisplaySize = im(screen);
      io.DeltaTime = m.passed_over;
      io.MousePos = m.last_pointer;
      io.MouseDown[0] = m.last_held;
      io.MouseWheel = io.MouseWheelH = 0.0f;
      m.open_frame(screen);
      m.close_frame();
      m.passed_over = 0;
    }
    io.DisplaySize = im(screen);
    io.DeltaTime = dt;
    io.MousePos = pointer;
    io.MouseDown[0] = held;
    io.MouseWheel = input ? input->wheel().y : 0.0f;
    io.MouseWheelH = input ? input->wheel().x : 0.0f;
    m.open_frame(screen);
    ImmediateGui::Frame frame;
    frame.screen = screen;
    frame.input = input;
    frame.time = engine.time().unscaled_time;
    frame.frame = engine.time().frame;
    m.gui->begin_pass(frame, *ImGui::GetWindowDrawList());
    ImmediateGui& gui = *m.gui;
    scene.gui_pass([&gui](Component&) { gui.before_component(); });
    gui.end_pass();
    m.close_frame();
    if (m.use_gl) {
      m.renderer->draw(*ImGui::GetDrawData());
    }
  }
  m.last_pointer = pointer;
  m.last_held = held;
  m.note_image_presses(engine);
}

void GuiModule::redraw(Scene&, int width, int height) {
  Impl& m = *impl_;
  if (!m.use_gl) return;
  ImGui::SetCurrentContext(m.context);
  ImDrawData* data = ImGui::GetDrawData();
  if (!data || !data->Valid || data->DisplaySize.x <= 0 || data->DisplaySize.y <= 0) return;
  // Running the GUI passes again would press buttons twice; the recorded triangles are enough.
  const ImVec2 scale = data->FramebufferScale;
  data->FramebufferScale =
      ImVec2(static_cast<float>(width) / data->DisplaySize.x, static_cast<float>(height) / data->DisplaySize.y);
  m.renderer->draw(*data);
  data->FramebufferScale = scale;
}

// ---- 4. the state dump and checks ------------------------------------------------------------

std::optional<Vec2> GuiModule::screen_point_of(const Object& object) const {
  if (const auto* image = object.get_component<ScreenImage>()) return image->center();
  if (const auto* label = object.get_component<ScreenLabel>()) return label->screen_rect().center();
  return std::nullopt;
}

void GuiModule::dump_object(const Object& object, nlohmann::json& entry) const {
  if (const auto* label = object.get_component<ScreenLabel>()) entry["label"] = label->text();
  if (const auto* image = object.get_component<ScreenImage>())
    entry["image"] = image->texture.empty() ? nlohmann::json(nullptr) : nlohmann::json(image->texture.name);
}

void GuiModule::dump(nlohmann::json& d) {
  nlohmann::json buttons = nlohmann::json::array();
  if (impl_->gui)
    for (const auto& p : impl_->gui->take_presses())
      buttons.push_back({{"frame", p.frame}, {"text", p.text}});
  d["gui"] = {{"buttons", std::move(buttons)}, {"images", std::move(impl_->image_events)}};
  impl_->image_events = nlohmann::json::array();
}

std::vector<uintptr_t> GuiModule::drawn_texture_ids() const {
  std::vector<uintptr_t> ids;
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(impl_->context);
  const ImDrawData* d = ImGui::GetDrawData();
  if (d && d->Valid)
    for (int i = 0; i < d->CmdListsCount; ++i)
      for (const ImDrawCmd& cmd : d->CmdLists[i]->CmdBuffer)
        if (cmd.ElemCount > 0) ids.push_back(reinterpret_cast<uintptr_t>(cmd.TextureId));
  ImGui::SetCurrentContext(previous);
  return ids;
}

Rect GuiModule::drawn_bounds() const {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(impl_->context);
  const ImDrawData* d = ImGui::GetDrawData();
  ImVec2 lo(FLT_MAX, FLT_MAX), hi(-FLT_MAX, -FLT_MAX);
  if (d && d->Valid)
    for (int i = 0; i < d->CmdListsCount; ++i)
      for (const ImDrawVert& v : d->CmdLists[i]->VtxBuffer) {
        lo = ImVec2(std::min(lo.x, v.pos.x), std::min(lo.y, v.pos.y));
        hi = ImVec2(std::max(hi.x, v.pos.x), std::max(hi.y, v.pos.y));
      }
  ImGui::SetCurrentContext(previous);
  if (lo.x > hi.x) return Rect{};
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

uintptr_t GuiModule::texture_id(std::string_view name) {
  // Before the first frame the asset folder is not known yet.
  return impl_->started ? impl_->textures.get(name).id : 0;
}

}  // namespace pf
