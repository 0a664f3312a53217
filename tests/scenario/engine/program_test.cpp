// The real program, run headless on fixture scenes: stored settings across restarts and a SIGKILL,
// a damaged settings file, and the exit statuses of a bad script line and a broken scene file.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "harness.hpp"
#include "program_run.hpp"
#include "temp_dir.hpp"

namespace fs = std::filesystem;

namespace pf::test {
namespace {

using nlohmann::json;

class ProgramTest : public ::testing::Test {
 protected:
  // The arguments of a headless run of `script_text` on a fixture scene, with its own data folder.
  std::vector<std::string> args(const std::string& script_text, const std::string& scene = "minimal.json") {
    const fs::path script = files.write("script" + std::to_string(++scripts_) + ".txt", script_text);
    return {"--headless",
            "--data-dir",
            data.path().string(),
            "--scene",
            (fixture_dir() / scene).string(),
            "--asset-dir",
            fixture_assets().string(),
            "--script",
            script.string()};
  }
  // Runs a script to its end.
  ProgramExit run(const std::string& script_text, const std::string& scene = "minimal.json") {
    ProgramRun p(args(script_text, scene), files.path());
    const ProgramExit e = p.wait();
    errors = p.errors();
    return e;
  }
  // The stored settings as a fresh run dumps them.
  json settings_after_restart() {
    const fs::path out = files.path() / "restart.json";
    const ProgramExit e = run("dump " + out.string() + "\n");
    EXPECT_TRUE(e.exited && e.status == 0) << errors;
    return json::parse(read_file(out), nullptr, false)["settings"];
  }
  std::vector<fs::path> damaged_copies() const {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(data.path()))
      if (entry.path().filename().string().starts_with("settings.db.damaged-")) out.push_back(entry.path());
    return out;
  }

  TempDir data;
  TempDir files;
  std::string errors;

 private:
  int scripts_ = 0;
};

// Lines of a text that hold a word.
std::vector<std::string> lines_with(const std::string& text, const std::string& word) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.find(word) != std::string::npos) out.push_back(line);
  return out;
}

TEST_F(ProgramTest, StoredSettingsAreReadBackAfterARestart) {
  const ProgramExit e = run("set int bestscore 187\nset text score \"Ann 120\"\nframes 2\nquit\n");
  ASSERT_TRUE(e.exited && e.status == 0) << errors;
  EXPECT_EQ(settings_after_restart(), json::parse(R"({"bestscore": 187, "score": "Ann 120"})"));
}

TEST_F(ProgramTest, SettingsWrittenBeforeASigkillAreIntact) {
  // Writes, a marker dump, then writes for longer than the test waits, and a long wait after them.
  const int before = 40, after = 4000;
  std::string script;
  for (int i = 0; i < before; ++i) script += "set int b" + std::to_string(i) + " " + std::to_string(i) + "\n";
  const fs::path marker = files.path() / "marker.json";
  script += "dump " + marker.string() + "\n";
  for (int i = 0; i < after; ++i)
    script += "set int a" + std::to_string(i) + " " + std::to_string(i) + "\nset text last \"a" +
              std::to_string(i) + "\"\n";
  script += "wait 86400\n";
  {
    ProgramRun p(args(script), files.path());
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!fs::exists(marker) && std::chrono::steady_clock::now() < give_up)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(fs::exists(marker)) << p.errors();
    std::this_thread::sleep_for(
        std::chrono::milliseconds(40));  // well inside the 8000 writes after the marker
    const ProgramExit e = p.kill_now();
    EXPECT_FALSE(e.exited);
    EXPECT_EQ(e.signal, SIGKILL);
  }
  const json s = settings_after_restart();
  EXPECT_TRUE(lines_with(errors, "damaged").empty()) << errors;
  EXPECT_TRUE(damaged_copies().empty());
  for (int i = 0; i < before; ++i) EXPECT_EQ(s.value("b" + std::to_string(i), -1), i) << i;
  // The writes after the marker are whole and in order: a run of a0..aN-1, and "last" names the final one.
  int written = 0;
  while (written < after && s.contains("a" + std::to_string(written))) {
    EXPECT_EQ(s["a" + std::to_string(written)], written);
    ++written;
  }
  EXPECT_LT(written, after) << "the kill came after the writes, not among them";
  for (int i = written; i < after; ++i)
    EXPECT_FALSE(s.contains("a" + std::to_string(i))) << "a" << i << " after a gap";
  if (written > 0) {
    const std::string last = s.value("last", "");
    EXPECT_TRUE(last == "a" + std::to_string(written - 1) || last == "a" + std::to_string(written - 2))
        << last;
  }
}

