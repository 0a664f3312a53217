// Weak handles: valid through the frame in which their object is destroyed, empty after it.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <functional>
#include <string>

#include "../support/test_support.hpp"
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
  witness.when_updated = [&](Probe&) {
    const Probe* probe = cref.get();
    valid_later_in_frame = ref && probe && probe->pings == 0;
  };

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
  ASSERT_TRUE(root_ref);
  EXPECT_TRUE(root_ref.get()->children().empty());
  EXPECT_EQ(h.scene().object_count(), 1u);
}

// Objects marked for destruction and then moved about before the frame ends: each goes or stays on
// its own mark and its parents' at the end of the frame, whatever the order of the marks.
TEST(ObjectRefTest, MarkedObjectsMovedBeforeTheFrameEndsGoOnTheirOwnMarkAndTheirParents) {
  struct Case {
    const char* name;
    std::function<void(Scene&, Object& a, Object& b, Object& c)> act;  // c starts under a
    bool a_goes, b_goes, c_goes;
  };
  const Case table[] = {
      {"two marked objects, the second put under the first",
       [](Scene& s, Object& a, Object& b, Object&) {
         s.destroy(a);
         s.destroy(b);
         b.set_parent(&a);
       },
       true, true, true},
      {"two marked objects, the first put under the second",
       [](Scene& s, Object& a, Object& b, Object&) {
         s.destroy(a);
         s.destroy(b);
         a.set_parent(&b);
       },
       true, true, true},
      {"a child moved out from under its marked parent",
       [](Scene& s, Object& a, Object&, Object& c) {
         s.destroy(a);
         c.set_parent(nullptr);
       },
       true, false, false},
      {"a marked child moved out from under its marked parent",
       [](Scene& s, Object& a, Object&, Object& c) {
         s.destroy(c);
         s.destroy(a);
         c.set_parent(nullptr);
       },
       true, false, true},
      {"an object put under a marked parent",
       [](Scene& s, Object& a, Object& b, Object&) {
         s.destroy(a);
         b.set_parent(&a);
       },
       true, true, true},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.name);
    Harness h;
    Scene& s = h.code_scene();
    Object& a = h.probe_object("A").object();
    Object& b = h.probe_object("B").object();
    Object& child = h.probe_object("C", &a).object();
    const ObjectRef ra = a.ref(), rb = b.ref(), rc = child.ref();
    c.act(s, a, b, child);
    EXPECT_EQ(a.destroy_pending(), c.a_goes);
    EXPECT_EQ(b.destroy_pending(), c.b_goes);
    EXPECT_EQ(child.destroy_pending(), c.c_goes);
    h.frames(1);
    EXPECT_EQ(!ra, c.a_goes);
    EXPECT_EQ(!rb, c.b_goes);
    EXPECT_EQ(!rc, c.c_goes);
    if (const Object* still = rc.get()) {
      EXPECT_FALSE(still->destroy_pending()) << "left marked for ever";
    }
    const size_t gone = size_t(c.a_goes) + size_t(c.b_goes) + size_t(c.c_goes);
    EXPECT_EQ(s.object_count(), 3u - gone);
    // Each object ends once, or not at all.
    EXPECT_EQ(h.journal.count("A.destroy"), int(c.a_goes));
    EXPECT_EQ(h.journal.count("B.destroy"), int(c.b_goes));
    EXPECT_EQ(h.journal.count("C.destroy"), int(c.c_goes));
  }
}

TEST(ObjectRefTest, UsingAnEmptyHandleDoesNothingAndLogsWhere) {
  Harness h;
  h.code_scene();
  Probe& p = h.probe_object("Gone");
  const ObjectRef ref = p.object().ref();
  const ComponentRef<Probe> cref(ref, 0);
  int ran = 0;
  EXPECT_TRUE(ref.use([&](Object& o) { ran += o.name() == "Gone"; }));
  EXPECT_TRUE(cref.use([&](Probe&) { ++ran; }));
  EXPECT_EQ(ran, 2);

  h.scene().destroy(p.object());
  h.frames(1);
  const auto level = spdlog::get_level();
  spdlog::set_level(spdlog::level::debug);
  LogCapture log;
  EXPECT_FALSE(ref.use([&](Object&) { ++ran; }));
  EXPECT_FALSE(cref.use([&](Probe&) { ++ran; }));
  EXPECT_FALSE(ObjectRef{}.use([&](Object&) { ++ran; }));
  spdlog::set_level(level);
  EXPECT_EQ(ran, 2);
  const auto lines = log.lines(spdlog::level::debug);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("object_ref_test.cpp:"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("the object is gone"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("the component is gone"), std::string::npos) << lines[1];
}

// A handle has no `->`, which would hand out null for a destroyed object: it is read through get()
// tested for null, or through use(), so a step on an object that is gone is always a decision.
template <class Handle>
concept Arrowed = requires(const Handle& h) { h.operator->(); };
static_assert(!Arrowed<ObjectRef>);
static_assert(!Arrowed<ComponentRef<Probe>>);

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
