// When the ball's hit on something is heard: only the room, struck fast on the way down the lane.
#include <gtest/gtest.h>

#include "lane/RoomColider.hpp"

namespace pf {
namespace {

struct Hit {
  const char* tag;
  Vec3 velocity;
  bool heard;
};

TEST(RoomHit, OnlyAFastHitOnTheRoomDownTheLaneIsHeard) {
  const Hit cases[] = {
      {"Room", {0, 0, 8}, false},           // exactly 8: silent
      {"Room", {0, 0, 8.001f}, true},       // just above 8, moving down the lane
      {"Room", {6, 0, 6}, true},            // 8.49 in all, z positive
      {"Room", {9, 0, 0}, false},           // fast but not moving down the lane
      {"Room", {0, 0, -20}, false},         // coming back up the lane
      {"Room", {30, -5, -0.1f}, false},
      {"Room", {0, 3, 2}, false},           // slow
      {"Pin", {0, 0, 40}, false},           // any other tag is silent at any speed
      {"Untagged", {0, 0, 40}, false},
      {"room", {0, 0, 40}, false},          // tags are case-sensitive
  };
  for (const Hit& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tag << " (" << c.velocity.x << ", " << c.velocity.y << ", " << c.velocity.z << ")");
    EXPECT_EQ(RoomColider::sounds(c.tag, c.velocity), c.heard);
  }
}

}  // namespace
}  // namespace pf
