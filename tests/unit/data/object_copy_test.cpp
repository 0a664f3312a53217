// A copy of an object as it stands: the same components with the same field values, the same
// children, at its own place; the original is left alone.
#include <gtest/gtest.h>

#include "harness.hpp"
#include "kinds.hpp"
#include "temp_dir.hpp"

namespace pf::test {
namespace {

TEST(ObjectCopy, KeepsEveryFieldAndChildAndStandsWhereItIsPut) {
  // Asset files the fields name; what they hold does not matter to the catalogue.
  TempDir assets;
  assets.write("textures/ball.png", "");
  assets.write("music/strike.wav", "");
  Harness h{{assets.path(), fixture_assets()}};
  ASSERT_TRUE(h.load((fixture_dir() / "kinds.json").string())) << h.loader.last_error();
  Object* subject = h.scene().find_any("Subject");
  ASSERT_NE(subject, nullptr);
  subject->set_tag("Special");
  Object& part = h.scene().create_object("Part", subject);
  part.set_local_position(Vec3(0, 2, 0));
  part.set_local_scale(Vec3(3));
  auto& kinds = *subject->get_component<Kinds>();
  kinds.whole = 41;  // changed since the load: the copy takes the value as it stands

  Object* copy = h.engine.copy_object(*subject, Vec3(10, 0, 0), quat_from_euler_degrees(Vec3(0, 90, 0)));
  ASSERT_NE(copy, nullptr) << h.templates.last_error();
  EXPECT_NE(copy, subject);
  EXPECT_EQ(copy->name(), "Subject");
  EXPECT_EQ(copy->tag(), "Special");
  EXPECT_EQ(copy->position(), Vec3(10, 0, 0));
  ASSERT_EQ(copy->components().size(), subject->components().size());
  const auto& a = *subject->get_component<Kinds>();
  const auto& b = *copy->get_component<Kinds>();
  EXPECT_EQ(b.whole, 41);
  EXPECT_EQ(b.text, a.text);
  EXPECT_EQ(b.mood, a.mood);
  EXPECT_EQ(b.offset, a.offset);
  EXPECT_EQ(b.numbers, a.numbers);
  EXPECT_EQ(b.target.get(), a.target.get());  // a reference outside the object still names the same object
  EXPECT_EQ(b.texture, a.texture);
  EXPECT_TRUE(b.created());
  ASSERT_EQ(copy->children().size(), 1u);
  const Object* copied_part = copy->children()[0];
  EXPECT_EQ(copied_part->name(), "Part");
  EXPECT_EQ(copied_part->local_scale(), Vec3(3));
  EXPECT_NEAR(copied_part->position().x, 10.0f, 1e-5f);
  EXPECT_NEAR(copied_part->position().y, 2.0f, 1e-5f);
  // The original is untouched.
  EXPECT_EQ(subject->children().size(), 1u);
  EXPECT_EQ(subject->position(), Vec3(0));
}

}  // namespace
}  // namespace pf::test
