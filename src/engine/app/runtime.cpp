// The run: set-up, the frame loop and the script commands.
//   1. set-up (start): data folder, log, settings, assets, systems, modules, first scene
//   2. the loop (run, frame, run_frames)
//   3. script commands (run_script, screen_point, write_dump)
#include "engine/app/runtime.hpp"

#include <spdlog/spdlog.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>

#include "engine/app/engine_modules.hpp"
#include "engine/app/log_setup.hpp"
#include "engine/app/state_dump.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/class_value.hpp"
#include "engine/core/screen_capture.hpp"
#include "engine/data/asset_catalog.hpp"
#include "engine/data/object_builder.hpp"
#include "engine/data/picture_preload.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/input/input.hpp"
#include "engine/store/data_folder.hpp"
#include "engine/store/stored_settings.hpp"

#ifndef PINFALL_DEFAULT_ASSET_DIR
#define PINFALL_DEFAULT_ASSET_DIR "assets"
#endif

namespace pf {

namespace fs = std::filesystem;

Runtime::Runtime(const TypeRegistry& types, RunOptions options)
    : types_(types), options_(std::move(options)), engine_(types) {}

Runtime::~Runtime() = default;

Input& Runtime::input() { return engine_.systems().get<Input>(); }
store::SettingsStore& Runtime::settings() { return engine_.systems().get<store::StoredSettings>().store(); }
AssetCatalog& Runtime::assets() { return engine_.systems().get<AssetCatalog>(); }

// The asset folder of the build: next to the program first (an installed or copied game), else
// the one the build wrote.
static fs::path built_in_asset_dir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path beside = exe.parent_path() / "assets";
    if (fs::is_directory(beside / "scenes", ec)) return beside;
  }
  return PINFALL_DEFAULT_ASSET_DIR;
}

// The asset folders of a run: those asked for, then the build's.
static std::vector<fs::path> asset_roots(const RunOptions& options) {
  std::vector<fs::path> roots = options.asset_dirs;
  roots.push_back(built_in_asset_dir());
  return roots;
}

static PlatformCode platform_code(const std::string& name) {
  if (name == "android") return PlatformCode::Android;
  if (name == "ios") return PlatformCode::IPhone;
  return PlatformCode::Desktop;
}

// ---- 1. set-up ------------------------------------------------------------------------------

int Runtime::start() {
  const fs::path data = data_folder_ = store::resolve_data_folder(options_.data_dir);
  setup_logging(data, options_.log_level);
  spdlog::debug("data folder {}", data.string());

  engine_.set_screen_size(options_.width, options_.height);
  engine_.set_platform(platform_code(options_.platform));
  if (!platform_) platform_ = std::make_unique<HeadlessPlatform>();
  engine_.set_has_display(platform_->has_display());
  platform_->start(engine_);
  engine_.set_url_opener([platform = platform_.get()](const std::string& url) { platform->open_url(url); });
  if (options_.frame_dt > 0)
    fixed_dt_ = options_.frame_dt;

  engine_.systems().add(std::make_unique<store::StoredSettings>(store::SettingsStore::open(data)));
  engine_.systems().add(std::make_unique<store::DataFolder>(data));
  auto& input = engine_.systems().add(std::make_unique<Input>());
  input.set_touch_drives_pointer(engine_.is_mobile());
  engine_.set_frame_input(&input);

  auto& catalog = engine_.systems().add(std::make_unique<AssetCatalog>(asset_roots(options_)));
  if (preload_) engine_.systems().add(std::move(preload_));
  engine_.systems().add<SceneSource>(std::make_unique<SceneLoader>(catalog));
  engine_.systems().add<TemplateFactory>(std::make_unique<TemplateLoader>(catalog));
  if (!engine_.systems().find<ScreenCapture>())
    engine_.systems().add<ScreenCapture>(std::make_unique<NoDisplayCapture>());

  install_engine_modules(*this);
  for (auto& install : installers_) install(*this);

  SceneRequest first;
  if (options_.scene.empty())
    first.index = 0;
  else
    first.name = options_.scene;
  if (!engine_.load_scene_now(first)) {
    failure_ = engine_.systems().get<SceneSource>().last_error();
    std::cerr << "pinfall: " << failure_ << "\n";
    return kExitData;
  }
  return kExitOk;
}

void Runtime::preload_first_scene() {
  const AssetCatalog catalog(asset_roots(options_));
  std::string scene = options_.scene;
  if (scene.empty() && !catalog.build_list().empty()) scene = catalog.build_list().front();
  preload_ = std::make_unique<PicturePreload>();
  preload_->start_scene(catalog, scene);
}

