// Messages by name: every component of the object that declares the operation is called; an absent
// object or operation means nothing is sent and the sender goes on.
#include <gtest/gtest.h>

#include "harness.hpp"
#include "kinds.hpp"

namespace pf::test {
namespace {

// The tests send messages by object name or path and read the result in two ways: what
// send_message returns, and the counters the Probes keep. SetUp builds one object with several
// components, one nested object and one inactive object, so a message can reach two receivers, one
// or none. The Probe pointers stay usable only while their objects live.
class MessageTest : public ::testing::Test {
 protected:
  // Pair: Probe, Kinds (no operations), Probe.   Holder/Inner: Probe.   Asleep (inactive): Probe.
  void SetUp() override {
    Scene& s = h.code_scene();
    Object& pair = s.create_object("Pair");
    first = &h.add_probe(pair);
    pair.add_component(h.types.make("Kinds"));
    second = &h.add_probe(pair);
    // Awoken only once all three components are in place.
    s.awaken(pair);
    Object& holder = s.create_object("Holder");
    inner = &h.probe_object("Inner", &holder);
    asleep = &h.probe_object("Asleep");
    asleep->object().set_active(false);
  }
  Harness h;
  Probe* first = nullptr;
  Probe* second = nullptr;
  Probe* inner = nullptr;
  Probe* asleep = nullptr;
};

TEST_F(MessageTest, ReachesEveryComponentThatDeclaresTheOperation) {
  EXPECT_TRUE(h.scene().send_message("Pair", "ping"));
  EXPECT_EQ(first->pings, 1);
  EXPECT_EQ(second->pings, 1);
  EXPECT_EQ(inner->pings, 0);
}

TEST_F(MessageTest, FindsTheObjectByPath) {
  EXPECT_TRUE(h.scene().send_message("Holder/Inner", "ping"));
  EXPECT_EQ(inner->pings, 1);
}

TEST_F(MessageTest, IsSkippedForAnAbsentOrInactiveObjectOrAnAbsentOperation) {
  struct Case {
    const char* object;
    const char* operation;
  };
  const Case table[] = {{"Nobody", "ping"}, {"Asleep", "ping"}, {"Pair", "no_such_operation"}, {"", "ping"}};
  for (const auto& c : table) {
    SCOPED_TRACE(testing::Message() << c.object << " " << c.operation);
    EXPECT_FALSE(h.scene().send_message(c.object, c.operation));
  }
  // Asleep is in the sum too, so a message that got through to the inactive object would show.
  EXPECT_EQ(first->pings + second->pings + inner->pings + asleep->pings, 0);
}

TEST_F(MessageTest, TheSenderGoesOnAfterAMessageThatWasNotSent) {
  int after = 0;
  inner->when_updated = [&](Probe& p) {
    p.send_message("Nobody", "ping");
    p.send_message("Pair", "nothing");
    // This one has receivers: sent once in each of the 2 frames, it brings first->pings to 2,
    // which shows that the two failed sends before it did not end the step.
    p.send_message("Pair", "ping");
    ++after;
  };
  h.frames(2);
  EXPECT_EQ(after, 2);
  EXPECT_EQ(first->pings, 2);
}

TEST_F(MessageTest, AnOperationReturningASequenceStartsItOnEachComponent) {
  EXPECT_TRUE(h.scene().send_message("Pair", "timed"));
  EXPECT_EQ(first->steps, 1);
  EXPECT_EQ(second->steps, 1);
  // Each Probe runs its own sequence up to the first wait during the send itself, hence steps of 1
  // and two waiting before a frame has passed.
  EXPECT_EQ(h.scene().sequences().waiting(), 2u);
  h.frames(4);
  EXPECT_EQ(first->steps, 2);
  EXPECT_EQ(second->steps, 2);
}

TEST_F(MessageTest, AnObjectDestroyedThisFrameStillReceivesUntilTheFrameEnds) {
  h.scene().destroy(first->object());
  EXPECT_TRUE(h.scene().send_message("Pair", "ping"));
  EXPECT_EQ(first->pings, 1);
  // The object goes at the end of this frame, so first is read before it and not after.
  h.frames(1);
  EXPECT_FALSE(h.scene().send_message("Pair", "ping"));
}

}  // namespace
}  // namespace pf::test
