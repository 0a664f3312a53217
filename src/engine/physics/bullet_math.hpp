#pragma once
// Conversions between the engine's GLM types and Bullet's vector types (used inside the physics
// library only; Bullet stays out of the headers game code includes).

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/core/math.hpp"

namespace pf {

// A GLM vector as a Bullet vector.
inline btVector3 to_bt(const Vec3& v) {
  return {v.x, v.y, v.z};
}
// A GLM quaternion (w, x, y, z) as a Bullet quaternion (x, y, z, w).
inline btQuaternion to_bt(const Quat& q) {
  return {q.x, q.y, q.z, q.w};
}
// A position and rotation as a Bullet transform.
inline btTransform to_bt(const Vec3& p, const Quat& q) {
  return btTransform(to_bt(q), to_bt(p));
}
// A Bullet vector as a GLM vector.
inline Vec3 to_vec3(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
// A Bullet quaternion as a GLM quaternion.
inline Quat to_quat(const btQuaternion& q) {
  return Quat(q.w(), q.x(), q.y(), q.z());
}

}  // namespace pf
