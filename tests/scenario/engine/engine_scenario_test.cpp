// The engine's behaviours seen the way the game's checks see them: a fixture scene run headless by a
// script, read back through the state dump.
#include <gtest/gtest.h>

#include <string>

#include "harness.hpp"
#include "script_run.hpp"

namespace pf::test {
namespace {

using nlohmann::json;

// The dump entry of the object at `path`, or null.
const json* object_at(const json& dump, const std::string& path) {
  // The result points into `dump`, so it is good only while that dump lives. The test below asks
  // it of named dumps; `field` returns a copy and so can take a temporary.
  for (const auto& o : dump["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}

// A field of the index-th component of an object in a dump.
json field(const json& dump, const std::string& path, size_t index, const std::string& name) {
  const json* o = object_at(dump, path);
  // An absent object, index or field gives the text "(missing)" instead of throwing, so a check
  // against a number or null fails with a readable value.
  if (!o || index >= (*o)["components"].size()) return "(missing)";
  return (*o)["components"][index]["fields"].value(name, json("(missing)"));
}

// `data` comes before `run` because `run` is built from its path; destruction goes the other way,
// so the run ends while its folder object still exists.
class EngineScenario : public ::testing::Test {
 protected:
  TempDir data;
  ScriptRun run{data.path()};
};

constexpr const char* kScript =
    R"(# Messages: two components reached; an absent object or operation skipped, the script goes on.
message Pair ping
message Nobody ping
message Pair no_such_operation
message Pair ping
frames 1
dump messages.json
# A timed sequence: its first step at once, held while the time scale is 0, then resumed.
message Solo timed
frames 30
dump started.json
message Solo freeze
wait 5
dump held.json
message Solo unfreeze
wait 0.6
dump resumed.json
# A template instance made and destroyed in one frame is gone at the end of it.
message Spawner arm_spawn
frames 1
dump spawned.json
# Class-wide values stay across a scene load.
message Solo bump
message Solo bump
set class set_socre.play_status Double_player
load Second
frames 1
dump loaded.json
quit
frames 100
dump never.json
)";

TEST_F(EngineScenario, TheDumpShowsMessagesSequencesInstancesAndClassValues) {
  ASSERT_EQ(run.run(kScript, "First"), kExitOk) << run.errors;

  const json messages = run.dump("messages.json");
  EXPECT_EQ(messages["scene"], "First");
  EXPECT_EQ(messages["build_index"], 0);
  // One ping is sent before the two messages that reach nothing and one after, so 2 also proves
  // that the script went on past them.
  EXPECT_EQ(field(messages, "Pair", 0, "pings"), 2);
  EXPECT_EQ(field(messages, "Pair", 1, "pings"), 2);
  EXPECT_EQ(field(messages, "Solo", 0, "pings"), 0);

  // The second step falls due after the first 30 frames but within the 0.6 s that follow the
  // unfreeze, so `steps` reads 1, 1, 2. Had the frozen wait of 5 s counted, the held dump would
  // already read 2.
  EXPECT_EQ(field(run.dump("started.json"), "Solo", 0, "steps"), 1);
  const json held = run.dump("held.json");
  EXPECT_EQ(held["time_scale"], 0);
  EXPECT_EQ(field(held, "Solo", 0, "steps"), 1);
  const json resumed = run.dump("resumed.json");
  EXPECT_EQ(resumed["time_scale"], 1);
  EXPECT_EQ(field(resumed, "Solo", 0, "steps"), 2);
  EXPECT_GT(resumed["time"].get<double>(), 1.0);
  EXPECT_LT(resumed["time"].get<double>(), 1.2);  // the five frozen seconds did not count

  const json spawned = run.dump("spawned.json");
  EXPECT_EQ(field(spawned, "Spawner", 0, "made"), 1);
  EXPECT_EQ(field(spawned, "Spawner", 0, "alive_in_frame"), true);
  // Null means the field is there and its reference is gone, since an absent field would read
  // "(missing)".
  EXPECT_EQ(field(spawned, "Spawner", 0, "made_ref"), nullptr);
  EXPECT_EQ(object_at(spawned, "Token"), nullptr);

  const json loaded = run.dump("loaded.json");
  EXPECT_EQ(loaded["scene"], "Second");
  EXPECT_EQ(loaded["build_index"], 1);
  // The starting scene First is not listed, only the one the script loaded.
  EXPECT_EQ(loaded["loads"], json::array({"Second"}));
  EXPECT_EQ(loaded["class_values"]["Probe.counter"], 2);
  EXPECT_EQ(loaded["class_values"]["set_socre.play_status"], "Double_player");
  EXPECT_NE(object_at(loaded, "Other"), nullptr);
  EXPECT_EQ(object_at(loaded, "Solo"), nullptr);

  EXPECT_FALSE(std::filesystem::exists(run.folder() / "never.json"));  // quit ends the script
}

TEST_F(EngineScenario, StoredSettingsAreReadBackAfterARestart) {
  ASSERT_EQ(
      run.run("set int bestscore 187\nset text score \"Ann 120|Bob 90\"\nset int sound 0\nset int sound 1\n",
              "First"),
      kExitOk)
      << run.errors;
  run.runtime.reset();  // the first run ends and lets go of the database
  ScriptRun again{data.path()};
  ASSERT_EQ(again.run("dump s.json\n", "Second"), kExitOk) << again.errors;
  const json settings = again.dump("s.json")["settings"];
  // The whole object is compared, so a stray key would fail too; `sound` was set to 0 and then 1,
  // and the later value stands.
  EXPECT_EQ(settings, json::parse(R"({"bestscore": 187, "score": "Ann 120|Bob 90", "sound": 1})"));
}

}  // namespace
}  // namespace pf::test
