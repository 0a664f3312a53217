#include "engine/core/engine.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>

namespace pf {

Engine::~Engine() {
  // The scene's objects end while the engine's systems (audio, input, ...) still exist.
  scene_.reset();
  systems_.clear();
}

void Engine::set_scene(std::unique_ptr<Scene> scene) {
  scene_.reset();
  scene_ = std::move(scene);
}

std::optional<SceneRequest> Engine::take_scene_request() {
  auto r = std::move(request_);
  request_.reset();
  return r;
}

void Engine::open_url(std::string url) {
  // An empty address names no page: the platform is not asked to open it.
  if (url.empty()) {
    log_.write(time_.frame, "no web address to open");
    return;
  }
  spdlog::info("open url {}", url);
  urls_.push_back(std::move(url));
  if (url_opener_) url_opener_(urls_.back());
}

std::vector<std::string> Engine::take_opened_urls() {
  std::vector<std::string> out;
  out.swap(urls_);
  return out;
}

bool Engine::load_scene_now(const SceneRequest& request) {
  auto* source = systems_.find<SceneSource>();
  if (!source) {
    spdlog::error("cannot load a scene: no scene source installed");
    return false;
  }
  // The old scene ends before the new one is built, so nothing of it lingers in the new scene.
  pointer_events_.reset();
  scene_.reset();
  auto next = source->build(*this, request);
  if (!next) return false;
  loads_.push_back(next->name());
  scene_ = std::move(next);
  return true;
}

std::vector<std::string> Engine::take_scene_loads() {
  std::vector<std::string> out;
  out.swap(loads_);
  return out;
}

void Engine::run_frame(float dt) {
  // 1. Platform or script events become input; time advances with the scale applied once.
  FrameInput* input = frame_input_;
  if (input) input->begin_frame();
  Scene* scene = scene_.get();
  float longest = std::numeric_limits<float>::infinity();
  if (scene)
    for (Module* m : modules_) longest = std::min(longest, m->longest_frame(*scene));
  time_.begin_frame(dt, longest);
  if (scene) {
    scene->sequences().set_clock(time_.time, time_.frame);
    for (Module* m : modules_) m->begin_frame(*scene);
    // 2. Fixed physics steps with their trigger and collision events.
    for (Module* m : modules_) m->physics(*scene, time_.delta);
    // 3. Pointer events on objects: the first module that finds an object wins.
    if (input) {
      ObjectRef under;
      bool blocked = false;
      bool taken = false;
      for (Module* m : pickers_) {
        under = m->pick(*scene, input->pointer(), blocked);
        if (under || blocked) {
          taken = blocked || m->picks_on_screen();
          break;
        }
      }
      if (blocked) under = {};
      input->set_pointer_taken(taken);
      pointer_events_.update(under, input->pointer_went_down() && !blocked, input->pointer_went_up());
    }
    // 4. Start, then each frame's step, in scene order.
    scene->update_components();
    // 5. Timed sequences whose wait is over.
    scene->resume_sequences();
    // 6. Animation clips.
    for (Module* m : modules_) m->animate(*scene, time_.delta);
    // 7. Drawing and the GUI passes.
    for (Module* m : modules_) m->draw(*scene);
    // 8. Capture, then destruction, then the requested scene switch.
    for (Module* m : modules_) m->end_frame(*scene);
    scene->remove_destroyed();
  }
  if (auto request = take_scene_request()) load_scene_now(*request);
}

Object* Engine::instantiate(const std::string& template_name, const Vec3& position, const Quat& rotation) {
  auto* factory = systems_.find<TemplateFactory>();
  if (!factory || !scene_) {
    spdlog::error("cannot create \"{}\": no template factory or scene", template_name);
    return nullptr;
  }
  return factory->instantiate(*scene_, template_name, position, rotation);
}

Object* Engine::copy_object(const Object& original, const Vec3& position, const Quat& rotation) {
  auto* factory = systems_.find<TemplateFactory>();
  if (!factory || !scene_) {
    spdlog::error("cannot copy \"{}\": no template factory or scene", original.name());
    return nullptr;
  }
  return factory->copy(*scene_, original, position, rotation);
}

}  // namespace pf
