#pragma once
// A subsystem that takes part in every frame: physics, screen images and the GUI, animation,
// rendering, audio. The engine calls each stage on every module, in the order they were added.

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/math.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/system_set.hpp"

namespace pf {

class Scene;
class Object;

class Module : public System {
 public:
  // A scene was made and its objects are about to be built; `settings` is the scene file's "settings".
  virtual void scene_created(Scene& /*scene*/, const nlohmann::json& /*settings*/) {}
  // Frame step 1, after the platform's events became input: per-frame bookkeeping of the module.
  virtual void begin_frame(Scene& /*scene*/) {}
  // The most scaled time one frame of this scene may take (the physics' step cap); a longer frame
  // is slowed to it, so every clock of the frame agrees with what physics simulated.
  virtual float longest_frame(Scene& /*scene*/) const { return std::numeric_limits<float>::infinity(); }
  // Frame step 2: fixed physics steps for this much scaled time, each followed by its events.
  virtual void physics(Scene& /*scene*/, float /*scaled_dt*/) {}
  // Frame step 3: the object under the pointer according to this module, or empty. Set `blocked`
  // when the pointer is taken (by the GUI) and no object may receive it.
  virtual ObjectRef pick(Scene& /*scene*/, Vec2 /*pointer*/, bool& /*blocked*/) { return {}; }
  // True when what this module picks belongs to the screen's GUI (screen images): the pointer is then
  // taken from the game world, and polled input says so.
  virtual bool picks_on_screen() const { return false; }
  // Modules are asked to pick in rising order of this (screen images before 3D colliders).
  virtual int pick_order() const { return 100; }
  // Frame step 6: animation clips advance by this much scaled time and apply.
  virtual void animate(Scene& /*scene*/, float /*scaled_dt*/) {}
  // Frame step 7: drawing, including the GUI passes of components.
  virtual void draw(Scene& /*scene*/) {}
  // Screen capture: draws the last frame's picture again into the bound framebuffer of width x
  // height pixels (a whole multiple of the screen size), running no component code. The renderer
  // draws the scene again; the GUI replays its last draw data scaled to the size.
  virtual void redraw(Scene& /*scene*/, int /*width*/, int /*height*/) {}
  // Frame step 8, before destroyed objects are removed: screen capture.
  virtual void end_frame(Scene& /*scene*/) {}

  // The screen point (pixels from the top-left) that stands for an object, when this module has one
  // (the centre of its screen image); scripts aim at objects by it.
  virtual std::optional<Vec2> screen_point_of(const Object& /*object*/) const { return std::nullopt; }
  // Adds what this module knows of an object to its entry in the state dump ("label", "image", ...).
  virtual void dump_object(const Object& /*object*/, nlohmann::json& /*entry*/) const {}
  // Adds this module's sections to the state dump ("sounds", "adverts", ...), with what happened
  // since the previous dump.
  virtual void dump(nlohmann::json& /*dump*/) {}
};

}  // namespace pf
