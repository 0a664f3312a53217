// The order and count of a component's moments: created once when first active, enabled and
// disabled as activity changes, started before its first frame step, stepped only while active.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.hpp"

namespace pf::test {
namespace {

using Lines = std::vector<std::string>;

// The tests take a parent and child through awakening, activity switches, frames and destruction,
// and compare the exact lines their Probes leave in the journal. A line is the object's name and
// the moment, such as C.enable. take() also empties the journal, so each check covers only what
// happened since the last one. SetUp leaves both objects unawoken, so a test can switch one off or
// set a hook before awaken() creates anything.
class MomentsTest : public ::testing::Test {
 protected:
  // parent / child, each with a Probe, not yet awoken.
  void SetUp() override {
    Scene& s = h.code_scene();
    parent = &s.create_object("P");
    child = &s.create_object("C", parent);
    h.add_probe(*parent);
    h.add_probe(*child);
  }
  Harness h;
  Object* parent = nullptr;
  Object* child = nullptr;
};

TEST_F(MomentsTest, CreationOfTheSubtreeComesBeforeEnablingAndStartBeforeTheFirstStep) {
  h.scene().awaken(*parent);
  EXPECT_EQ(h.journal.take(), (Lines{"P.create", "C.create", "P.enable", "C.enable"}));
  h.frames(1);
  EXPECT_EQ(h.journal.take(), (Lines{"P.start", "C.start", "P.update", "C.update"}));
  h.frames(2);
  EXPECT_EQ(h.journal.take(), (Lines{"P.update", "C.update", "P.update", "C.update"}));
}

TEST_F(MomentsTest, SiblingsExistWhenAComponentIsCreated) {
  Object& other = h.scene().create_object("Other");
  size_t seen_components = 0;
  bool saw_other_object = false;
  Probe& first = h.add_probe(other);
  h.add_probe(other);
  // The hook has to be set before awaken(), since creation happens inside that call. The second
  // Probe is already attached by then, which is why the count is 2.
  first.when_created = [&](Probe& p) {
    seen_components = p.object().components().size();
    saw_other_object = p.scene().find("P/C").get() != nullptr;
  };
  h.scene().awaken(*parent);
  h.scene().awaken(other);
  EXPECT_EQ(seen_components, 2u);
  EXPECT_TRUE(saw_other_object);
}

TEST_F(MomentsTest, AnInactiveObjectWaitsUntilItIsActivated) {
  parent->set_active_unbuilt(false);
  h.scene().awaken(*parent);
  h.frames(3);
  EXPECT_EQ(h.journal.take(), Lines{});
  parent->set_active(true);
  EXPECT_EQ(h.journal.take(), (Lines{"P.create", "C.create", "P.enable", "C.enable"}));
  h.frames(1);
  EXPECT_EQ(h.journal.take(), (Lines{"P.start", "C.start", "P.update", "C.update"}));
}

TEST_F(MomentsTest, DeactivationDisablesTheSubtreeAndReactivationOnlyEnablesIt) {
  h.scene().awaken(*parent);
  h.frames(1);
  h.journal.take();
  parent->set_active(false);
  EXPECT_EQ(h.journal.take(), (Lines{"P.disable", "C.disable"}));
  h.frames(3);
  EXPECT_EQ(h.journal.take(), Lines{});  // no steps while inactive
  parent->set_active(true);
  EXPECT_EQ(h.journal.take(), (Lines{"P.enable", "C.enable"}));  // no second create
  h.frames(1);
  EXPECT_EQ(h.journal.take(), (Lines{"P.update", "C.update"}));  // no second start
}

TEST_F(MomentsTest, AChildInactiveOfItsOwnStaysOutOfItsParentsChanges) {
  h.scene().awaken(*parent);
  child->set_active(false);
  // Drops the child's create, enable and disable lines along with the parent's.
  h.journal.take();
  parent->set_active(false);
  parent->set_active(true);
  EXPECT_EQ(h.journal.take(), (Lines{"P.disable", "P.enable"}));
  h.frames(1);
  // The start is still owed here, as no frame has run since awaken(); being switched off and on in
  // between neither loses it nor doubles it.
  EXPECT_EQ(h.journal.take(), (Lines{"P.start", "P.update"}));
  child->set_active(true);
  h.frames(1);
  EXPECT_EQ(h.journal.take(), (Lines{"C.enable", "C.start", "P.update", "C.update"}));
}

TEST_F(MomentsTest, AComponentNeverActiveIsNeverCreated) {
  child->set_active_unbuilt(false);
  h.scene().awaken(*parent);
  h.frames(2);
  // Destruction is covered as well: a component that was not created gets no disable or destroy
  // line either.
  h.scene().destroy(*parent);
  h.frames(1);
  for (const auto& line : h.journal.take()) EXPECT_NE(line.substr(0, 2), "C.") << line;
}

TEST_F(MomentsTest, AnObjectActivatedDuringTheStepStartsInTheNextFrame) {
  Object& late = h.scene().create_object("Late");
  h.add_probe(late);
  late.set_active_unbuilt(false);
  h.scene().awaken(late);
  h.scene().awaken(*parent);
  // The cast holds because the Probe is the parent's only component.
  static_cast<Probe&>(*parent->components()[0]).when_updated = [&](Probe&) { late.set_active(true); };
  h.frames(1);
  // set_active() creates and enables Late on the spot, in the middle of the parent's update and
  // before the child's. Its start and first update wait for the next frame.
  EXPECT_EQ(h.journal.take(), (Lines{"P.create", "C.create", "P.enable", "C.enable", "P.start", "C.start",
                                     "P.update", "Late.create", "Late.enable", "C.update"}));
  h.frames(1);
  // Starts run ahead of all updates, so Late.start leads the frame while Late.update comes last.
  // The hook runs again here, but activating an active object adds no lines.
  EXPECT_EQ(h.journal.take(), (Lines{"Late.start", "P.update", "C.update", "Late.update"}));
}

TEST_F(MomentsTest, DestructionDisablesAndDestroysAtTheEndOfTheFrame) {
  h.scene().awaken(*parent);
  h.frames(1);
  h.journal.take();
  // The child destroys its own parent from inside its update, so both must outlive the call; their
  // ends come after the step, child before parent.
  static_cast<Probe&>(*child->components()[0]).when_updated = [&](Probe& p) { p.scene().destroy(*parent); };
  h.frames(1);
  EXPECT_EQ(h.journal.take(),
            (Lines{"P.update", "C.update", "C.disable", "C.destroy", "P.disable", "P.destroy"}));
  h.frames(2);
  EXPECT_EQ(h.journal.take(), Lines{});
  EXPECT_EQ(h.scene().object_count(), 0u);
}

TEST_F(MomentsTest, TheSceneEndingEndsEveryObjectOnce) {
  h.scene().awaken(*parent);
  h.frames(1);
  h.journal.take();
  h.code_scene("Next");
  // No frame runs in between: beginning the next scene ends the old one at once, again child
  // first. parent and child must not be used after it.
  EXPECT_EQ(h.journal.take(), (Lines{"C.disable", "C.destroy", "P.disable", "P.destroy"}));
}

}  // namespace
}  // namespace pf::test
