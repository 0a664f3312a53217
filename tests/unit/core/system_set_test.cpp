// Systems found by type; asking for one that was never installed is a programming error that
// stops the program, in release builds as well as debug ones.
#include "engine/core/system_set.hpp"

#include <gtest/gtest.h>

namespace pf {
namespace {

struct Clock : System {
  int ticks = 0;
};
struct Radio : System {};

TEST(SystemSet, FindsAddsAndReplacesByType) {
  SystemSet set;
  EXPECT_EQ(set.find<Clock>(), nullptr);
  set.add(std::make_unique<Clock>()).ticks = 3;
  EXPECT_EQ(set.get<Clock>().ticks, 3);
  set.add(std::make_unique<Clock>());
  EXPECT_EQ(set.get<Clock>().ticks, 0);
}

TEST(SystemSetDeathTest, GettingAMissingSystemStopsTheProgram) {
  SystemSet set;
  set.add(std::make_unique<Clock>());
  EXPECT_DEATH(set.get<Radio>(), "");
}

}  // namespace
}  // namespace pf
