// Script commands carried out by the runtime: class-wide values set by name, screen points aimed
// through the main camera, and run-time errors that stop the run naming their line.
#include "script_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/module.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"
#include "harness.hpp"
#include "state/class_values.hpp"

namespace pf::test {
namespace {

class ScriptRunTest : public ::testing::Test {
 protected:
  TempDir data;
  ScriptRun run{data.path()};
};

TEST_F(ScriptRunTest, SetClassSetsAnEnumeratorByName) {
  ASSERT_EQ(
      run.run("set class set_socre.play_status Double_player\nset class Probe.counter 41\ndump d.json\n",
              "First"),
      kExitOk)
      << run.errors;
  EXPECT_EQ(state::set_socre::play_status.get(), state::Status::Double_player);
  const auto dump = run.dump("d.json");
  EXPECT_EQ(dump["class_values"]["set_socre.play_status"], "Double_player");
  EXPECT_EQ(dump["class_values"]["Probe.counter"], 41);
}

TEST_F(ScriptRunTest, SetClassRefusesAValueThatDoesNotFit) {
  struct Case {
    const char* line;
    const char* says;
  };
  const Case table[] = {
      {"set class set_socre.play_status Triple_player", "unknown enumerator \"Triple_player\""},
      {"set class Probe.counter many", "expected an integer"},
      {"set class Probe.counter \"\xff odd\"", "expected an integer"},  // not UTF-8: still a clear error
      {"set class Nobody.value 1", "no class-wide value named \"Nobody.value\""},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.line);
    TempDir dir;
    ScriptRun r{dir.path()};
    EXPECT_EQ(r.run(std::string("frames 1\n") + c.line + "\ndump never.json\n", "First"), kExitScript);
    EXPECT_NE(r.errors.find("line 2: "), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find(c.says), std::string::npos) << r.errors;
    EXPECT_FALSE(std::filesystem::exists(r.folder() / "never.json"));  // nothing after the bad line runs
    EXPECT_EQ(state::set_socre::play_status.get(), state::Status::Single_player);
  }
}

// The screen centre of the object named "Button", as a module with screen images would give it.
class ButtonPoints : public Module {
 public:
  std::optional<Vec2> screen_point_of(const Object& o) const override {
    if (o.name() == "Button") return Vec2(50, 60);
    return std::nullopt;
  }
};

// Where a point seen by the fixture's main camera (at the origin, looking along +z, 60 degrees of
// vertical view) lands on the 720x1280 screen.
Vec2 seen(Vec3 p) {
  const float t = std::tan(glm::radians(30.0f));
  const float aspect = 720.0f / 1280.0f;
  return {360.0f * (1 + p.x / (p.z * t * aspect)), 640.0f * (1 - p.y / (p.z * t))};
}

TEST_F(ScriptRunTest, PointsResolveThroughTheMainCamera) {
  struct Case {
    const char* point;
    Vec2 at;
  };
  const Case table[] = {
      {"@Target", seen(Vec3(1, 2, 10))},  // an object's world position
      {"@1,2,10", seen(Vec3(1, 2, 10))},  // a world position
      {"@0,0,5", Vec2(360, 640)},         // straight ahead: the centre
      {"@-3,-1.5,20", seen(Vec3(-3, -1.5f, 20))},
      {"@Button", Vec2(50, 60)},  // a module's screen point comes first
      {"123 456", Vec2(123, 456)},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.point);
    TempDir dir;
    ScriptRun r{dir.path()};
    const auto status = r.run(std::string("pointer move ") + c.point + "\nframes 1\n",
                              (fixture_dir() / "points.json").string(),
                              [](Runtime& rt) { rt.engine().add_module(std::make_unique<ButtonPoints>()); });
    ASSERT_EQ(status, kExitOk) << r.errors;
    const Vec2 p = r.runtime->input().pointer_position();
    EXPECT_NEAR(p.x, c.at.x, 0.01f);
    EXPECT_NEAR(p.y, c.at.y, 0.01f);
  }
}

