// Weak handles: valid through the frame in which their object is destroyed, empty after it.
#include <gtest/gtest.h>

#include "harness.hpp"

namespace pf::test {
namespace {

TEST(ObjectRefTest, ReadsEmptyAfterTheEndOfFrameDestroyAndValidWithinTheFrame) {
  Harness h;
  h.code_scene();
  Probe& killer = h.probe_object("Killer");
  Probe& victim = h.probe_object("Victim");
  Probe& witness = h.probe_object("Witness");
  const ObjectRef ref = victim.object().ref();
  const ComponentRef<Probe> cref(ref, 0);
  bool valid_later_in_frame = false;
  killer.when_updated = [&](Probe& p) {
    if (Object* o = ref.get()) p.scene().destroy(*o);
  };
  witness.when_updated = [&](Probe&) { valid_later_in_frame = ref && cref && cref->pings == 0; };

  h.frames(1);
  EXPECT_TRUE(valid_later_in_frame);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_FALSE(cref);
  EXPECT_EQ(cref.get(), nullptr);
  EXPECT_FALSE(h.scene().find("Victim"));
}

TEST(ObjectRefTest, AReusedSlotDoesNotReviveAnOldHandle) {
  Harness h;
  h.code_scene();
  Object& first = h.scene().create_object("First");
  const ObjectRef old = first.ref();
  h.scene().destroy(first);
  h.frames(1);
  Object& second = h.scene().create_object("Second");
  EXPECT_EQ(second.ref().index(), old.index());  // the slot is reused...
  EXPECT_FALSE(old);                             // ...under a new generation
  EXPECT_TRUE(second.ref());
}

TEST(ObjectRefTest, DestroyingAParentEmptiesTheHandlesOfItsDescendants) {
  Harness h;
  h.code_scene();
  Object& root = h.scene().create_object("Root");
  Object& mid = h.scene().create_object("Mid", &root);
  Object& leaf = h.scene().create_object("Leaf", &mid);
  const ObjectRef mid_ref = mid.ref(), leaf_ref = leaf.ref(), root_ref = root.ref();
  // The child first, then its parent, then the child again: each object ends once.
  h.scene().destroy(leaf);
  h.scene().destroy(mid);
  h.scene().destroy(leaf);
  EXPECT_TRUE(leaf.destroy_pending());
  EXPECT_TRUE(leaf_ref);
  h.frames(1);
  EXPECT_FALSE(mid_ref);
  EXPECT_FALSE(leaf_ref);
  EXPECT_TRUE(root_ref);
  EXPECT_TRUE(root_ref->children().empty());
  EXPECT_EQ(h.scene().object_count(), 1u);
}

TEST(ObjectRefTest, AHandleIntoASceneThatEndedReadsEmpty) {
  Harness h;
  h.code_scene("Old");
  Probe& p = h.probe_object("Kept");
  const ObjectRef ref = p.object().ref();
  const ComponentRef<Probe> cref(ref, 0);
  h.code_scene("New");
  h.probe_object("Fresh");  // the new scene may reuse the old one's memory and slot numbers
  EXPECT_FALSE(ref);
  EXPECT_FALSE(cref);
}

TEST(ObjectRefTest, EmptyHandlesAreSafeToRead) {
  const ObjectRef none;
  const ComponentRef<Probe> no_component;
  EXPECT_FALSE(none);
  EXPECT_EQ(none.get(), nullptr);
  EXPECT_FALSE(no_component);
  Harness h;
  h.code_scene();
  Probe& p = h.probe_object("One");
  EXPECT_FALSE((ComponentRef<Probe>(p.object().ref(), 5)));  // no component in that slot
}

}  // namespace
}  // namespace pf::test
