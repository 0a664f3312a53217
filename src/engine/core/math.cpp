#include "engine/core/math.hpp"

#include <cmath>

namespace pf {

Quat quat_from_euler_degrees(const Vec3& degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

static float wrap_degrees(float d, float low) {
  float w = std::fmod(d - low, 360.0f);
  if (w < 0) w += 360.0f;
  return w + low;
}

Vec3 euler_degrees_from_quat(const Quat& qin) {
  // Decompose R = Ry * Rx * Rz, in double: near x = +-90 degrees the other two angles are read from
  // small matrix entries.
  const glm::dmat3 m = glm::mat3_cast(glm::dquat(glm::normalize(qin)));
  // m[col][row]; |cos x| from the entries that do not involve y, so x keeps its precision near 90.
  const double sx = -m[2][1];
  const double cx = std::hypot(m[0][1], m[1][1]);
  const double x = std::atan2(sx, cx);
  double y = 0;
  double z = 0;
  if (cx > 1e-5) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: put all of the turn about the vertical into y.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  const Vec3 d(glm::degrees(x), glm::degrees(y), glm::degrees(z));
  return {wrap_degrees(d.x, -180.0f), wrap_degrees(d.y, 0.0f), wrap_degrees(d.z, -180.0f)};
}
}  // namespace pf
