// Broken scene files: each error names the file, the object, the component and the field, and the
// failed build leaves nothing behind (no component of the file was ever created).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "harness.hpp"
#include "temp_dir.hpp"

namespace pf::test {
namespace {

// The name is used three ways: as the temporary file's name, as the suffix of the test's name and
// as what a failure prints. It must therefore be unique in the table and hold only letters, digits
// and underscores. The text is written to disk as it stands, so it may be broken JSON.
struct Broken {
  const char* name;
  std::string text;                   // the file
  std::vector<std::string> mentions;  // besides the file's path
};

// GoogleTest finds this through the namespace of Broken when it prints a parameter, so it has to
// stay in that namespace. Without it a failure would show the raw bytes of the struct.
void PrintTo(const Broken& b, std::ostream* out) {
  *out << b.name;
}

// A scene whose first object is fine and whose second holds the fault.
std::string scene_with(const std::string& second) {
  // The second object is pasted in as raw text. "Good" comes first and carries a Probe, which
  // writes to the journal when it is created, so a loader that built objects before checking the
  // whole file would leave a trace.
  return R"({"objects": [{"name": "Good", "components": [{"type": "Probe"}]}, )" + second + "]}";
}
// Takes the inside of the component without its braces, and needs at least one field because a
// comma is already written before it: "whole": 1.5 becomes {"type": "Kinds", "whole": 1.5}.
std::string kinds_on_ball(const std::string& fields) {
  return scene_with(R"({"name": "Ball", "components": [{"type": "Kinds", )" + fields + "}]}");
}

const Broken kBroken[] = {
    {"unknown_field", kinds_on_ball(R"("wholee": 1)"), {"\"Ball\"", "\"Kinds\"", "unknown field \"wholee\""}},
    {"wrong_type",
     kinds_on_ball(R"("whole": "three")"),
     {"\"Ball\"", "\"Kinds\"", "\"whole\"", "expected an integer"}},
    {"float_for_integer",
     kinds_on_ball(R"("whole": 1.5)"),
     {"\"Ball\"", "\"Kinds\"", "\"whole\"", "expected an integer"}},
    {"unknown_enumerator",
     kinds_on_ball(R"("mood": "Angry")"),
     {"\"Ball\"", "\"Kinds\"", "\"mood\"", "unknown enumerator \"Angry\"", "Calm, Eager, Sleepy"}},
    {"missing_object",
     kinds_on_ball(R"("target": "Nowhere/Else")"),
     {"\"Ball\"", "\"Kinds\"", "\"target\"", "no object named \"Nowhere/Else\""}},
    {"component_of_missing_type",
     kinds_on_ball(R"("peer": "Ball")"),
     {"\"Ball\"", "\"Kinds\"", "\"peer\"", "no component of the type"}},
    {"unknown_component_type",
     scene_with(R"({"name": "Ball", "components": [{"type": "Kindz"}]})"),
     {"\"Ball\"", "unknown component type \"Kindz\""}},
    {"unknown_asset",
     kinds_on_ball(R"("texture": "no_such_texture")"),
     {"\"Ball\"", "\"Kinds\"", "\"texture\"", "no texture named \"no_such_texture\""}},
    {"asset_name_with_a_folder",
     kinds_on_ball(R"("prefab": "../scenes/First")"),
     {"\"Ball\"", "\"Kinds\"", "\"prefab\"", "no template named"}},
    {"integer_too_big",
     kinds_on_ball(R"("whole": 3000000000)"),
     {"\"Ball\"", "\"Kinds\"", "\"whole\"", "out of range"}},
    {"integer_too_small",
     kinds_on_ball(R"("whole": -3000000000)"),
     {"\"Ball\"", "\"Kinds\"", "\"whole\"", "out of range"}},
    {"bad_vector_element",
     kinds_on_ball(R"("numbers": [1, "two"])"),
     {"\"Kinds\"", "\"numbers\"", "element 1"}},
    {"short_vec3", kinds_on_ball(R"("offset": [1, 2])"), {"\"Kinds\"", "\"offset\"", "array of 3"}},
    {"rejected_by_the_component",
     kinds_on_ball(R"("real": -1)"),
     {"\"Ball\"", "\"Kinds\"", "real must not be negative"}},
    {"nested_object",
     scene_with(R"({"name": "Rack", "children": [{"name": "Pin3", "components":
         [{"type": "Kinds", "flag": 1}]}]})"),
     {"object \"Rack/Pin3\"", "\"Kinds\"", "\"flag\"", "true or false"}},
    {"unknown_object_key",
     scene_with(R"({"name": "Ball", "colour": [1, 1, 1]})"),
     {"\"Ball\"",
      "unknown key \"colour\" (one of name, tag, active, position, rotation, scale, components, children)"}},
    {"object_without_name", scene_with(R"({"tag": "Pin"})"), {"non-empty \"name\""}},
    {"unknown_scene_key",
     R"({"objects": [], "setings": {}})",
     {"unknown key \"setings\" (one of settings, templates, objects)"}},
    {"bad_json",
     "{\n  \"objects\": [\n    {\"name\": \"Ball\",, }\n  ]\n}\n",
     {"not valid JSON", "line 3, column 21"}},
    {"truncated_json", "{\"objects\": [", {"not valid JSON", "line 1, column 14"}},
    {"number_too_large_for_a_double",
     kinds_on_ball(R"("real": 1.5e400)"),
     {"not valid JSON", "number overflow", "1.5e400"}},
    {"number_too_large_for_a_float",
     kinds_on_ball(R"("real": 1e39)"),
     {"\"Ball\"", "\"Kinds\"", "\"real\"", "out of range"}},
    {"vector_too_large_for_a_float",
     kinds_on_ball(R"("offset": [1, -1e39, 0])"),
     {"\"Ball\"", "\"Kinds\"", "\"offset\"", "out of range"}},
    {"not_an_object", "[1, 2]", {"expected an object, found array [1,2]"}},
    {"objects_that_are_not_objects", R"({"objects": [5]})", {"must be a JSON object, found 5"}},
    {"settings_not_an_object", R"({"settings": [1], "objects": []})", {"\"settings\" must be an object"}},
    {"a_long_wrong_value_is_cut_short",
     kinds_on_ball(R"("whole": ")" + std::string(5000, 'x') + "\""),
     {"\"whole\"", "expected an integer", "xxx..."}},
};

