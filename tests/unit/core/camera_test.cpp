// The camera's framing on screens of other shapes than the one the scenes are framed for.
#include "engine/core/camera.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace pf {
namespace {

// Where a point ahead of the camera (view space, x right, y up, z ahead) lands, as a share of the
// layout band of the screen (0..1 across it, 0 at its top): the band is the whole of a 9:16
// screen and the middle of a taller one, as wide as the screen and 16/9 of that high.
Vec2 in_band(Vec3 p, float field_of_view, float width, float height) {
  const float aspect = width / height;
  const float t = std::tan(glm::radians(vertical_field_of_view(field_of_view, aspect)) / 2);
  const Vec2 ndc(p.x / (p.z * t * aspect), p.y / (p.z * t));
  const Vec2 pixel((ndc.x + 1) / 2 * width, (1 - ndc.y) / 2 * height);
  const float band = std::min(height, width * 16 / 9);
  return {pixel.x / width, (pixel.y - (height - band) / 2) / band};
}

TEST(CameraFraming, ATallerScreenSeesAsFarAcrossAndKeepsTheSceneWhereTheLayoutIs) {
  struct Case {
    const char* what;
    float width, height;
  };
  const Vec3 point(1.5f, -2.0f, 10.0f);
  const Vec2 reference = in_band(point, 60, 720, 1280);
  for (const Case& c : {Case{"9:20", 1080, 2400}, Case{"9:19.5", 1080, 2340}, Case{"18:9", 720, 1440},
                        Case{"9:16 at another size", 1080, 1920}}) {
    const Vec2 seen = in_band(point, 60, c.width, c.height);
    EXPECT_NEAR(seen.x, reference.x, 1e-5f) << c.what;
    EXPECT_NEAR(seen.y, reference.y, 1e-5f) << c.what;
  }
}

TEST(CameraFraming, AScreenAsWideAsTheReferenceOrWiderKeepsTheCamerasOwnAngle) {
  EXPECT_FLOAT_EQ(vertical_field_of_view(60, 720.0f / 1280), 60);
  EXPECT_FLOAT_EQ(vertical_field_of_view(60, 1280.0f / 720), 60);
  EXPECT_FLOAT_EQ(vertical_field_of_view(60, 0.75f), 60);
  EXPECT_GT(vertical_field_of_view(60, 1080.0f / 2400), 60);
  EXPECT_LT(vertical_field_of_view(60, 16.0f / 16384), 180) << "a sliver of a screen still has a projection";
}

}  // namespace
}  // namespace pf
