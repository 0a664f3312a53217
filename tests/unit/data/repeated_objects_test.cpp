// Repeated objects: a file that makes its objects from templates builds the same scene as the file
// written out object by object, and a wrong use of a template is refused with the place named.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/field_codec.hpp"
#include "harness.hpp"
#include "temp_dir.hpp"

namespace pf::test {
namespace {

using nlohmann::json;

// Every object of the current scene as the state dump sees it: path, tag, activity, world
// placement and every field of every component.
json scene_objects(Harness& h) {
  std::vector<Object*> all;
  h.scene().collect(all);
  json out = json::array();
  // Starting from an explicit array makes an object without components compare as [] and not as
  // null; the fields below start as an explicit object for the same reason.
  for (const Object* o : all) {
    json comps = json::array();
    for (const auto& c : o->components()) {
      json fields = json::object();
      for (const auto& f : c->type().fields) fields[f.name] = f.write(*c);
      comps.push_back({{"type", c->type_name()}, {"fields", fields}});
    }
    // Position and rotation are those in the world, so a copy placed by a step and an object
    // placed by hand compare equal when they end up in the same place, parents included.
    out.push_back({{"path", o->path()},
                   {"tag", o->tag()},
                   {"active_self", o->active_self()},
                   {"position", FieldCodec<Vec3>::write(o->position())},
                   {"rotation", FieldCodec<Vec3>::write(o->euler_angles())},
                   {"components", comps}});
  }
  return out;
}

TEST(RepeatedObjectsTest, TemplatesMakeTheSameSceneAsTheWrittenOutFile) {
  Harness h;
  ASSERT_TRUE(h.load((fixture_dir() / "repeated" / "written_out.json").string())) << h.loader.last_error();
  // The values are copied into JSON before the second load, which replaces the scene and the
  // objects they were read from.
  const json written = scene_objects(h);
  ASSERT_TRUE(h.load((fixture_dir() / "repeated" / "with_templates.json").string())) << h.loader.last_error();
  const json made = scene_objects(h);
  // Objects are compared index by index, so their order counts as well as their content. The size
  // is asserted first because the loop reads both lists with one index.
  ASSERT_EQ(made.size(), written.size());
  for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i], written[i]) << "object " << i;
  // The written-out file is what it claims to be: order and numbering as a reader expects.
  EXPECT_EQ(written[3]["path"], "Row/mark_1");
  EXPECT_EQ(written[15]["path"], "shelf_1/mark_2");
}

// Both strings are complete JSON values that the test pastes into one file. The name becomes the
// end of the test's name, so it must be unique and hold only letters, digits and underscores.
struct BadUse {
  const char* name;
  std::string objects;                // the file's "objects"
  std::string templates;              // the file's "templates"
  std::vector<std::string> mentions;  // besides the file's path
};

void PrintTo(const BadUse& b, std::ostream* out) {
  *out << b.name;
}

// {n} is filled with the copy's number, counted from 1, while {label} must come from an "each"
// entry. With [{"label": "a"}] the result is one object, "cell_1", whose text is "a". A plain
// "count" gives no label, which is the fault of the value_missing row.
const char* const kCell =
    R"({"cell": {"name": "cell_{n}", "components": [{"type": "Kinds", "text": "{label}"}]}})";