// ---- 2. the loop ----------------------------------------------------------------------------

bool Runtime::frame(float dt) {
  if (!platform_->pump_events(engine_, input())) {
    stop(kExitOk);
    return false;
  }
  engine_.run_frame(dt);
  platform_->present();
  // The wall-clock moment of the first presented frame, to the microsecond: start-up is measured
  // from outside the program against it (bench/run).
  if (++frames_run_ == 1) {
    spdlog::debug("first frame presented at {:.6f}",
                  std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
    // Pictures decoded ahead that the first frame did not want are not kept.
    if (auto* preload = engine_.systems().find<PicturePreload>()) preload->clear();
  }
  for (auto& f : observers_) f(*this);
  if (!engine_.scene()) {
    failure_ = engine_.systems().get<SceneSource>().last_error();
    std::cerr << "pinfall: " << failure_ << "\n";
    stop(kExitData);
  }
  // A template that cannot be built is broken data: the run stops rather than go on half-built.
  if (const auto* templates = engine_.systems().find<TemplateFactory>(); templates && !templates->last_error().empty()) {
    failure_ = templates->last_error();
    std::cerr << "pinfall: " << failure_ << "\n";
    stop(kExitData);
  } else if (const auto* catalog = engine_.systems().find<AssetCatalog>();
             catalog && !catalog->bad_data().empty()) {
    // So is a clip or a skin first read during the frame and found broken.
    failure_ = catalog->bad_data();
    std::cerr << "pinfall: " << failure_ << "\n";
    stop(kExitData);
  }
  if (engine_.quit_requested()) stop(kExitOk);
  if (options_.quit_after_frames > 0 && frames_run_ >= options_.quit_after_frames) stop(kExitOk);
  return !stopping_;
}

void Runtime::run_frames(long n) {
  for (long i = 0; i < n && !stopping_; ++i) frame(fixed_dt_);
}

int Runtime::run() {
  if (options_.script) {
    std::vector<ScriptCommand> script;
    try {
      script = read_script(*options_.script);
    } catch (const ScriptError& e) {
      std::cerr << "pinfall: " << options_.script->string() << ": " << e.what() << "\n";
      return kExitScript;
    }
    return run_script(script);
  }
  const bool real_time = options_.frame_dt <= 0 && platform_->has_display() && !options_.demo;
  while (!stopping_) {
    float dt = fixed_dt_;
    if (real_time) {
      dt = platform_->frame_seconds();
      // A stall (a dragged window, a debugger) must not become one huge step.
      dt = std::clamp(dt, 0.0f, 0.1f);
    }
    frame(dt);
  }
  return status_;
}

// ---- 3. script commands ---------------------------------------------------------------------

int Runtime::run_script(const std::vector<ScriptCommand>& script) {
  for (const auto& c : script) {
    if (stopping_) break;
    try {
      c.run(*this);
    } catch (const ScriptFailure& e) {
      std::cerr << "pinfall: " << options_.script->string() << ": line " << c.line << ": " << e.what() << "\n";
      return kExitScript;
    } catch (const DataError& e) {
      std::cerr << "pinfall: " << options_.script->string() << ": line " << c.line << ": " << e.what() << "\n";
      return kExitScript;
    }
  }
  return status_;
}

Vec2 Runtime::screen_point(const ScriptPoint& point) const {
  if (point.kind == ScriptPoint::Kind::Pixels) return point.pixels;
  const Scene* scene = engine_.scene();
  if (!scene) throw ScriptFailure("no scene");
  const Vec2 screen(engine_.screen_width(), engine_.screen_height());
  Vec3 world = point.world;
  if (point.kind == ScriptPoint::Kind::Object) {
    const Object* o = scene->find_any(point.object);
    if (!o) throw ScriptFailure("no object named \"" + point.object + "\"");
    for (const Module* m : engine_.modules())
      if (auto p = m->screen_point_of(*o)) return *p;
    world = o->position();
  }
  const Camera* cam = Camera::main(*scene);
  if (!cam) throw ScriptFailure("no camera to see " + point.text + " through");
  const Vec3 p = cam->world_to_screen(world, screen);
  if (p.z <= 0) throw ScriptFailure(point.text + " is behind the camera");
  return Vec2(p.x, p.y);
}

std::string Runtime::write_dump(const fs::path& file) {
  const auto d = make_state_dump(engine_, &settings());
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file);
  // Texts in the dump (stored settings, log lines) may come from outside and need not be UTF-8.
  if (out) out << d.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  if (out) out.close();
  if (!out) return "cannot write the state dump to " + file.string() + (fs::is_directory(file, ec) ? " (a folder)" : "");
  return {};
}

}  // namespace pf
