// Objects found by name and by path, and which of them are active in the hierarchy.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <functional>
#include <string>

#include "../support/test_support.hpp"
#include "harness.hpp"

namespace pf::test {
namespace {

// menu / panel / button        lane / button        hidden (inactive) / player
//      / player                                      later / player
class HierarchyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene& s = h.code_scene();
    menu = &s.create_object("menu");
    Object& panel = s.create_object("panel", menu);
    s.create_object("button", &panel);
    s.create_object("player", menu);
    Object& lane = s.create_object("lane");
    s.create_object("button", &lane);
    hidden = &s.create_object("hidden");
    hidden->set_active(false);
    s.create_object("player", hidden);
  }
  static std::string path_of(const Object* o) { return o ? o->path() : "(none)"; }

  Harness h;
  Object* menu = nullptr;
  Object* hidden = nullptr;
};

struct Lookup {
  const char* query;
  const char* active;  // what find gives (active objects only)
  const char* any;     // what find_any gives (inactive ones too)
};

TEST_F(HierarchyTest, FindsByNameAndByPath) {
  const Lookup table[] = {
      {"menu", "menu", "menu"},
      {"menu/panel/button", "menu/panel/button", "menu/panel/button"},
      {"panel/button", "menu/panel/button", "menu/panel/button"},  // a path may start below the root
      {"button", "menu/panel/button", "menu/panel/button"},        // the first in scene order
      {"lane/button", "lane/button", "lane/button"},
      {"player", "menu/player", "menu/player"},
      {"hidden", "(none)", "hidden"},
      {"hidden/player", "(none)", "hidden/player"},
      {"/menu/player", "menu/player", "menu/player"},  // a leading slash anchors at the root
      {"/panel/button", "(none)", "(none)"},
      {"menu/button", "(none)", "(none)"},  // button is not a direct child of menu
      {"menu/panel/button/x", "(none)", "(none)"},
      {"nobody", "(none)", "(none)"},
      {"", "(none)", "(none)"},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(path_of(h.scene().find(c.query).get()), c.active);
    EXPECT_EQ(path_of(h.scene().find_any(c.query)), c.any);
  }
}

TEST_F(HierarchyTest, FindChildTakesRelativePaths) {
  EXPECT_EQ(path_of(menu->find_child("panel/button")), "menu/panel/button");
  EXPECT_EQ(path_of(menu->find_child("player")), "menu/player");
  EXPECT_EQ(path_of(menu->find_child("button")), "(none)");
  EXPECT_EQ(path_of(menu->find_child("panel/nothing")), "(none)");
}

TEST_F(HierarchyTest, AnInactiveObjectGivesWayToTheNextOfThatName) {
  h.scene().find_any("menu/panel/button")->set_active(false);
  EXPECT_EQ(path_of(h.scene().find("button").get()), "lane/button");
  menu->set_active(false);
  EXPECT_EQ(path_of(h.scene().find("player").get()), "(none)");
  hidden->set_active(true);
  EXPECT_EQ(path_of(h.scene().find("player").get()), "hidden/player");
}

TEST_F(HierarchyTest, ReparentingKeepsTheWorldTransformAndChangesThePath) {
  Object* player = h.scene().find_any("menu/player");
  menu->set_position(Vec3(10, 0, 0));
  player->set_position(Vec3(1, 2, 3));
  player->set_parent(h.scene().find_any("lane"));
  EXPECT_EQ(player->path(), "lane/player");
  EXPECT_NEAR(glm::distance(player->position(), Vec3(1, 2, 3)), 0.0f, 1e-5f);
  EXPECT_EQ(path_of(h.scene().find("lane/player").get()), "lane/player");
  EXPECT_EQ(menu->find_child("player"), nullptr);
}

TEST_F(HierarchyTest, AnObjectDestroyedThisFrameIsFoundOnlyWhenNoOtherOfThatNameLivesOn) {
  Object* first = h.scene().find_any("menu/panel/button");
  h.scene().destroy(*first);
  EXPECT_EQ(path_of(h.scene().find("button").get()), "lane/button");
  EXPECT_EQ(path_of(h.scene().find_any("button")), "lane/button");
  EXPECT_EQ(path_of(h.scene().find("panel/button").get()), "menu/panel/button");
  EXPECT_EQ(path_of(h.scene().find_any("panel/button")), "menu/panel/button");
}

// Each lookup sees the scene as it is after the change before it: a renamed object under its new
// name only, a new object after the older ones of its name, a removed one no more.
TEST_F(HierarchyTest, LookupsFollowRenamesAndObjectsMadeAndRemoved) {
  EXPECT_EQ(path_of(h.scene().find_any("player")), "menu/player");
  h.scene().find_any("menu/player")->set_name("bowler");
  EXPECT_EQ(path_of(h.scene().find_any("bowler")), "menu/bowler");
  EXPECT_EQ(path_of(h.scene().find("player").get()), "(none)") << "hidden/player is inactive";
  EXPECT_EQ(path_of(h.scene().find_any("player")), "hidden/player");
  Object& late = h.scene().create_object("bowler");
  EXPECT_EQ(path_of(h.scene().find_any("bowler")), "menu/bowler") << "the older one comes first";
  h.scene().destroy(*h.scene().find_any("menu/bowler"));
  h.frames(1, 0.0f);
  EXPECT_EQ(h.scene().find_any("bowler"), &late);
  EXPECT_EQ(path_of(h.scene().find_any("menu/bowler")), "(none)");
}

