// The aim guide: a faint line on the lane from the held ball toward the pointer, which fades out
// once the ball is let go.
#include <gtest/gtest.h>

#include "lane_run.hpp"
#include "lane_script.hpp"

namespace pf::test {
namespace {

float alpha(const LaneDump& d) {
  // A colour that is missing or not four numbers long gives -1, which fails both the 0.5 check and
  // the above-zero check below.
  const auto c = d.field("AimGuide/Line", "MeshRenderer", "color");
  return c.is_array() && c.size() == 4 ? c[3].get<float>() : -1.0f;
}

TEST(AimGuide, ShowsTheWayWhileTheBallIsHeldAndFadesOnceItIsLetGo) {
  LaneScript s;
  s.dump("before.json");
  s.line("pointer down @bowlingBall").line("frames 2").line("pointer move @0.2,6.28,12").line("frames 2");
  s.dump("by_the_ball.json");
  s.line("pointer move @0.2,6.28,32").line("frames 1").line("pointer move @3,6.28,80").line("frames 2");
  s.dump("held.json");
  // Six frames after the release catch the line partway through its fade; one more second is
  // enough for it to be gone.
  s.line("pointer up @3,6.28,80").line("frames 6").dump("fading.json").wait(1).dump("gone.json");
  LaneRun run;
  ASSERT_EQ(run.run(s.text()).status, 0) << run.errors;

  EXPECT_FALSE(run.dump("before.json").active("AimGuide/Line")) << "no line before the ball is held";
  const LaneDump near = run.dump("by_the_ball.json");
  ASSERT_TRUE(near.active("AimGuide/Line"));
  // With the pointer at z 12 the line must keep the ball's x to within 0.01, so there is no
  // sideways aim yet.
  EXPECT_NEAR(near.position("AimGuide/Line").x, near.position("bowlingBall").x, 0.01f) << "straight up the lane";
  const LaneDump held = run.dump("held.json");
  ASSERT_TRUE(held.active("AimGuide/Line"));
  const Vec3 ball = held.position("bowlingBall");
  const Vec3 line = held.position("AimGuide/Line");
  // The line object's own position lies well ahead of the ball, not at it, so its x shows the
  // sideways lean too.
  EXPECT_GT(line.z, ball.z + 50) << "the line runs up the lane from the ball";
  EXPECT_GT(line.x, ball.x + 0.5f) << "toward the pointer, on the right";
  EXPECT_NEAR(line.y, 6.3f, 0.05f) << "on the lane";
  EXPECT_NEAR(alpha(held), 0.5f, 1e-4f);
  const LaneDump fading = run.dump("fading.json");
  EXPECT_TRUE(fading.active("AimGuide/Line"));
  // Strictly between 0 and the held value of 0.5: the fade has begun and has not ended, and the
  // object stays active meanwhile.
  EXPECT_GT(alpha(fading), 0.0f);
  EXPECT_LT(alpha(fading), 0.5f);
  EXPECT_FALSE(run.dump("gone.json").active("AimGuide/Line")) << "faded out";
}

}  // namespace
}  // namespace pf::test
