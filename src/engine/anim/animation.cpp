/*
 * Plays keyframe clips on an object and its children. Starting a clip fetches it through the
 * AnimationModule, resolves each track's path to an object once, and joins the module's list. The
 * module then calls advance() in its animation step, which moves the clip's time, samples the
 * tracks and writes the values to transforms or colour targets. The entries of targets_ run
 * parallel to the clip's tracks, so apply() reads both with one index.
 */
#include "engine/anim/animation.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_module.hpp"
#include "engine/anim/clip.hpp"
#include "engine/core/color_target.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"

namespace pf {

// Frame times summed in floats fall short of a clip's length by a rounding step; a clip this
// close to its end has ended, rather than showing its final keys one frame late.
static constexpr double kEndTolerance = 1e-5;

void Animation::describe(Describer<Animation>& d) {
  d.field("clips", &Animation::clips)
      .field("play_automatically", &Animation::play_automatically)
      .field("clip", &Animation::clip);
  // play is overloaded, so the cast picks the version without arguments.
  d.op("play", static_cast<void (Animation::*)()>(&Animation::play)).op("stop", &Animation::stop);
}

bool Animation::listed(std::string_view name) const {
  return clip.name == name ||
         std::any_of(clips.begin(), clips.end(), [name](const ClipRef& c) { return c.name == name; });
}

void Animation::play() {
  if (clip.empty()) {
    spdlog::warn("animation: \"{}\" has no default clip to play", object().path());
    return;
  }
  play(clip.name);
}

static bool has_color_target(const Object& o) {
  return std::any_of(o.components().begin(), o.components().end(),
                     [](const auto& c) { return dynamic_cast<const ColorTarget*>(c.get()) != nullptr; });
}

void Animation::play(std::string_view name) {
  // An empty name is refused first, since listed() would accept it if the default clip's name were
  // empty too.
  if (name.empty() || !listed(name)) {
    spdlog::warn("animation: \"{}\" has no clip \"{}\" among its clips; nothing plays", object().path(),
                 name);
    return;
  }
  // An inactive object is not animated; a clip started on it would run on unseen.
  if (!object().active_in_hierarchy()) {
    spdlog::warn("animation: \"{}\" is inactive; clip \"{}\" does not play", object().path(), name);
    return;
  }
  auto* module = engine().systems().find<AnimationModule>();
  if (!module) {
    spdlog::warn("animation: no animation module; clip \"{}\" does not play", name);
    return;
  }
  const Clip* c = module->clip(engine(), name);
  if (!c) return;  // reported by the library
  // Each refusal above returns before any state changes, so a clip that is already playing goes
  // on.
  clip_ = c;
  clip_name_ = name;
  time_ = 0;
  started_frame_ = engine().time().frame;
  targets_.clear();
  for (size_t i = 0; i < c->tracks.size(); ++i) {
    const Clip::Track& track = c->tracks[i];
    Object* o = track.path.empty() ? &object() : object().find_child(track.path);
    if (!o)
      spdlog::warn("animation: clip \"{}\" track {}: \"{}\" has no child \"{}\"; the track is skipped", name,
                   i + 1, object().path(), track.path);
    else if (track.property == AnimatedProperty::Color && !has_color_target(*o))
      spdlog::warn(
          "animation: clip \"{}\" track {}: \"{}\" has nothing that shows a colour; the track is skipped",
          name, i + 1, o->path());
    // A missing child still gets an empty reference, which keeps targets_ at the same index as the
    // tracks; apply() skips it.
    targets_.push_back(o ? o->ref() : ObjectRef{});
  }
  // add() ignores an animation already in its list, so restarting a clip does not advance it twice
  // per step.
  module->add(*this);
}

bool Animation::is_playing(std::string_view name) const {
  return clip_ && clip_name_ == name;
}

void Animation::stop() {
  clip_ = nullptr;
  clip_name_.clear();
  targets_.clear();
  if (auto* module = engine().systems().find<AnimationModule>()) module->remove(*this);
}

bool Animation::advance(float scaled_dt) {
  if (!clip_) return false;
  // Started in frame 100 with steps of 0.02 s, a clip is applied at 0 in frame 100 and at 0.02 in
  // frame 101.
  if (started_frame_ != engine().time().frame) time_ += scaled_dt;
  bool ended = false;
  if (clip_->loop) {
    // The remainder keeps the overshoot: with length 2, a time of 2.1 wraps to 0.1, so the loop
    // does not drift.
    time_ = std::fmod(time_, static_cast<double>(clip_->length));
  } else if (time_ >= clip_->length - kEndTolerance) {
    // Set to the exact length, so the last keys apply in full; a clip of length 1 at 0.999995
    // already ends here.
    time_ = clip_->length;
    ended = true;
  }
  apply(static_cast<float>(time_));
  // Cleared only after apply(), which reads clip_ and targets_. The false returned below makes the
  // module drop its entry, so remove() is not called here.
  if (ended) {
    clip_ = nullptr;
    clip_name_.clear();
    targets_.clear();
  }
  return !ended;
}

void Animation::apply(float t) const {
  for (size_t i = 0; i < clip_->tracks.size(); ++i) {
    Object* o = targets_[i].get();
    if (!o) continue;
    const Clip::Track& track = clip_->tracks[i];
    const Vec4 v = track.sample(t);
    switch (track.property) {
      case AnimatedProperty::Position:
        o->set_local_position(Vec3(v));
        break;
      case AnimatedProperty::Rotation:
        o->set_local_rotation(quat_from_euler_degrees(Vec3(v)));
        break;
      case AnimatedProperty::Scale:
        o->set_local_scale(Vec3(v));
        break;
      case AnimatedProperty::Color:
        for (const auto& c : o->components())
          if (auto* target = dynamic_cast<ColorTarget*>(c.get())) target->set_animated_color(v);
        break;
    }
  }
}

void Animation::on_enable() {
  // Testing for a default clip here spares objects without one the warning play() would log.
  if (play_automatically && !clip.empty()) play(clip.name);
}

void Animation::on_disable() {
  // The position is discarded, so enabling the object again starts the default clip from 0, if at
  // all, and does not resume.
  stop();
}

void Animation::on_destroy() {
  // The module holds a plain pointer to this component, which must leave the list before the
  // component is gone.
  stop();
}

}  // namespace pf
