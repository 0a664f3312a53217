#pragma once
// The base of every collider component: what all collider kinds share (trigger flag, physics
// material, centre) and how a collider enters and leaves the scene's physics world. A collider
// belongs to the nearest rigid body on its object or above it; with none, it is static.

#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class btVector3;
class btTransform;

namespace pf {

struct ShapePiece;
class PhysicsWorld;

class Collider : public Component {
 public:
  bool is_trigger = false;         // a volume that reports colliders entering and leaving, never collides
  float friction = 0.6f;           // sliding friction, 0.. (Bullet multiplies the two colliders' values)
  std::vector<Vec2> friction_along;  // friction by place, in place of `friction` (see friction_along.hpp)
  float rolling_friction = 0.0f;   // resistance to rolling, 0..
  float spinning_friction = 0.0f;  // resistance to spinning about the contact normal, 0..
  float restitution = 0.0f;        // bounciness, 0..1 (multiplied with the other collider's)
  Vec3 center{0.0f};               // offset of the shape in the object's own frame, scaled with it

  // The pieces of this collider for the physics world, scaled by the object's world scale.
  virtual void build_pieces(std::vector<ShapePiece>& out, const btVector3& scale) const = 0;

  // Joins the scene's physics world (placed at its next flush).
  void on_enable() override;
  // Leaves the physics world at once, reporting no trigger leave.
  void on_disable() override;
  // The same as on_disable (idempotent).
  void on_destroy() override;

  // The world's record of this collider (set by the world; -1 while outside it).
  int32_t slot() const { return slot_; }
  void set_slot(int32_t slot) { slot_ = slot; }

 protected:
  // Declares the shared fields on a collider kind's describer (call first in its describe).
  template <class T>
  static void describe_common(Describer<T>& d) {
    d.template field<bool>("is_trigger", &T::is_trigger)
        .template field<float>("friction", &T::friction)
        .template field<std::vector<Vec2>>("friction_along", &T::friction_along)
        .template field<float>("rolling_friction", &T::rolling_friction)
        .template field<float>("spinning_friction", &T::spinning_friction)
        .template field<float>("restitution", &T::restitution)
        .template field<Vec3>("center", &T::center);
  }
  // Checks the shared fields; throws DataError for a bad value (call from a kind's fields_applied).
  void check_common() const;
  // The frame of a shape placed at `center`, with the object's scale applied to the offset.
  btTransform centered(const btVector3& scale) const;

 private:
  int32_t slot_ = -1;
};

}  // namespace pf
