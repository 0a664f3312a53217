// Script parsing: words, quotes and comments; every malformed line is refused with its line number.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/script.hpp"

namespace pf {
namespace {

using Words = std::vector<std::string>;

TEST(ScriptParseTest, SplitsWordsQuotesAndComments) {
  const auto script = parse_script(
      "# a comment line\n"
      "\n"
      "wait 0.5   # trailing comment\n"
      "text \"two words\"\n"
      "text \"say \\\"hi\\\" \\\\ # not a comment\"\r\n"
      "\tpointer down @Main/Button\n"
      "touch begin 3 @1.5,-2,10\n"
      "set text score \"\"\n"
      "text \"two\\nlines\\tand a tab, \\q kept\"\n");
  ASSERT_EQ(script.size(), 7u);
  EXPECT_EQ(script[0].line, 3);
  EXPECT_EQ(script[0].words, (Words{"wait", "0.5"}));
  EXPECT_EQ(script[1].words, (Words{"text", "two words"}));
  EXPECT_EQ(script[2].words, (Words{"text", "say \"hi\" \\ # not a comment"}));
  EXPECT_EQ(script[3].words, (Words{"pointer", "down", "@Main/Button"}));
  EXPECT_EQ(script[4].words, (Words{"touch", "begin", "3", "@1.5,-2,10"}));
  EXPECT_EQ(script[5].line, 8);
  EXPECT_EQ(script[5].words, (Words{"set", "text", "score", ""}));
  // \n and \t turn into a line feed and a tab, while \q, which is no known escape, keeps its
  // backslash.
  EXPECT_EQ(script[6].words, (Words{"text", "two\nlines\tand a tab, \\q kept"}));
}

// Parsing checks the form alone: nothing is run, so the objects, scenes and files named here need
// not exist. The screenshot command appears with and without its optional factor.
TEST(ScriptParseTest, AcceptsEveryCommandInItsForm) {
  EXPECT_NO_THROW(
      parse_script("wait 1\nframes 10\npointer down 10 20\npointer move @Ball\npointer up @0,1,2\n"
                   "touch begin 0 5 5\ntouch move 0 6 6\ntouch end 0 6 6\ntouch cancel 1 @Ball\n"
                   "key down back\nkey up f\ntext \"Ann\"\nmessage Cube destroy_pin\nmove Ball 0 0.5 -3\n"
                   "load GamePlay\nset int sound 1\nset text score \"1 2 3\"\nset class "
                   "set_socre.play_status Double_player\n"
                   "dump out/state.json\nscreenshot shot.png\nscreenshot big.png 2\nquit\n"));
}

struct BadLine {
  const char* script;
  int line;
  // A piece of the message, enough to tell which rule refused the line.
  const char* says;
};

TEST(ScriptParseTest, RefusesABadLineNamingIt) {
  // Rows with other lines before the bad one check that the number reported is that of the bad
  // line. Some numbers sit just past a limit, as 10000001 frames or 86400.5 seconds do; 3000000000
  // is above the largest signed 32-bit value, 2147483647; 1e400 overflows a double and 1e-320 is
  // subnormal.
  const BadLine table[] = {
      {"wait 1\nfly away\n", 2, "unknown command \"fly\""},
      {"# only a comment\n\nwait\n", 3, "expected: wait SECONDS"},
      {"wait 1 2", 1, "expected: wait SECONDS"},
      {"wait soon", 1, "seconds"},
      {"wait -1", 1, "seconds"},
      {"wait nan", 1, "seconds"},
      {"wait inf", 1, "seconds"},
      {"frames", 1, "expected: frames N"},
      {"frames 1.5", 1, "whole number"},
      {"frames 99999999999999999999", 1, "whole number"},
      {"pointer down 10", 1, "screen point"},
      {"pointer down 10 abc", 1, "X Y"},
      {"pointer down 10 20 30", 1, "expected: pointer down|move|up POINT"},
      {"pointer down @Ball 30", 1, "expected: pointer down|move|up POINT"},
      {"pointer jump 1 2", 1, "pointer down|move|up"},
      {"pointer down @", 1, "needs an object name"},
      {"pointer down @1,x,3", 1, "X,Y,Z"},
      {"touch begin x 1 2", 1, "touch ID"},
      {"touch begin 99999999999 1 2", 1, "touch ID"},
      {"touch press 1 1 2", 1, "touch begin|move|end|cancel"},
      {"touch end 1", 1, "screen point"},
      {"key down", 1, "key down|up NAME"},
      {"key press a", 1, "key down|up NAME"},
      {"text", 1, "text \"STRING\""},
      {"text \"unclosed", 1, "not closed"},
      {"wait 1\ntext \"a\" \"b\n", 2, "not closed"},
      {"message Cube", 1, "message OBJECT OPERATION"},
      {"move Ball 1 2", 1, "move OBJECT X Y Z"},
      {"move Ball 1 two 3", 1, "three numbers"},
      {"load", 1, "load SCENE"},
      {"set int sound", 1, "set int KEY VALUE"},
      {"set int sound 1.5", 1, "32-bit"},
      {"set int sound 3000000000", 1, "32-bit"},
      {"set flag sound 1", 1, "set int KEY VALUE"},
      {"dump", 1, "dump FILE"},
      {"screenshot", 1, "screenshot FILE [FACTOR]"},
      {"screenshot a 2 3", 1, "screenshot FILE [FACTOR]"},
      {"screenshot a b", 1, "size factor"},
      {"screenshot a 0", 1, "size factor"},
      {"screenshot a 9", 1, "size factor"},
      {"quit now", 1, "expected: quit"},
      {"key down no_such_key", 1, "unknown key \"no_such_key\""},
      // Every number goes through one reader: finite, not subnormal, wholly a number, in range.
      {"wait 1e-320", 1, "wait needs seconds from 0 to 86400, not \"1e-320\""},
      {"wait 1e300", 1, "wait needs seconds from 0 to 86400, not \"1e300\""},
      {"wait 1e400", 1, "wait needs seconds from 0 to 86400"},
      {"wait 86400.5", 1, "wait needs seconds from 0 to 86400"},
      {"wait 0x10", 1, "wait needs seconds"},
      {"wait 1s", 1, "wait needs seconds"},
      {"frames 10000001", 1, "frames needs a whole number from 0 to 10000000, not \"10000001\""},
      {"frames -1", 1, "frames needs a whole number"},
      {"move bowlingBall nan nan nan", 1, "move needs three numbers from -1e6 to 1e6, not \"nan\""},
      {"move Ball 0 -inf 0", 1, "move needs three numbers"},
      {"move Ball 0 0 1e7", 1, "move needs three numbers"},
      {"move Ball 0 4.9e-324 0", 1, "move needs three numbers"},
      {"pointer down nan 5", 1, "X Y"},
      {"pointer move 1e-320 5", 1, "X Y"},
      {"touch begin 0 5 infinity", 1, "X Y"},
      {"pointer up @1,nan,3", 1, "a world position is @X,Y,Z with three numbers, not \"@1,nan,3\""},
      {"pointer up @1,1e-310,3", 1, "X,Y,Z"},
      {"pointer up @1,,3", 1, "X,Y,Z"},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.script);
    try {
      // Returning without an exception is the failure here. An exception other than ScriptError is
      // not caught in the loop and fails the test through GoogleTest.
      parse_script(c.script);
      ADD_FAILURE() << "accepted";
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line(), c.line);
      const std::string what = e.what();
      // rfind with a start of 0 can match only at the beginning, so the message has to open with
      // the line number.
      EXPECT_EQ(what.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << what;
      EXPECT_NE(what.find(c.says), std::string::npos) << what;
    }
  }
}

TEST(ScriptParseTest, AMissingFileOrAFolderIsAnError) {
  EXPECT_THROW(read_script("/nonexistent/folder/script.txt"), ScriptError);
  // On Linux a folder can be opened like a file and fails only when it is read, so it needs a
  // message of its own. The temporary folder serves as one that can be expected to exist.
  try {
    read_script(std::filesystem::temp_directory_path());
    ADD_FAILURE() << "a folder was read as a script";
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("is a folder"), std::string::npos) << e.what();
  }
}

TEST(ScriptParseTest, NumbersAtTheEdgesOfTheirRangesAreTaken) {
  // The limits themselves are in range. 2.2250738585072014e-308 is the smallest normal double, the
  // last value before the subnormal ones that are refused; 1e-300 is still normal and passes,
  // while 1e-310 in the table above does not.
  EXPECT_NO_THROW(
      parse_script("wait 0\nwait 86400\nwait 2.2250738585072014e-308\nframes 0\nframes 10000000\n"
                   "move Ball -1e6 0 1e6\npointer down -0 1e-300\n"));
}

}  // namespace
}  // namespace pf
