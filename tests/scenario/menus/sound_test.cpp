// The sound switch and the music of the main menu: on a first run sound comes on by itself; the
// switch turns all sound off and on again; a panel over the menu makes it ignore releases.
#include <gtest/gtest.h>

#include <string>

#include "menu_run.hpp"

namespace pf::test {
namespace {

constexpr const char* kSwitch = "GameObject/btn_setting";

std::string click(const std::string& object) {
  return "pointer move @" + object + "\nframes 1\npointer down @" + object + "\nframes 1\npointer up @" + object +
         "\nframes 2\n";
}

int music_starts(const nlohmann::json& d) {
  int n = 0;
  for (const auto& s : d["sounds"]) n += s.value("object", "") == "Music" && s.value("clip", "") == "music_menu";
  return n;
}

TEST(SoundSwitch, AFirstRunTurnsSoundOnAndPlaysTheMusic) {
  MenuRun run("desktop");
  ASSERT_EQ(run.run("frames 2\ndump first.json\n"), 0) << run.errors;
  const auto first = run.dump("first.json");
  EXPECT_EQ(first["settings"]["sound"], 1);
  EXPECT_EQ(image_of(first, kSwitch), "btn_sound_on");
  EXPECT_EQ(log_count(first, "soundonn"), 1);
  EXPECT_GE(music_starts(first), 1);
}

TEST(SoundSwitch, ALaterRunWithSoundOffStaysSilent) {
  MenuRun run("desktop");
  // The setting is stored before the scene's components start.
  ASSERT_EQ(run.run("set int sound 0\nframes 2\ndump start.json\n" + click("btn_play") + "dump after.json\n"), 0)
      << run.errors;
  const auto start = run.dump("start.json");
  EXPECT_EQ(image_of(start, kSwitch), "btn_sound_off");
  EXPECT_EQ(log_count(start, "soundoff"), 1);
  EXPECT_EQ(music_starts(start), 0);
  const auto after = run.dump("after.json");
  EXPECT_EQ(after["scene"], "Select_scene");
  EXPECT_TRUE(after["sounds"].empty());  // the click of Play is not heard
}

TEST(SoundSwitch, SwitchingOffMutesEverythingAndOnAgainClicks) {
  MenuRun run("desktop");
  const std::string script = "frames 2\ndump start.json\n" + click(kSwitch) + "dump off.json\n" +
                             "touch begin 0 @btn_play\nframes 1\ntouch cancel 0 @btn_play\nframes 1\ndump tap.json\n" +
                             click(kSwitch) + "dump on.json\n";
  ASSERT_EQ(run.run(script), 0) << run.errors;
  const auto off = run.dump("off.json");
  EXPECT_EQ(off["settings"]["sound"], 0);
  EXPECT_EQ(image_of(off, kSwitch), "btn_sound_off");
  EXPECT_EQ(sounds_of(off, kSwitch, "click"), 0);
  EXPECT_EQ(music_starts(off), 0);
  EXPECT_TRUE(run.dump("tap.json")["sounds"].empty());  // a touch on a menu button: no click
  const auto on = run.dump("on.json");
  EXPECT_EQ(on["settings"]["sound"], 1);
  EXPECT_EQ(image_of(on, kSwitch), "btn_sound_on");
  EXPECT_EQ(sounds_of(on, kSwitch, "click"), 1);
  EXPECT_EQ(music_starts(on), 1);
}

TEST(SoundSwitch, IgnoresReleasesWhileAPanelIsOpen) {
  MenuRun run("desktop");
  const std::string script = "set int sound 1\nframes 2\n" + click("credits") + click(kSwitch) + "dump after.json\n";
  ASSERT_EQ(run.run(script), 0) << run.errors;
  const auto after = run.dump("after.json");
  EXPECT_TRUE(active(after, "CreditPanel"));
  EXPECT_EQ(after["settings"]["sound"], 1);
  EXPECT_EQ(image_of(after, kSwitch), "btn_sound_on");
}

}  // namespace
}  // namespace pf::test
