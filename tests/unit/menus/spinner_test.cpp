// The loading spinner's angle follows scaled time: 360 degrees after 1.2 seconds, still at time
// scale 0, and no turn at all while it is not loading.
#include <gtest/gtest.h>

#include "harness.hpp"
#include "menus/Loading_Effect.hpp"

namespace pf {
namespace {

struct Spin {
  bool loading;
  float time_scale;
  float angle;  // after 1.2 seconds
};

TEST(LoadingSpinner, ItsAngleFollowsScaledTime) {
  const Spin cases[] = {{true, 1, 360}, {true, 0, 0}, {true, 0.5f, 180}, {false, 1, 0}};
  for (const Spin& c : cases) {
    SCOPED_TRACE(testing::Message() << "loading " << c.loading << ", time scale " << c.time_scale);
    test::Harness h;
    h.types.add<Loading_Effect>("Loading Effect");
    Scene& scene = h.code_scene();
    Object& o = scene.create_object("Loading");
    auto& spinner = static_cast<Loading_Effect&>(o.add_component(h.types.make("Loading Effect")));
    spinner.loading = c.loading;
    scene.awaken(o);
    h.engine.set_time_scale(c.time_scale);
    h.frames(24, 0.05f);
    EXPECT_NEAR(spinner.rotAngle, c.angle, 0.01f);
  }
}

}  // namespace
}  // namespace pf
