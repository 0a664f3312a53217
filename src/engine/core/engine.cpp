#include "engine/core/engine.hpp"

#include <spdlog/spdlog.h>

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
  spdlog::info("open url {}", url);
  urls_.push_back(std::move(url));
}

std::vector<std::string> Engine::take_opened_urls() {
  std::vector<std::string> out;
  out.swap(urls_);
  return out;
}

Object* Engine::instantiate(const std::string& template_name, const Vec3& position, const Quat& rotation) {
  auto* factory = systems_.find<TemplateFactory>();
  if (!factory || !scene_) {
    spdlog::error("cannot create \"{}\": no template factory or scene", template_name);
    return nullptr;
  }
  return factory->instantiate(*scene_, template_name, position, rotation);
}

}  // namespace pf
