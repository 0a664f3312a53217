// Skins: files to styles, defaults from the built-in look, errors that name what is wrong.
#include "engine/gui/skin.hpp"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <fstream>

#include "engine/core/data_error.hpp"
#include "engine/data/asset_catalog.hpp"
#include "gui_harness.hpp"
#include "store/log_capture.hpp"
#include "temp_dir.hpp"
#include "test_components.hpp"

namespace pf::gui::test {
namespace {

using nlohmann::json;

// Only "normal" names a texture here, so "red" showing up under hover and active proves that those
// states fall back to it. The alignment of "button" is left out of the JSON and has to survive
// from the built-in style.
TEST(Skin, AStyleStartsFromTheBuiltInOneAndStatesFollowNormal) {
  const Skin s =
      Skin::from_json(json::parse(R"({"styles": {"button": {"normal": {"texture": "red"}, "font_size": 40},
                                                 "title": {"alignment": "LowerRight"}}})"));
  const Style* button = s.find("button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->font_size, 40.0f);
  EXPECT_EQ(button->alignment, Alignment::MiddleCenter) << "kept from the built-in button";
  EXPECT_EQ(button->hover.texture.name, "red");
  EXPECT_EQ(button->active.texture.name, "red");
  EXPECT_EQ(s.find("title")->alignment, Alignment::LowerRight);
  // find gives null for a style the JSON does not mention, so a caller must check the result
  // before using it.
  EXPECT_EQ(s.find("label"), nullptr) << "styles a skin lacks come from the built-in skin when drawn";
}

// One faulty skin. The name becomes the test's suffix, so it must be unique and hold only letters,
// digits and underscores.
struct BadSkin {
  const char* name;
  const char* text;
  const char* message;  // part of the error
};

class SkinErrors : public ::testing::TestWithParam<BadSkin> {};

// Each row has a single fault, so the message can come from nowhere else. The expected text
// includes the path to the fault, as in style "box", then "hover", then the unknown key. The font
// size 0 lies just under the allowed 1..1000.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkinErrors,
    ::testing::Values(
        BadSkin{"UnknownStyleKey", R"({"styles": {"button": {"fontsize": 3}}})",
                "style \"button\": unknown key \"fontsize\" (one of normal, hover, active, font_size,"},
        BadSkin{"UnknownStateKey", R"({"styles": {"box": {"hover": {"colour": 1}}}})",
                "style \"box\": \"hover\": unknown key \"colour\""},
        BadSkin{"WrongType", R"({"styles": {"label": {"font_size": "big"}}})",
                "style \"label\": \"font_size\": expected a number"},
        BadSkin{"BadAlignment", R"({"styles": {"label": {"alignment": "Middle"}}})", "unknown enumerator"},
        BadSkin{"FontSizeOutOfRange", R"({"styles": {"label": {"font_size": 0}}})", "1..1000"},
        BadSkin{"StylesNotAnObject", R"({"styles": [1]})", "\"styles\" must be an object"}),
    [](const auto& p) { return std::string(p.param.name); });

// Passes only when from_json throws a DataError containing the row's text. A normal return reaches
// FAIL, and an exception of another type escapes the catch and fails the test as well.
TEST_P(SkinErrors, NameWhatIsWrong) {
  try {
    Skin::from_json(json::parse(GetParam().text));
    FAIL() << "accepted";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

TEST(SkinFiles, AreReadByNameAndABrokenOneIsReportedOnce) {
  // The log level is global to the process, so it is kept here and put back once the frames have
  // run.
  const auto level = spdlog::get_level();
  // The catalog's note about bad data is a debug line, which a higher level would filter out
  // before it could be counted.
  spdlog::set_level(spdlog::level::debug);
  store::test::LogCapture log;
  GuiHarness h("");
  auto& probe = h.add<GuiProbe>("Probe", "GuiProbe", Vec3(0));
  const Skin* menu = nullptr;
  const Skin* broken = nullptr;
  // The lambda holds references to menu and broken, so both must outlive the frames that call it.
  probe.run = [&] {
    menu = load_skin({"menu"});
    broken = load_skin({"broken"});
    set_skin(menu);
    button({0, 0, 100, 50}, "styled");
  };
  // Several frames make the probe ask for the broken skin again and again, which is what gives the
  // single report counted below its meaning.
  h.frames(3);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->find("title")->font_size, 72.0f);
  EXPECT_EQ(broken, nullptr);
  spdlog::set_level(level);
  // Bad data met during the run: the program stops on it with status 3 and says it in its one
  // line; the catalog keeps it for that and notes it in the debug log, once.
  const std::string& bad = h.engine().systems().get<AssetCatalog>().bad_data();
  EXPECT_NE(bad.find("broken.json"), std::string::npos) << bad;
  EXPECT_NE(bad.find("fontsize"), std::string::npos) << bad;
  // A line counts only if it names both the file and the bad key, so other debug output does not
  // disturb the total.
  int reports = 0;
  for (const auto& l : log.lines(spdlog::level::debug))
    if (l.find("broken.json") != std::string::npos && l.find("fontsize") != std::string::npos) ++reports;
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(log.lines(spdlog::level::err).empty()) << "said twice";
}

// A skin file's JSON errors and values that do not fit name the file, as every data file's do.
TEST(SkinFiles, ADamagedFileIsNamedWithWhatIsWrong) {
  const struct {
    const char* text;
    const char* says;
  } table[] = {
      {"{\"styles\": {\n\"button\": {\"font_size\": }}}", "not valid JSON: parse error at line 2, column 25"},
      {R"({"styles": {"button": {"font_size": 1.5e400}}})", "not valid JSON: number overflow"},
      {R"({"styles": {"button": {"font_size": 1e39}}})", "\"font_size\": number out of range"},
      {R"({"styles": {"button": {"normal": 5}}})", "style \"button\": \"normal\": expected an object"},
      {R"({"styles": 5})", "\"styles\" must be an object"},
  };
  pf::test::TempDir folder;
  for (const auto& c : table) {
    SCOPED_TRACE(c.text);
    const auto file = folder.path() / "damaged.json";
    // The stream is a temporary, so it is closed and flushed at the end of this statement, before
    // read_file opens the file. Opening it also truncates what the previous row wrote.
    std::ofstream(file) << c.text;
    try {
      Skin::read_file(file);
      // Unlike FAIL, this does not leave the function, so the remaining rows still run.
      ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
      const std::string what = e.what();
      EXPECT_TRUE(what.starts_with(file.string() + ": ")) << what;
      EXPECT_NE(what.find(c.says), std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace pf::gui::test
