// Material files: what a good file gives, what a bad one says, and how the library reports a
// broken or missing file while drawing goes on with the plain material.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "temp_dir.hpp"
#include "engine/core/data_error.hpp"
#include "engine/data/asset_catalog.hpp"
#include "engine/render/material.hpp"
#include "engine/render/material_library.hpp"

namespace pf {
namespace {

using nlohmann::json;

TEST(MaterialFile, EmptyFileGivesThePlainMaterial) {
  const Material m = parse_material(json::object());
  EXPECT_EQ(m.color, Vec4(1));
  EXPECT_TRUE(m.texture.empty());
  EXPECT_EQ(m.tiling, Vec2(1));
  EXPECT_FALSE(m.transparent);
}

// The checks compare floats exactly, which holds because a JSON number such as 0.2 narrows to the
// same float as the literal 0.2f.
TEST(MaterialFile, EveryKeyIsRead) {
  const Material m = parse_material(json::parse(R"({"color": [0.2, 0.4, 0.6, 0.5], "texture": "lane_0",
      "shininess": 64, "specular": 0.25, "tiling": [2, 8], "emission": [0.1, 0, 0], "transparent": true})"));
  EXPECT_EQ(m.color, Vec4(0.2f, 0.4f, 0.6f, 0.5f));
  EXPECT_EQ(m.texture.name, "lane_0");
  EXPECT_EQ(m.shininess, 64);
  EXPECT_EQ(m.specular, 0.25f);
  EXPECT_EQ(m.tiling, Vec2(2, 8));
  EXPECT_EQ(m.emission, Vec3(0.1f, 0, 0));
  EXPECT_TRUE(m.transparent);
}

// Three numbers are enough for a colour and the fourth is filled in as 1. Five are refused, as the
// table of bad files shows.
TEST(MaterialFile, ColourWithoutAlphaIsOpaque) {
  EXPECT_EQ(parse_material(json::parse(R"({"color": [0.5, 0.5, 0.5]})")).color, Vec4(0.5f, 0.5f, 0.5f, 1));
}

TEST(MaterialFile, SettingTheMainTextureKeepsTheRest) {
  Material m =
      parse_material(json::parse(R"({"color": [0.2, 0.4, 0.6, 1], "texture": "a", "shininess": 10})"));
  m.set_main_texture(TextureRef{"b"});
  EXPECT_EQ(m.texture.name, "b");
  EXPECT_EQ(m.color, Vec4(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(m.shininess, 10);
}

TEST(MaterialFile, BadFilesSayWhatIsWrong) {
  struct Case {
    const char* text;
    const char* says;
  };
  // Each text is valid JSON with a single fault, so the message can only be about that fault. The
  // first two rows pin nearly the whole wording; the others ask only for the quoted key, or for
  // the key and the start of its range message. Zero is outside the range for shininess, and 2 is
  // too much for specular.
  const Case cases[] = {
      {R"([1, 2])", "expected an object, found array [1,2]"},
      {R"({"colour": [1, 1, 1, 1]})",
       "unknown key \"colour\" (one of color, texture, shininess, specular, tiling, emission, transparent)"},
      {R"({"color": "red"})", "\"color\""},
      {R"({"color": [1, 1, 1, 1, 1]})", "\"color\""},
      {R"({"color": [1.5, 1, 1, 1]})", "\"color\" must be between"},
      {R"({"texture": 3})", "\"texture\""},
      {R"({"shininess": "high"})", "\"shininess\""},
      {R"({"shininess": 0})", "\"shininess\" must be between"},
      {R"({"specular": 2})", "\"specular\" must be between"},
      {R"({"tiling": [0, 1]})", "\"tiling\""},
      {R"({"tiling": [1]})", "\"tiling\""},
      {R"({"emission": [-1, 0, 0]})", "\"emission\""},
      {R"({"transparent": 1})", "\"transparent\""},
  };
  for (const Case& c : cases) {
    try {
      // Only DataError is caught below. A text that is not valid JSON would throw the parser's own
      // exception from json::parse and end the test instead of checking a message.
      parse_material(json::parse(c.text));
      ADD_FAILURE() << c.text << " was accepted";
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.text << ": " << e.what();
    }
  }
}

// The members are built in the order they are declared: the folder first, then the catalog over
// its path, then the library over the catalog. Reordering them would hand a constructor something
// not yet built.
class MaterialLibraryTest : public ::testing::Test {
 protected:
  void write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(folder_.path() / "materials");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and the library can read it at once. Opening it truncates, so writing a name again replaces
    // the old text.
    std::ofstream(folder_.path() / "materials" / (name + ".json")) << text;
  }
  pf::test::TempDir folder_;
  AssetCatalog catalog_{{folder_.path()}};
  MaterialLibrary library_{catalog_};
};

TEST_F(MaterialLibraryTest, ReadsAFileOnceAndKeepsIt) {
  write("red", R"({"color": [1, 0, 0, 1]})");
  const Material& first = library_.get("red");
  EXPECT_EQ(first.color, Vec4(1, 0, 0, 1));
  // A later change of the file is not seen: materials are read once per run.
  write("red", R"({"color": [0, 1, 0, 1]})");
  // Comparing addresses shows that the second call returns the very same object, still red
  // although the file now says green. It also means a reference from get() stays good across later
  // calls for that name.
  EXPECT_EQ(&library_.get("red"), &first);
  EXPECT_EQ(library_.problem("red"), "");
}

TEST_F(MaterialLibraryTest, BrokenFileNamesItsPlaceAndDrawsPlain) {
  const struct {
    const char* text;
    const char* says;
  } table[] = {
      {"{\"color\": [1, 0, 0, 1],\n \"shininess\": }", "not valid JSON: parse error at line 2, column 15"},
      {"{\"color\": [1, 0, 0, 1],\n \"shininess\": 1.5e400}",
       "not valid JSON: number overflow parsing '1.5e400'"},
      {"{\"color\": [1, 0, 0, 1],\n \"shininess\": 1e39}", "\"shininess\": number out of range: 1e+39"},
      {"{\"color\": [1, 0, 0, 1],\n \"shininess\": {\"a\": [[[[[[]]]]]]}}",
       "\"shininess\": expected a number"},
  };
  int n = 0;
  for (const auto& c : table) {
    SCOPED_TRACE(c.text);
    // Each row needs its own name, broken1 to broken4, because the library keeps its result per
    // name and would answer for the first file again.
    const std::string name = "broken" + std::to_string(++n);
    write(name, c.text);
    // problem() is asked before get(), so it must read the file by itself and not rely on an
    // earlier get().
    const std::string problem = library_.problem(name);
    EXPECT_TRUE(problem.starts_with((folder_.path() / "materials" / (name + ".json")).string() + ": "))
        << problem;
    EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
    // The colour in these files is a valid red, yet none of it may survive: one bad key gives up
    // the whole file for the fallback.
    EXPECT_EQ(library_.get(name).color, MaterialLibrary::fallback().color);
  }
}

TEST_F(MaterialLibraryTest, BadValueNamesTheFileAndTheKey) {
  write("shiny", R"({"shininess": -4})");
  const std::string problem = library_.problem("shiny");
  EXPECT_NE(problem.find("shiny.json"), std::string::npos) << problem;
  EXPECT_NE(problem.find("\"shininess\""), std::string::npos) << problem;
}

TEST_F(MaterialLibraryTest, MissingFileIsAProblemAndEmptyNameIsNot) {
  // A missing file is reported through problem(), while get() still returns a white material to
  // draw with.
  EXPECT_NE(library_.problem("absent").find("no material named \"absent\""), std::string::npos);
  EXPECT_EQ(library_.get("absent").color, Vec4(1));
  EXPECT_EQ(library_.problem(""), "");
}

}  // namespace
}  // namespace pf
