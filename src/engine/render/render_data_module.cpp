/*
 * Parses a scene's lighting settings when the scene is created and adds them to its systems,
 * putting the scene's name in front of any DataError.
 */
#include "engine/render/render_data_module.hpp"

#include "engine/core/data_error.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/render_settings.hpp"

namespace pf {

void RenderDataModule::scene_created(Scene& scene, const nlohmann::json& settings) {
  try {
    scene.systems().add(std::make_unique<RenderSettings>(parse_render_settings(settings)));
  } catch (const DataError& e) {
    throw DataError("scene \"" + scene.name() + "\": " + e.what());
  }
}

}  // namespace pf
