// Nesting limits: a data file nested deeper than the JSON limit, or objects nested deeper than the
// object limit, is refused with a clear message, never by overflowing the stack (30,000 levels
// under AddressSanitizer, whose frames are large).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/data_file.hpp"
#include "engine/data/object_builder.hpp"
#include "harness.hpp"
#include "temp_dir.hpp"

namespace pf::test {
namespace {

// `levels` arrays, one in the other.
std::string arrays(int levels) {
  return std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']');
}

// Objects `levels` deep, each the only child of the one before, as a scene file.
std::string objects(int levels) {
  std::string s = R"({"objects": [)";
  for (int i = 0; i < levels; ++i) s += R"({"name": "o)" + std::to_string(i + 1) + R"(", "children": [)";
  for (int i = 0; i < levels; ++i) s += "]}";
  return s + "]}";
}

TEST(NestingTest, JsonDeeperThanTheLimitIsRefused) {
  const struct {
    const char* name;
    std::string text;
    bool accepted;
  } table[] = {
      {"arrays at the limit", arrays(kMaxJsonDepth), true},
      {"arrays one past it", arrays(kMaxJsonDepth + 1), false},
      {"arrays 30,000 deep", arrays(30000), false},
      {"objects 30,000 deep",
       [] {
         std::string s;
         for (int i = 0; i < 30000; ++i) s += R"({"a": )";
         return s + "1" + std::string(30000, '}');
       }(),
       false},
      {"unclosed arrays 30,000 deep", std::string(30000, '['), false},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.name);
    if (c.accepted) {
      EXPECT_NO_THROW(parse_json_text(c.text, "deep.json"));
      continue;
    }
    try {
      parse_json_text(c.text, "deep.json");
      ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(std::string(e.what()), "deep.json: not valid JSON: arrays and objects nested deeper than " +
                                           std::to_string(kMaxJsonDepth) + " levels");
    }
  }
}

TEST(NestingTest, ASceneNested30000LevelsDeepIsRefused) {
  TempDir dir;
  const auto file = dir.write("deep.json", objects(30000));
  Harness h;
  EXPECT_FALSE(h.load(file.string()));
  EXPECT_EQ(h.loader.last_error(), file.string() +
                                       ": not valid JSON: arrays and objects nested deeper than " +
                                       std::to_string(kMaxJsonDepth) + " levels");
}

TEST(NestingTest, ObjectsDeeperThanTheLimitAreRefused) {
  TempDir dir;
  Harness h;
  ASSERT_TRUE(h.load(dir.write("at_limit.json", objects(kMaxObjectDepth)).string())) << h.loader.last_error();
  EXPECT_NE(h.scene().find_any("o" + std::to_string(kMaxObjectDepth)), nullptr);
  const auto file = dir.write("past_limit.json", objects(kMaxObjectDepth + 1));
  EXPECT_FALSE(h.load(file.string()));
  const std::string& error = h.loader.last_error();
  EXPECT_TRUE(error.starts_with(file.string() + ": object \"o1/o2/")) << error;
  EXPECT_NE(error.find("objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels"),
            std::string::npos)
      << error;
}

// Templates that use templates can nest deeper than any one of them: the copies are counted too.
TEST(NestingTest, TemplatesMakingObjectsDeeperThanTheLimitAreRefused) {
  std::string templates = R"({"t0": {"name": "leaf"})";
  const int per = 10;  // levels each template adds
  const int kinds = kMaxObjectDepth / per + 1;
  for (int t = 1; t <= kinds; ++t) {
    std::string body;
    for (int i = 0; i < per; ++i) body += R"({"name": "n)" + std::to_string(i) + R"(", "children": [)";
    body += R"({"template": "t)" + std::to_string(t - 1) + R"(", "count": 1})";
    for (int i = 0; i < per; ++i) body += "]}";
    templates += R"(, "t)" + std::to_string(t) + R"(": )" + body;
  }
  templates += "}";
  TempDir dir;
  const auto file =
      dir.write("deep_templates.json", R"({"templates": )" + templates + R"(, "objects": [{"template": "t)" +
                                           std::to_string(kinds) + R"(", "count": 1}]})");
  Harness h;
  EXPECT_FALSE(h.load(file.string()));
  EXPECT_NE(
      h.loader.last_error().find("objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels"),
      std::string::npos)
      << h.loader.last_error();
}

}  // namespace
}  // namespace pf::test
