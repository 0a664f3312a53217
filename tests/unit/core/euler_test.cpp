// Euler angles in degrees to the quaternion and back: y in 0..360, x and z in -180..180.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.hpp"

namespace pf {
namespace {

// How far apart two angles are, the short way round.
float angle_gap(float a, float b) {
  const float d = std::fmod(std::abs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

// The angle in degrees of the turn that takes one rotation to the other.
float rotation_gap(const Quat& a, const Quat& b) {
  const Quat d = glm::conjugate(a) * b;
  return glm::degrees(2.0f * std::asin(std::min(1.0f, glm::length(Vec3(d.x, d.y, d.z)))));
}

struct EulerCase {
  Vec3 in;
  Vec3 out;           // the angles read back
  bool exact_angles;  // false: several angle sets give this rotation; only the rotation is compared
};

TEST(EulerTest, AnglesRoundTripThroughTheQuaternion) {
  const EulerCase table[] = {
      {{0, 0, 0}, {0, 0, 0}, true},
      {{30, 45, 60}, {30, 45, 60}, true},
      {{-30, -45, -60}, {-30, 315, -60}, true},  // y wraps into 0..360, x and z keep their sign
      {{0, 90, 0}, {0, 90, 0}, true},
      {{0, -90, 0}, {0, 270, 0}, true},
      {{0, 0, 90}, {0, 0, 90}, true},
      {{0, 0, -90}, {0, 0, -90}, true},
      {{90, 0, 0}, {90, 0, 0}, true},
      {{-90, 0, 0}, {-90, 0, 0}, true},
      {{90, 30, 0}, {90, 30, 0}, true},
      {{-90, 200, 0}, {-90, 200, 0}, true},
      {{10, 370, 0}, {10, 10, 0}, true},
      {{0, 720, 0}, {0, 0, 0}, true},
      {{0, 180, 0}, {0, 180, 0}, true},
      {{0, 0, 180}, {0, 0, 180}, true},
      {{-45, 200, 170}, {-45, 200, 170}, true},
      {{89, 10, 20}, {89, 10, 20}, true},
      {{89.9f, 0, 30}, {89.9f, 0, 30}, true},  // a pin all but fallen still reads its own angles
      {{-89.95f, 45, -60}, {-89.95f, 45, -60}, true},
      {{89.5f, 120, -150}, {89.5f, 120, -150}, true},
      {{90, 30, 20}, {90, 10, 0}, false},  // gimbal lock: the turn about the vertical goes to y
      {{100, 0, 0}, {80, 180, 180}, false},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(testing::Message() << "in " << c.in.x << " " << c.in.y << " " << c.in.z);
    const Quat q = quat_from_euler_degrees(c.in);
    const Vec3 out = euler_degrees_from_quat(q);
    EXPECT_LT(rotation_gap(quat_from_euler_degrees(out), q), 0.01f)
        << "read back " << out.x << " " << out.y << " " << out.z;
    EXPECT_GE(out.x, -180.0f);
    EXPECT_LE(out.x, 180.0f);
    EXPECT_GE(out.y, 0.0f);
    EXPECT_LT(out.y, 360.0f);
    EXPECT_GE(out.z, -180.0f);
    EXPECT_LE(out.z, 180.0f);
    if (c.exact_angles) {
      EXPECT_LT(angle_gap(out.x, c.out.x), 0.01f) << out.x;
      EXPECT_LT(angle_gap(out.y, c.out.y), 0.01f) << out.y;
      EXPECT_LT(angle_gap(out.z, c.out.z), 0.01f) << out.z;
      // The wrapped form itself, away from the ends of the ranges.
      if (c.out.y > 1 && c.out.y < 359) {
        EXPECT_NEAR(out.y, c.out.y, 0.01f);
      }
      if (std::abs(c.out.x) < 179) {
        EXPECT_NEAR(out.x, c.out.x, 0.01f);
      }
      if (std::abs(c.out.z) < 179) {
        EXPECT_NEAR(out.z, c.out.z, 0.01f);
      }
    }
  }
}

TEST(EulerTest, TheOrderIsZThenXThenY) {
  // The turns are about the world axes, z first, then x, then y; checked on where the axes go.
  const Quat q = quat_from_euler_degrees(Vec3(90, 90, 0));
  const Vec3 forward = q * Vec3(0, 0, 1);
  EXPECT_NEAR(glm::distance(forward, Vec3(0, -1, 0)), 0.0f, 1e-5f);
  const Vec3 right = q * Vec3(1, 0, 0);
  EXPECT_NEAR(glm::distance(right, Vec3(0, 0, -1)), 0.0f, 1e-5f);
  const Quat z_then_y = quat_from_euler_degrees(Vec3(0, 90, 90));
  EXPECT_NEAR(glm::distance(z_then_y * Vec3(1, 0, 0), Vec3(0, 1, 0)), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace pf