class BrokenFileTest : public ::testing::TestWithParam<Broken> {};

// Runs once for each row of the table, with its own directory and harness, so neither an error nor
// a journal line can come from another row.
TEST_P(BrokenFileTest, NamesWhereAndWhatAndBuildsNothing) {
  const Broken& c = GetParam();
  TempDir dir;
  const auto file = dir.write(std::string(c.name) + ".json", c.text);
  Harness h;
  EXPECT_FALSE(h.load(file.string()));
  EXPECT_EQ(h.engine.scene(), nullptr);
  const std::string& error = h.loader.last_error();
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  // Each mention is looked for on its own as a plain substring, so the order of the parts and the
  // words between them may change without breaking the test.
  for (const auto& m : c.mentions)
    EXPECT_NE(error.find(m), std::string::npos) << "no " << m << " in: " << error;
  EXPECT_EQ(h.journal.take(), std::vector<std::string>{});  // not even the good object was created
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenFileTest, ::testing::ValuesIn(kBroken),
                         [](const ::testing::TestParamInfo<Broken>& p) { return std::string(p.param.name); });

// No file is involved here, so the whole message is compared. The first request goes by name; the
// second leaves the name empty and asks for index 7, past the two scenes of the build list. Each
// message is read before the next load can replace it.
TEST(BrokenFileTest, AMissingSceneIsNamed) {
  Harness h;
  EXPECT_FALSE(h.load("NoSuchScene"));
  EXPECT_EQ(h.loader.last_error(), "no scene named \"NoSuchScene\"");
  EXPECT_FALSE(h.engine.load_scene_now(SceneRequest{{}, 7}));
  EXPECT_EQ(h.loader.last_error(), "no scene with build index 7");
}

}  // namespace
}  // namespace pf::test