TEST_F(ProgramTest, ADamagedSettingsFileIsMovedAsideWithOneLineAndTheRunWorks) {
  std::mt19937 random(20261223);
  std::string junk(8192, '\0');
  for (char& c : junk) c = static_cast<char>(random());
  data.write("settings.db", junk);
  const fs::path out = files.path() / "d.json";
  const ProgramExit e = run("set int sound 1\ndump " + out.string() + "\n");
  ASSERT_TRUE(e.exited && e.status == 0) << errors;
  const auto said = lines_with(errors, "settings.db");
  ASSERT_EQ(said.size(), 1u) << errors;
  EXPECT_NE(said[0].find("damaged"), std::string::npos) << said[0];
  const auto copies = damaged_copies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_NE(said[0].find(copies[0].filename().string()), std::string::npos) << said[0];
  EXPECT_EQ(read_file(copies[0]), junk);  // nothing of the damaged file is lost
  EXPECT_EQ(json::parse(read_file(out))["settings"]["sound"], 1);
  EXPECT_EQ(settings_after_restart(), json::parse(R"({"sound": 1})"));
}

TEST_F(ProgramTest, AScriptWithABadLineExitsWithStatus2NamingTheLine) {
  struct Case {
    const char* script;
    const char* says;
  };
  const Case table[] = {
      {"frames 1\nwait 1\nbogus 1\n", "line 3: unknown command \"bogus\""},       // refused before the run
      {"frames 1\n\nmove Nobody 1 2 3\n", "line 3: no object named \"Nobody\""},  // refused when carried out
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.script);
    const ProgramExit e = run(c.script);
    EXPECT_TRUE(e.exited);
    EXPECT_EQ(e.status, 2) << errors;
    EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
  }
}

TEST_F(ProgramTest, ASceneFileWithAWrongFieldNameStopsWithStatus3) {
  const ProgramExit e = run("frames 1\n", "wrong_field.json");
  EXPECT_TRUE(e.exited);
  EXPECT_EQ(e.status, 3) << errors;
  for (const std::string& m :
       {(fixture_dir() / "wrong_field.json").string(), std::string("object \"Rig/Eye\""),
        std::string("component \"Camera\""), std::string("unknown field \"field_of_veiw\"")})
    EXPECT_NE(errors.find(m), std::string::npos) << "no " << m << " in: " << errors;
  EXPECT_EQ(lines_with(errors, "field_of_veiw").size(), 1u) << "said once, in one line: " << errors;
}