// The world transform of a child, composed by hand from every local transform above it.
static Vec3 composed_position(const Object& o) {
  Mat4 m(1.0f);
  for (const Object* p = &o; p; p = p->parent())
    m = glm::translate(Mat4(1.0f), p->local_position()) * glm::mat4_cast(p->local_rotation()) *
        glm::scale(Mat4(1.0f), p->local_scale()) * m;
  return Vec3(m * Vec4(0, 0, 0, 1));
}

TEST_F(HierarchyTest, AChildsWorldPositionFollowsEveryChangeAboveIt) {
  Object* button = h.scene().find_any("menu/panel/button");
  Object* panel = button->parent();
  Object* lane = h.scene().find_any("lane");
  button->set_local_position(Vec3(1, 0, 0));
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"root moved", [&] { menu->set_position(Vec3(5, 0, 0)); }},
      {"root turned", [&] { menu->set_euler_angles(Vec3(0, 90, 0)); }},
      {"root scaled", [&] { menu->set_local_scale(Vec3(2, 2, 2)); }},
      {"parent moved locally", [&] { panel->set_local_position(Vec3(0, 3, 0)); }},
      {"parent turned", [&] { panel->set_local_rotation(quat_from_euler_degrees(Vec3(0, 0, 45))); }},
      {"parent placed by a body", [&] { panel->set_transform_from_body(Vec3(-2, 1, 4), Quat(1, 0, 0, 0)); }},
      {"parent moved under another root", [&] { panel->set_parent(lane); }},
      {"new root moved", [&] { lane->set_local_position(Vec3(0, 0, 7)); }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    (void)button->position();  // read before the change, as a frame would
    c.make();
    EXPECT_NEAR(glm::distance(button->position(), composed_position(*button)), 0.0f, 1e-4f);
  }
}

TEST(ActiveInHierarchy, NeedsTheObjectAndEveryParentActive) {
  for (int flags = 0; flags < 8; ++flags) {
    Harness h;
    Scene& s = h.code_scene();
    Object& a = s.create_object("a");
    Object& b = s.create_object("b", &a);
    Object& c = s.create_object("c", &b);
    a.set_active(flags & 1);
    b.set_active(flags & 2);
    c.set_active(flags & 4);
    SCOPED_TRACE(flags);
    EXPECT_EQ(a.active_in_hierarchy(), (flags & 1) != 0);
    EXPECT_EQ(b.active_in_hierarchy(), (flags & 3) == 3);
    EXPECT_EQ(c.active_in_hierarchy(), flags == 7);
    EXPECT_EQ(c.active_self(), (flags & 4) != 0);
  }
}

// The answer is worked out once per change of the scene's shape; each switch and each new parent
// must be seen by the objects below, however often it was asked for before.
TEST(ActiveInHierarchy, FollowsSwitchesAndNewParentsAfterBeingAsked) {
  Harness h;
  Scene& s = h.code_scene();
  Object& off = s.create_object("off");
  Object& on = s.create_object("on");
  Object& child = s.create_object("child", &on);
  Object& grandchild = s.create_object("grandchild", &child);
  off.set_active(false);
  EXPECT_TRUE(grandchild.active_in_hierarchy());
  child.set_parent(&off);
  EXPECT_FALSE(grandchild.active_in_hierarchy());
  off.set_active(true);
  EXPECT_TRUE(grandchild.active_in_hierarchy());
  on.set_active(false);
  EXPECT_TRUE(grandchild.active_in_hierarchy()) << "no longer below the switched-off object";
  child.set_parent(&on);
  EXPECT_FALSE(grandchild.active_in_hierarchy());
  EXPECT_FALSE(child.active_in_hierarchy());
  EXPECT_TRUE(off.active_in_hierarchy());
}

// A parent below the object itself would cut the subtree off the scene into a loop.
TEST(SetParent, RefusesTheObjectItselfOrOneOfItsDescendantsNamingBoth) {
  Harness h;
  Scene& s = h.code_scene();
  Object& top = s.create_object("top");
  Object& mid = s.create_object("mid", &top);
  Object& low = s.create_object("low", &mid);
  struct Case {
    Object* parent;
    const char* says;
  };
  const Case table[] = {
      {&low, "\"top\" cannot be put under \"top/mid/low\": that is one of its own descendants"},
      {&mid, "\"top\" cannot be put under \"top/mid\": that is one of its own descendants"},
      {&top, "\"top\" cannot be put under \"top\": that is the object itself"},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.says);
    LogCapture log;
    EXPECT_FALSE(top.set_parent(c.parent));
    EXPECT_EQ(log.lines(spdlog::level::err), std::vector<std::string>{c.says});
    EXPECT_EQ(top.parent(), nullptr);
    EXPECT_EQ(low.path(), "top/mid/low");
    EXPECT_EQ(s.roots(), std::vector<Object*>{&top});
  }
  // Moving down a branch of its own is still fine.
  EXPECT_TRUE(low.set_parent(&top));
  EXPECT_EQ(low.path(), "top/low");
}

}  // namespace
}  // namespace pf::test
