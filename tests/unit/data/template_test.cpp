// Template instances: placed before their components are created, removed at the end of the frame
// they are destroyed in, and a template that fails to build leaves nothing in the scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "harness.hpp"
#include "temp_dir.hpp"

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

struct DamagedTemplate {
  const char* name;
  const char* text;
  bool at_load;                       // seen by the scene that names it, before any instance
  std::vector<std::string> mentions;  // besides the file's path
};

void PrintTo(const DamagedTemplate& t, std::ostream* out) {
  *out << t.name;
}

const DamagedTemplate kDamaged[] = {
    {"objects_not_objects", R"({"objects": [5]})", true, {"exactly one object"}},
    {"objects_not_a_list", R"({"objects": "Rack"})", true, {"exactly one object"}},
    {"two_objects", R"({"objects": [{"name": "a"}, {"name": "b"}]})", true, {"exactly one object"}},
    {"not_an_object", R"([{"name": "a"}])", true, {"expected an object"}},
    {"unknown_key", R"({"objects": [{"name": "a"}], "object": []})", true, {"unknown key \"object\""}},
    {"number_too_large",
     R"({"objects": [{"name": "a", "components": [{"type": "Kinds", "real": 1.5e400}]}]})",
     true,
     {"not valid JSON", "number overflow"}},
    {"bad_json", "{\"objects\": [\n{\"name\": }]}", true, {"not valid JSON", "line 2"}},
    {"wrong_type",
     R"({"objects": [{"name": "a", "components": [{"type": "Kinds", "flag": 3}]}]})",
     false,
     {"object \"a\"", "component \"Kinds\"", "field \"flag\"", "true or false"}},
};

class DamagedTemplateTest : public ::testing::TestWithParam<DamagedTemplate> {};

// Each is refused with the file and the place named, by the scene that names it when it loads (a
// fault the file alone shows) or by the instance, which leaves nothing behind.
TEST_P(DamagedTemplateTest, IsRefusedNamingTheFileAndThePlace) {
  const DamagedTemplate& c = GetParam();
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "templates");
  const auto file = dir.write("templates/Damaged.json", c.text);
  const auto scene = dir.write(
      "uses.json",
      R"({"objects": [{"name": "Maker", "components": [{"type": "Kinds", "prefab": "Damaged"}]}]})");
  Harness h({dir.path(), fixture_assets()});
  std::string error;
  ASSERT_EQ(h.load(scene.string()), !c.at_load) << h.loader.last_error();
  if (!c.at_load) {
    const size_t before = h.scene().object_count();
    EXPECT_EQ(h.engine.instantiate("Damaged", Vec3(0), Quat(1, 0, 0, 0)), nullptr);
    EXPECT_EQ(h.scene().object_count(), before);
    error = h.templates.last_error();
  } else {
    error = h.loader.last_error();
    EXPECT_NE(error.find("object \"Maker\": component \"Kinds\": field \"prefab\""), std::string::npos)
        << error;
  }
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  for (const auto& m : c.mentions)
    EXPECT_NE(error.find(m), std::string::npos) << "no " << m << " in: " << error;
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedTemplateTest, ::testing::ValuesIn(kDamaged),
                         [](const ::testing::TestParamInfo<DamagedTemplate>& p) {
                           return std::string(p.param.name);
                         });

// A template whose instance would make the template again, by naming it or a template that leads
// back to it, is refused at that instance: otherwise each new instance makes another, without end.
TEST(TemplateTest, ATemplateThatWouldMakeItselfIsRefused) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "templates");
  const auto maker = [](const std::string& name, const std::string& makes) {
    return R"({"objects": [{"name": ")" + name +
           R"(", "children": [{"name": "Maker", "components": [{"type": "Kinds", "prefab": ")" + makes +
           R"("}]}]}]})";
  };
  dir.write("templates/Loop.json", maker("Loop", "Loop"));
  dir.write("templates/A.json", maker("A", "B"));
  dir.write("templates/B.json", maker("B", "A"));
  dir.write("templates/C.json", maker("C", "Plain"));
  dir.write("templates/Plain.json", R"({"objects": [{"name": "Plain"}]})");
  Harness h({dir.path(), fixture_assets()});
  ASSERT_TRUE(h.load("First"));
  const struct {
    const char* instance;
    const char* refused_with;  // null: made
  } table[] = {
      {"Loop", "template \"Loop\" would make itself again, without end (Loop -> Loop)"},
      {"C", nullptr},
      {"Plain", nullptr},
      {"A", nullptr},  // what B's instances name is not known yet
      {"B", "template \"B\" would make itself again, without end (B -> A -> B)"},
      {"A", "template \"A\" would make itself again, without end (A -> B -> A)"},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.instance);
    const size_t before = h.scene().object_count();
    Object* made = h.engine.instantiate(c.instance, Vec3(0), Quat(1, 0, 0, 0));
    if (!c.refused_with) {
      EXPECT_NE(made, nullptr) << h.templates.last_error();
      continue;
    }
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(h.scene().object_count(), before);
    const std::string& error = h.templates.last_error();
    const std::string where = (dir.path() / "templates" / (std::string(c.instance) + ".json")).string() +
                              ": object \"" + c.instance +
                              "/Maker\": component \"Kinds\": field \"prefab\": ";
    EXPECT_EQ(error, where + c.refused_with);
  }
}

}  // namespace
}  // namespace pf::test