// A placeholder that is the whole text takes the value with its type: label 7 in the second entry
// reaches the "text" field as a number, and the error names "cell_2". Inside a longer text such as
// "cell_{label}" only a text or a number fits, so an array is refused. The two rows with an empty
// "objects" list show that templates are checked even when nothing uses them. In uses_itself the
// circle is a -> b -> a, found through the children of both.
const BadUse kBadUses[] = {
    {"no_such_template",
     R"([{"template": "cel", "count": 2}])",
     kCell,
     {"template \"cel\"", "no such template"}},
    {"neither_count_nor_each", R"([{"template": "cell"}])", kCell, {"either \"count\" or \"each\""}},
    {"both_count_and_each",
     R"([{"template": "cell", "count": 1, "each": [{"label": "a"}]}])",
     kCell,
     {"either \"count\" or \"each\""}},
    {"count_not_whole", R"([{"template": "cell", "count": 2.5}])", kCell, {"\"count\"", "2.5"}},
    {"count_zero", R"([{"template": "cell", "count": 0}])", kCell, {"\"count\"", "from 1 to 1000"}},
    {"count_huge", R"([{"template": "cell", "count": 1000000}])", kCell, {"\"count\"", "from 1 to 1000"}},
    {"value_missing",
     R"([{"template": "cell", "count": 2}])",
     kCell,
     {"template \"cell\"", "copy 1", "no value for {label}"}},
    {"value_never_used",
     R"([{"template": "cell", "each": [{"label": "a", "lable": "b"}]}])",
     kCell,
     {"gives \"lable\"", "never uses"}},
    {"each_entry_not_an_object",
     R"([{"template": "cell", "each": ["a"]}])",
     kCell,
     {"entry 1", "object of values"}},
    {"number_is_reserved",
     R"([{"template": "cell", "each": [{"n": 3}]}])",
     kCell,
     {"{n} is the copy's number"}},
    {"array_inside_a_text",
     R"([{"template": "cell", "each": [{"label": [1, 2]}]}])",
     R"({"cell": {"name": "cell_{label}"}})",
     {"{label}", "a text or a number"}},
    {"bad_step", R"([{"template": "cell", "count": 2, "step": [1, 2]}])", kCell, {"\"step\"", "[x, y, z]"}},
    {"unknown_key_in_a_use",
     R"([{"template": "cell", "count": 2, "cuont": 3}])",
     kCell,
     {"unknown key \"cuont\" (one of template, count, each, step)"}},
    {"uses_itself",
     R"([{"template": "a", "count": 1}])",
     R"({"a": {"name": "x", "children": [{"template": "b", "count": 1}]},
         "b": {"name": "y", "children": [{"template": "a", "count": 1}]}})",
     {"uses itself", "a -> b -> a"}},
    {"a_use_in_the_children_names_its_parent",
     R"([{"name": "Rack", "children": [{"template": "pin", "count": 1}]}])",
     kCell,
     {"under \"Rack\"", "template \"pin\""}},
    {"templates_not_an_object", R"([])", R"([1])", {"\"templates\" must be an object"}},
    {"a_template_that_is_not_objects", R"([])", R"({"cell": 5})", {"template \"cell\"", "list of objects"}},
    {"an_error_in_a_copy_names_the_copy",
     R"([{"template": "cell", "each": [{"label": "a"}, {"label": 7}]}])",
     kCell,
     {"object \"cell_2\"", "\"Kinds\"", "\"text\"", "expected a text"}},
};

class BadUseTest : public ::testing::TestWithParam<BadUse> {};

TEST_P(BadUseTest, IsRefusedWithThePlaceNamedAndNothingBuilt) {
  const BadUse& c = GetParam();
  TempDir dir;
  // The objects are written before the templates, so a use must resolve although its template
  // comes later in the file.
  const auto file =
      dir.write("bad.json", R"({"objects": )" + c.objects + R"(, "templates": )" + c.templates + "}");
  Harness h;
  EXPECT_FALSE(h.load(file.string()));
  const std::string& error = h.loader.last_error();
  // Stricter than finding the path somewhere: the message has to begin with the file's path and a
  // colon.
  EXPECT_TRUE(error.starts_with(file.string() + ": ")) << error;
  for (const auto& m : c.mentions)
    EXPECT_NE(error.find(m), std::string::npos) << "no " << m << " in: " << error;
  EXPECT_EQ(h.journal.take(), std::vector<std::string>{});
}

// The row's name replaces the default numeric suffix, so a single case can be picked out with a
// test filter.
INSTANTIATE_TEST_SUITE_P(Files, BadUseTest, ::testing::ValuesIn(kBadUses),
                         [](const ::testing::TestParamInfo<BadUse>& p) { return std::string(p.param.name); });

// A template file (an instance made at run time) may use templates as well.
TEST(RepeatedObjectsTest, ATemplateFileMakesItsRepeatedChildren) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "templates");
  // The file's name is what instantiate is given, while "pin" is a template known from the file's
  // own "templates" key. The step moves each copy 2 further along x than the one before, starting
  // at the template's own position: 0, 2 and 4.
  dir.write("templates/Rack.json", R"({
    "templates": {"pin": {"name": "Pin{n}", "position": [0, 0, 0], "components": [{"type": "Probe"}]}},
    "objects": [{"name": "Rack", "children": [{"template": "pin", "count": 3, "step": [2, 0, 0]}]}]})");
  // Two asset folders are given: the temporary one holds Rack, and the fixtures supply the scene
  // "First" that the instance is made in.
  Harness h({dir.path(), fixture_assets()});
  ASSERT_TRUE(h.load("First"));
  Object* rack = h.engine.instantiate("Rack", Vec3(10, 0, 0), Quat(1, 0, 0, 0));
  ASSERT_NE(rack, nullptr) << h.templates.last_error();
  ASSERT_EQ(rack->children().size(), 3u);
  EXPECT_EQ(rack->children()[2]->name(), "Pin3");
  // The third pin stands at 4 within the rack and the rack is put at 10, which makes 14 in the
  // world.
  EXPECT_EQ(rack->children()[2]->position(), Vec3(14, 0, 0));
}

}  // namespace
}  // namespace pf::test
