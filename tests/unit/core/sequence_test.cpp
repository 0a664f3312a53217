// Timed sequences: the first step at once, waits in scaled time, held by a time scale of 0, each
// start independent, ended for good with the component that started them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.hpp"

namespace pf::test {
namespace {

using Lines = std::vector<std::string>;

// The "timed" lines of the journal, in order.
Lines timed_lines(Journal& journal) {
  Lines out;
  for (auto& line : journal.take())
    if (line.find(".timed") != std::string::npos) out.push_back(line);
  return out;
}

class SequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.code_scene();
    probe = &h.probe_object("S");
  }
  Harness h;
  Probe* probe = nullptr;
};

// Frames are a quarter second: a one-second wait ends on the fourth frame after it began.
TEST_F(SequenceTest, RunsTheFirstStepAtOnceAndTheNextWhenTheWaitIsOver) {
  probe->start(probe->timed());
  EXPECT_EQ(probe->steps, 1);
  h.frames(3);
  EXPECT_EQ(probe->steps, 1);
  h.frames(1);
  EXPECT_EQ(probe->steps, 2);
  h.frames(4);
  EXPECT_EQ(probe->steps, 3);
  EXPECT_EQ(h.scene().sequences().waiting(), 0u);
}

TEST_F(SequenceTest, WaitsCountScaledTime) {
  h.engine.set_time_scale(2);
  probe->start(probe->timed());
  h.frames(2);  // half a second of frames, one second of scaled time
  EXPECT_EQ(probe->steps, 2);
  h.engine.set_time_scale(0.5f);
  h.frames(7);
  EXPECT_EQ(probe->steps, 2);
  h.frames(1);
  EXPECT_EQ(probe->steps, 3);
}

TEST_F(SequenceTest, TimeScaleZeroHoldsTheWaitAndItResumesAfter) {
  probe->start(probe->timed());
  h.frames(2);
  h.engine.set_time_scale(0);
  h.frames(100);
  EXPECT_EQ(probe->steps, 1);
  EXPECT_EQ(h.scene().sequences().waiting(), 1u);
  h.engine.set_time_scale(1);
  h.frames(1);
  EXPECT_EQ(probe->steps, 1);
  h.frames(1);
  EXPECT_EQ(probe->steps, 2);  // two quarter seconds before the hold and two after
}

TEST_F(SequenceTest, EachStartIsIndependent) {
  probe->start(probe->timed());
  h.frames(2);
  probe->start(probe->timed());
  h.frames(10);
  EXPECT_EQ(timed_lines(h.journal),
            (Lines{"S.timed1:1", "S.timed2:1", "S.timed1:2", "S.timed2:2", "S.timed1:3", "S.timed2:3"}));
}

TEST_F(SequenceTest, EndsWithItsComponentAndNeverResumes) {
  Probe& other = h.probe_object("Other");
  probe->start(probe->timed());
  other.start(other.timed());
  h.frames(1);
  h.scene().destroy(probe->object());
  h.frames(1);
  EXPECT_EQ(h.scene().sequences().waiting(), 1u);  // the other component's goes on
  h.frames(20);
  EXPECT_EQ(timed_lines(h.journal),
            (Lines{"S.timed1:1", "Other.timed1:1", "Other.timed1:2", "Other.timed1:3"}));
}

TEST_F(SequenceTest, AStartDuringAFrameWaitsFromThatFrame) {
  h.frames(5);
  bool started = false;
  probe->when_updated = [&](Probe& p) {
    if (!started) p.start(p.timed());
    started = true;
  };
  h.frames(1);  // starts at 1.5 s
  EXPECT_EQ(probe->steps, 1);
  h.frames(3);
  EXPECT_EQ(probe->steps, 1);
  h.frames(1);
  EXPECT_EQ(probe->steps, 2);
}

// A scene made after time has passed measures waits from the engine's time, not from zero.
TEST_F(SequenceTest, ASequenceStartedWhileASceneIsMadeWaitsItsFullTime) {
  h.frames(20);  // five seconds
  h.code_scene("Later");
  Object& o = h.scene().create_object("L");
  Probe& late = h.add_probe(o);
  late.when_enabled = [](Probe& p) { p.start(p.timed()); };
  h.scene().awaken(o);
  EXPECT_EQ(late.steps, 1);
  h.frames(3);
  EXPECT_EQ(late.steps, 1);
  h.frames(1);
  EXPECT_EQ(late.steps, 2);
}

}  // namespace
}  // namespace pf::test