// The command line is checked whole before anything runs: status 1 and one line saying what is wrong.
TEST_F(ProgramTest, ABadCommandLineExitsWithStatus1InOneLine) {
  struct Case {
    std::vector<std::string> extra;  // after a good headless run's options
    const char* says;
  };
  const Case table[] = {
      {{"--size", "720x1280junk"}, "--size takes WxH"},
      {{"--size", "720x"}, "--size takes WxH"},
      {{"--size", " 720x1280"}, "--size takes WxH"},
      {{"--size", "15x1280"}, "each side 16 to 16384"},
      {{"--frame-dt", "nan"}, "--frame-dt"},
      {{"--frame-dt", "inf"}, "--frame-dt"},
      {{"--script", ""}, "--script needs a value that is not empty"},
      {{"--script", "/"}, "--script / is a folder, not a script file"},
      {{"--script", "/no/such/script.txt"}, "--script /no/such/script.txt: no such file"},
      {{"--data-dir", ""}, "--data-dir needs a value that is not empty"},
      {{"--size", ""}, "--size needs a value that is not empty"},
      {{"--quit-after-frames", "-1"}, "--quit-after-frames: Value -1 not in range 0 to 2147483647"},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.says);
    std::vector<std::string> a = args("frames 1\n");
    // The option's value in place of the good one, else the option added.
    const auto given = std::find(a.begin(), a.end(), c.extra[0]);
    if (given != a.end())
      *(given + 1) = c.extra[1];
    else
      a.insert(a.end(), c.extra.begin(), c.extra.end());
    ProgramRun p(a, files.path());
    const ProgramExit e = p.wait();
    const std::string said = p.errors();
    EXPECT_TRUE(e.exited);
    EXPECT_EQ(e.status, 1) << said;
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

// A damaged data file of the lane (given in an asset folder searched before the built-in one) ends
// the run with status 3 and one line naming the scene's file, object, component and field that
// lead to it, the damaged file and what is wrong in it: before the first frame when the file shows
// it, at the first instance of a template whose values are wrong.
TEST_F(ProgramTest, ADamagedDataFileOfTheLaneEndsWithStatus3AndOneLine) {
  struct Case {
    const char* file;
    const char* text;
    std::vector<std::string> mentions;
  };
  const std::string strike = "object \"UI/banner_strike\": component \"Animation\": field \"clip\"";
  const std::string ball = "object \"bowlingBall\": component \"MeshRenderer\": field \"material\"";
  const std::string rack = "object \"Cube\": component \"set_socre\": field \"Pins\"";
  const Case table[] = {
      {"clips/banner_strike.json",
       R"({"length": "one", "tracks": []})",
       {strike, "\"length\" must be a number"}},
      {"clips/banner_strike.json", "{\"length\": 1,\n \"tracks\": [}", {strike, "not valid JSON", "line 2"}},
      {"clips/banner_strike.json", R"({"length": 1.5e400, "tracks": []})", {strike, "number overflow"}},
      {"clips/banner_strike.json",
       R"({"length": 1, "tracks": [{"property": "position", "keys": [[0, 1, 2, "x"]]}]})",
       {strike, "track 1: key 1: value 3 must be a number"}},
      {"materials/ball_0.json", R"({"shininess": 1.5e400})", {ball, "number overflow"}},
      {"materials/ball_0.json", R"({"shininess": "high"})", {ball, "\"shininess\": expected a number"}},
      {"templates/Pins.json", R"({"objects": [5]})", {rack, "exactly one object"}},
      {"templates/Pins.json",
       R"({"objects": [{"name": "Pins", "components": [{"type": "RigidBody", "mass": 1.5e400}]}]})",
       {rack, "number overflow"}},
      {"templates/Pins.json",
       R"({"objects": [{"name": "Pins", "components": [{"type": "RigidBody", "mass": "heavy"}]}]})",
       {"object \"Pins\": component \"RigidBody\": field \"mass\": expected a number"}},
      // A rack whose score keeper sets up a rack would make a new rack and keeper every frame.
      {"templates/Pins.json",
       R"({"objects": [{"name": "Pins", "children": [{"name": "keeper", "components": [
           {"type": "set_socre", "Pins": "Pins"}]}]}]})",
       {"object \"Pins/keeper\": component \"set_socre\": field \"Pins\": template \"Pins\" would make "
        "itself again, without end (Pins -> Pins)"}},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(std::string(c.file) + " " + c.text);
    TempDir assets;
    fs::create_directories((assets.path() / c.file).parent_path());
    const fs::path damaged = assets.write(c.file, c.text);
    const fs::path script = files.write("lane.txt", "frames 3\n");
    ProgramRun p({"--headless", "--data-dir", data.path().string(), "--scene", "GamePlay", "--asset-dir",
                  assets.path().string(), "--script", script.string()},
                 files.path());
    const ProgramExit e = p.wait();
    const std::string said = p.errors();
    EXPECT_TRUE(e.exited) << "signal " << e.signal;
    EXPECT_EQ(e.status, 3) << said;
    const auto lines = lines_with(said, "pinfall: ");
    ASSERT_EQ(lines.size(), 1u) << said;
    for (const auto& m : c.mentions)
      EXPECT_NE(lines[0].find(m), std::string::npos) << "no " << m << " in: " << lines[0];
    EXPECT_NE(lines[0].find(damaged.string()), std::string::npos) << lines[0];
    EXPECT_EQ(lines_with(said, damaged.string()).size(), 1u) << "said once, in one line: " << said;
  }
}

}  // namespace
}  // namespace pf::test
