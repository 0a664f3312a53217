// Fields of every supported kind read from a scene file and written back as the file gave them.
#include <gtest/gtest.h>

#include "engine/data/data_file.hpp"
#include "engine/data/object_builder.hpp"
#include "harness.hpp"
#include "kinds.hpp"
#include "temp_dir.hpp"

namespace pf::test {
namespace {

// The members are built in the order they are declared, and the harness takes the path of the
// temporary directory, so assets must stay above h. It also outlives h, since destruction runs the
// other way.
class FieldKindsTest : public ::testing::Test {
 protected:
  // The asset files must be on disk before the load, because a field naming an unknown asset makes
  // the whole load fail. A failed assertion here also keeps the test body from running.
  void SetUp() override {
    // Asset files the fields name; what they hold does not matter to the catalogue.
    assets.write("textures/ball.png", "");
    assets.write("music/strike.wav", "");  // a sound is also looked for among the music
    ASSERT_TRUE(h.load((fixture_dir() / "kinds.json").string())) << h.loader.last_error();
  }
  TempDir assets;
  Harness h{{assets.path(), fixture_assets()}};
};

TEST_F(FieldKindsTest, EveryFieldIsWrittenBackAsTheFileGaveIt) {
  const Json file = read_json_file(fixture_dir() / "kinds.json");
  // The file's third object has to be "Subject", the one looked up in the scene below. Its
  // components are matched by position, which is why the two counts are asserted equal before the
  // loop.
  const Json& components = file["objects"][2]["components"];
  const Object* subject = h.scene().find_any("Subject");
  ASSERT_NE(subject, nullptr);
  ASSERT_EQ(subject->components().size(), components.size());
  for (size_t i = 0; i < components.size(); ++i) {
    const Component& c = *subject->components()[i];
    for (const auto& [key, value] : components[i].items()) {
      // "type" chooses the component's class and is not one of its fields, so looking it up would
      // fail.
      if (key == "type") continue;
      const FieldInfo* field = c.type().field(key);
      ASSERT_NE(field, nullptr) << key;
      EXPECT_EQ(field->write(c), value) << "component " << i << " field " << key;
    }
  }
}

TEST_F(FieldKindsTest, ReferencesPointAtTheObjectsAndComponentsNamed) {
  const auto* k = h.scene().find_any("Subject")->get_component<Kinds>();
  const Object* child = h.scene().find_any("Holder/Child");
  const Object* target = h.scene().find_any("Target");
  EXPECT_EQ(k->target.get(), child);
  // A list of references keeps the order of the file: Target first, then the child.
  ASSERT_EQ(k->others.size(), 2u);
  EXPECT_EQ(k->others[0].get(), target);
  EXPECT_EQ(k->others[1].get(), child);
  EXPECT_EQ(k->peer.get(), target->get_component<Probe>());
  EXPECT_EQ(k->mood, Mood::Sleepy);
  EXPECT_EQ(k->whole, 2147483647);
  EXPECT_EQ(k->real, 7.914799f);
  EXPECT_EQ(k->offset, Vec3(1.5f, -2.0f, 0.1f));
  EXPECT_EQ(k->text, "two words, \"quoted\", ünï");
}

TEST_F(FieldKindsTest, AReferenceEmptiesWhenItsObjectIsDestroyed) {
  auto* k = h.scene().find_any("Subject")->get_component<Kinds>();
  h.scene().destroy(*h.scene().find_any("Target"));
  // The references are checked only after a frame has run since the destroy call. Subject itself
  // survives, so k stays valid; peer empties because the Probe it names belonged to Target, and it
  // is then written as null.
  h.frames(1);
  EXPECT_FALSE(k->peer);
  EXPECT_FALSE(k->others[0]);
  EXPECT_EQ(k->type().field("peer")->write(*k), Json(nullptr));
}

}  // namespace
}  // namespace pf::test
