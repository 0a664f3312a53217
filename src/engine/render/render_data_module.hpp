#pragma once
// The part of rendering that holds no GL state and runs in every run, headless or not: it reads
// each scene's lighting settings (so a bad one is reported the same way in both).

#include "engine/core/module.hpp"

namespace pf {

class RenderDataModule final : public Module {
 public:
  // Reads "ambient" and "fog" into the scene's RenderSettings; throws DataError for bad values.
  void scene_created(Scene& scene, const nlohmann::json& settings) override;
};

}  // namespace pf
