#pragma once
// The running program as components see it: time, the current scene, systems, requests to the
// frame loop (scene loads, quitting), the diagnostic log, the screen and the platform.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/diagnostic_log.hpp"
#include "engine/core/module.hpp"
#include "engine/core/pointer_events.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/system_set.hpp"
#include "engine/core/time.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

// The platform codes the game tests: 8 and 11 are the phones.
enum class PlatformCode : int { Desktop = 13, IPhone = 8, Android = 11 };

// A scene load asked for by name or by build index; it takes effect at the end of the frame.
struct SceneRequest {
  std::string name;  // empty when by index
  int index = -1;
};

// Makes objects from templates; the data layer installs one.
class TemplateFactory : public System {
 public:
  // Creates an instance of the template at a world position and rotation; null when it cannot.
  virtual Object* instantiate(Scene& scene, const std::string& template_name, const Vec3& position,
                              const Quat& rotation) = 0;
  // Creates a copy of an object of the scene (its components with their field values, its
  // children) at a world position and rotation; null when it cannot.
  virtual Object* copy(Scene& scene, const Object& original, const Vec3& position, const Quat& rotation) = 0;
  // Why the last instantiation or copy failed, or empty.
  virtual const std::string& last_error() const = 0;
};

// Builds scenes from the build list; the data layer installs one.
class SceneSource : public System {
 public:
  // The scene a request names, built and awake; null when it cannot be built (last_error() says
  // why, for the caller to report).
  virtual std::unique_ptr<Scene> build(Engine& engine, const SceneRequest& request) = 0;
  // Why the last build failed (file, object, component, field and what), or empty.
  virtual const std::string& last_error() const = 0;
};

// Where the frame gets its input from; the input layer installs one (kept apart from core).
class FrameInput : public System {
 public:
  // Frame step 1: queued platform or script events become this frame's input.
  virtual void begin_frame() = 0;
  // The pointer position and the primary button's edges this frame.
  virtual Vec2 pointer() const = 0;
  virtual bool pointer_went_down() const = 0;
  virtual bool pointer_went_up() const = 0;
  // Frame step 3: whether the GUI took the pointer this frame (a control or a screen image that
  // takes pointer events is under it), so that what polls the pointer can leave a press to the GUI.
  virtual void set_pointer_taken(bool taken) = 0;
};

class Engine {
 public:
  explicit Engine(const TypeRegistry& types) : types_(&types) {}
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const TypeRegistry& types() const { return *types_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  // Sets the time scale; the next frame's time uses it.
  void set_time_scale(float scale) { time_.time_scale = scale < 0 ? 0 : scale; }

  // The current scene (null before the first load).
  Scene* scene() const { return scene_.get(); }
  // Replaces the current scene (the old one's objects end first).
  void set_scene(std::unique_ptr<Scene> scene);

  // Asks for a scene load at the end of the frame; the last request of a frame wins.
  void load_scene(std::string name) { request_ = SceneRequest{std::move(name), -1}; }
  void load_scene(int build_index) { request_ = SceneRequest{{}, build_index}; }
  std::optional<SceneRequest> take_scene_request();

  // Asks the program to end after this frame.
  void quit() { quit_ = true; }
  bool quit_requested() const { return quit_; }

  // Opens a web address with the platform's browser; kept for the dump. An empty one is only logged.
  void open_url(std::string url);
  // What opens an address on this platform (a window's browser call); none: addresses are only kept.
  void set_url_opener(std::function<void(const std::string&)> opener) { url_opener_ = std::move(opener); }
  std::vector<std::string> take_opened_urls();

  DiagnosticLog& log() { return log_; }
  // The engine's systems: input, stored settings, audio, renderer, ...
  SystemSet& systems() { return systems_; }

  // The screen in pixels.
  int screen_width() const { return screen_w_; }
  int screen_height() const { return screen_h_; }
  void set_screen_size(int w, int h) {
    screen_w_ = w;
    screen_h_ = h;
  }
  // The run-time platform code (8 iOS, 11 Android, 13 desktop).
  int platform_code() const { return static_cast<int>(platform_); }
  void set_platform(PlatformCode p) { platform_ = p; }
  // True on the two phone platforms.
  bool is_mobile() const { return platform_ == PlatformCode::IPhone || platform_ == PlatformCode::Android; }
  // True when a window and GL draw the frames.
  bool has_display() const { return has_display_; }
  void set_has_display(bool d) { has_display_ = d; }

  // Adds a module that takes part in every frame (after those added before it).
  template <class M>
  M& add_module(std::unique_ptr<M> module) {
    M& m = systems_.add(std::move(module));
    modules_.push_back(&m);
    pickers_ = modules_;
    std::stable_sort(pickers_.begin(), pickers_.end(),
                     [](const Module* a, const Module* b) { return a->pick_order() < b->pick_order(); });
    return m;
  }
  const std::vector<Module*>& modules() const { return modules_; }
  // The input the frame begins with (a system of the engine's, or null for none).
  void set_frame_input(FrameInput* input) { frame_input_ = input; }

  // Loads a scene now (outside a frame): builds it through the scene source and makes it current.
  bool load_scene_now(const SceneRequest& request);
  // Runs one frame of dt unscaled seconds, in the engine's fixed order of steps.
  void run_frame(float dt);
  // Scene loads done since the last take (name of each scene), for the state dump.
  std::vector<std::string> take_scene_loads();
  PointerEvents& pointer_events() { return pointer_events_; }

  // Creates an instance of a template through the installed factory; null when there is none.
  Object* instantiate(const std::string& template_name, const Vec3& position, const Quat& rotation);
  // Creates a copy of an object of the current scene through the installed factory; null when it cannot.
  Object* copy_object(const Object& original, const Vec3& position, const Quat& rotation);

 private:
  const TypeRegistry* types_;
  Time time_;
  SystemSet systems_;
  std::unique_ptr<Scene> scene_;
  std::optional<SceneRequest> request_;
  bool quit_ = false;
  std::vector<std::string> urls_;
  std::function<void(const std::string&)> url_opener_;
  DiagnosticLog log_;
  std::vector<Module*> modules_;
  std::vector<Module*> pickers_;  // the modules in picking order
  FrameInput* frame_input_ = nullptr;
  PointerEvents pointer_events_;
  std::vector<std::string> loads_;
  int screen_w_ = 720;
  int screen_h_ = 1280;
  PlatformCode platform_ = PlatformCode::Desktop;
  bool has_display_ = false;
};

}  // namespace pf