TEST_F(ScriptRunTest, APointThatCannotBeSeenStopsTheRunNamingTheLine) {
  struct Case {
    const char* point;
    const char* says;
  };
  const Case table[] = {
      {"@Behind", "behind the camera"},
      {"@0,0,-1", "behind the camera"},
      {"@Nobody", "no object named \"Nobody\""},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.point);
    TempDir dir;
    ScriptRun r{dir.path()};
    EXPECT_EQ(r.run(std::string("frames 1\n\ntouch begin 1 ") + c.point + "\n",
                    (fixture_dir() / "points.json").string()),
              kExitScript);
    EXPECT_NE(r.errors.find("line 3: "), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find(c.says), std::string::npos) << r.errors;
  }
}

TEST_F(ScriptRunTest, CommandsFeedInputAndMoveObjects) {
  ASSERT_EQ(run.run("key down back\ntext \"Ann ü\"\ntouch begin 4 10 20\nmove Target 7 8 9\nframes 1\n"
                    "dump d.json\nwait 0.5\ndump e.json\n",
                    (fixture_dir() / "points.json").string()),
            kExitOk)
      << run.errors;
  const auto d = run.dump("d.json");
  EXPECT_EQ(d["frame"], 1);
  bool moved = false;
  for (const auto& o : d["objects"])
    moved = moved || (o["name"] == "Target" && o["position"] == Json::parse("[7, 8, 9]"));
  EXPECT_TRUE(moved) << d["objects"].dump();
  EXPECT_EQ(run.dump("e.json")["frame"], 31);  // half a second of sixtieths
  Input& in = run.runtime->input();
  EXPECT_TRUE(in.key_held(kBackKey));
  ASSERT_EQ(in.touch_count(), 1);
  EXPECT_EQ(in.touches()[0].id, 4);
}

TEST_F(ScriptRunTest, OddTextInSettingsDoesNotBreakTheDump) {
  ASSERT_EQ(run.run("set text name \"\xff\xfe bad\"\nset int sound 1\ndump d.json\n", "First"), kExitOk)
      << run.errors;
  const auto d = run.dump("d.json");
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["settings"]["sound"], 1);
  EXPECT_TRUE(d["settings"]["name"].get<std::string>().ends_with(" bad"));
}

TEST_F(ScriptRunTest, AnUnknownKeyNameStopsTheRun) {
  EXPECT_EQ(run.run("frames 1\nkey down no_such_key\n", "First"), kExitScript);
  EXPECT_NE(run.errors.find("line 2: unknown key \"no_such_key\""), std::string::npos) << run.errors;
}

// A well-formed line that cannot be carried out is a script error (status 2) naming it, never a
// run that ends 0 as if it had happened.
TEST_F(ScriptRunTest, ALineThatCannotBeCarriedOutStopsTheRunNamingIt) {
  struct Case {
    const char* line;
    float frame_dt;
    const char* says;
  };
  const Case table[] = {
      {"dump .", 0, "/. (a folder)"},
      {"dump /proc/no/such/folder/d.json", 0, "cannot write the state dump to /proc/no/such/folder/d.json"},
      {"wait 86400", 0.0001f,
       "wait 86400 is more than 10000000 frames of 0.0001 s, the most one command runs"},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.line);
    TempDir dir;
    ScriptRun r{dir.path()};
    r.options.frame_dt = c.frame_dt;
    EXPECT_EQ(r.run(std::string("frames 1\n") + c.line + "\ndump after.json\n", "First"), kExitScript);
    EXPECT_NE(r.errors.find("line 2: "), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find(c.says), std::string::npos) << r.errors;
    EXPECT_EQ(std::count(r.errors.begin(), r.errors.end(), '\n'), 1) << "one line: " << r.errors;
    EXPECT_FALSE(std::filesystem::exists(r.folder() / "after.json"));
  }
}

TEST_F(ScriptRunTest, AQuotedTextCanHoldSeveralLines) {
  ASSERT_EQ(run.run("text \"1. Ann\\t120\\n2. Bo\\t90\"\nframes 1\n", "First"), kExitOk) << run.errors;
  EXPECT_EQ(run.runtime->input().typed_text(), "1. Ann\t120\n2. Bo\t90");
}

}  // namespace
}  // namespace pf::test
