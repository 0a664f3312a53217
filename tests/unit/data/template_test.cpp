// Template instances: placed before their components are created, removed at the end of the frame
// they are destroyed in, and a template that fails to build leaves nothing in the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.hpp"

namespace pf::test {
namespace {

using Lines = std::vector<std::string>;

TEST(TemplateTest, AnInstanceIsPlacedAndAwake) {
  Harness h;
  ASSERT_TRUE(h.load("First"));
  h.journal.take();
  Vec3 seen_at(0);
  const Quat turn = quat_from_euler_degrees(Vec3(0, 90, 0));
  Object* token = h.engine.instantiate("Token", Vec3(4, 5, 6), turn);
  ASSERT_NE(token, nullptr) << h.templates.last_error();
  seen_at = token->position();
  EXPECT_EQ(seen_at, Vec3(4, 5, 6));  // the template's own position gives way
  EXPECT_LT(1.0f - std::abs(glm::dot(token->rotation(), turn)), 1e-6f);
  EXPECT_EQ(h.journal.take(), (Lines{"Token.create", "Token.enable"}));
  Object* again = h.engine.instantiate("Token", Vec3(0), Quat(1, 0, 0, 0));
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, token);  // each instance is its own object
}

TEST(TemplateTest, AnInstanceDestroyedInItsFrameIsGoneAtTheEndOfIt) {
  Harness h;
  ASSERT_TRUE(h.load("First"));
  auto* spawner = h.scene().find_any("Spawner")->get_component<Probe>();
  const size_t before = h.scene().object_count();
  spawner->spawn_armed = true;
  h.frames(1);
  EXPECT_EQ(spawner->made, 1);
  EXPECT_TRUE(spawner->alive_in_frame);
  EXPECT_FALSE(spawner->made_ref);
  EXPECT_EQ(h.scene().find_any("Token"), nullptr);
  EXPECT_EQ(h.scene().object_count(), before);
  // Made during the frame's steps: created and enabled, never started, ended with the frame.
  Lines token;
  for (const auto& line : h.journal.take())
    if (line.starts_with("Token.")) token.push_back(line);
  EXPECT_EQ(token, (Lines{"Token.create", "Token.enable", "Token.disable", "Token.destroy"}));
}

TEST(TemplateTest, ABrokenTemplateLeavesNothingHalfBuilt) {
  Harness h;
  ASSERT_TRUE(h.load("First"));
  h.journal.take();
  const size_t before = h.scene().object_count();
  EXPECT_EQ(h.engine.instantiate("Broken", Vec3(0), Quat(1, 0, 0, 0)), nullptr);
  const std::string& error = h.templates.last_error();
  for (const char* m :
       {"Broken.json", "object \"Broken/Inner\"", "\"Kinds\"", "\"whole\"", "expected an integer"})
    EXPECT_NE(error.find(m), std::string::npos) << "no " << m << " in: " << error;
  EXPECT_EQ(h.scene().object_count(), before);
  EXPECT_EQ(h.scene().find_any("Broken"), nullptr);
  EXPECT_EQ(h.scene().find_any("Fine"), nullptr);
  h.frames(2);
  EXPECT_EQ(h.journal.count("Broken.create") + h.journal.count("Fine.create"), 0);
  EXPECT_EQ(h.engine.instantiate("Missing", Vec3(0), Quat(1, 0, 0, 0)), nullptr);
  EXPECT_EQ(h.templates.last_error(), "no template named \"Missing\"");
}

}  // namespace
}  // namespace pf::test
