#pragma once
// The vector math of the engine: GLM types under the engine's names.

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace pf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Rotation from Euler angles in degrees, applied about z, then x, then y (the scene convention).
Quat quat_from_euler_degrees(const Vec3& degrees);
// Euler angles in degrees (x and z in -180..180, y in 0..360) of a rotation; inverse of the above.
Vec3 euler_degrees_from_quat(const Quat& q);

}  // namespace pf
