/*
 * Keeps unowned pointers to the playing animations and, in its animation step, advances those of
 * the given scene and drops the ones that finish.
 */
#include "engine/anim/animation_module.hpp"

#include <algorithm>

#include "engine/anim/animation.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/asset_catalog.hpp"

namespace pf {

const Clip* AnimationModule::clip(Engine& engine, std::string_view name) {
  return library_.get(engine.systems().find<AssetCatalog>(), name);
}

void AnimationModule::add(Animation& animation) {
  if (std::find(playing_.begin(), playing_.end(), &animation) == playing_.end())
    playing_.push_back(&animation);
}

void AnimationModule::remove(Animation& animation) {
  // Nulls the entry instead of erasing it, so indices stay valid when a removal happens inside
  // animate()'s loop.
  std::replace(playing_.begin(), playing_.end(), &animation, static_cast<Animation*>(nullptr));
}

void AnimationModule::animate(Scene& scene, float scaled_dt) {
  // Indexed, as applying a colour runs another component's code, which may start or stop clips.
  for (size_t i = 0; i < playing_.size(); ++i) {
    Animation* a = playing_[i];
    // Entries of another scene stay listed without advancing.
    if (a && &a->scene() == &scene && !a->advance(scaled_dt)) playing_[i] = nullptr;
  }
  std::erase(playing_, nullptr);
}

}  // namespace pf
