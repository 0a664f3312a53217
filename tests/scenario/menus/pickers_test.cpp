// The pickers before play: the environment arrows with their preview, the ball picker, and the
// level carousel with its swipes and buttons, on a phone (touches) and on the desktop (a mouse).
// Each choice shows on the lane.
#include <gtest/gtest.h>

#include <string>

#include "menu_run.hpp"

namespace pf::test {
namespace {

using nlohmann::json;

std::string click(const std::string& object) {
  return "pointer move @" + object + "\nframes 1\npointer down @" + object + "\nframes 1\npointer up @" + object +
         "\nframes 1\n";
}
std::string tap(const std::string& object) {
  return "touch begin 0 @" + object + "\nframes 1\ntouch end 0 @" + object + "\nframes 1\n";
}
std::string press(const std::string& platform, const std::string& object) {
  return platform == "desktop" ? click(object) : tap(object);
}
// The carousel's Play: on a phone it acts as the touch begins, so the lane is up before the finger
// lifts (off the image, where no button of the lane acts on it).
std::string press_play(const std::string& platform) {
  if (platform == "desktop") return click("LevelPlay");
  return "touch begin 0 @LevelPlay\nframes 1\ntouch end 0 20 640\nframes 1\n";
}

// A field of an object's first component of a type, or null.
json field(const json& dump, const std::string& path, const std::string& type, const std::string& name) {
  const json* o = object_at(dump, path);
  if (!o) return nullptr;
  for (const auto& c : (*o)["components"])
    if (c.value("type", "") == type) return c["fields"].value(name, json());
  return nullptr;
}

std::string label_of(const json& dump, const std::string& path) {
  const json* o = object_at(dump, path);
  return o && o->contains("label") ? (*o)["label"].get<std::string>() : "";
}

int adverts_asked(const json& dump) {
  int n = 0;
  for (const std::string& call : advert_calls(dump)) n += call == "message GameObjectAds ShowInterstitial";
  return n;
}

TEST(EnvironmentPicker, TheArrowsStepWithinTheListAskForAnAdvertAndStoreTheChoice) {
  for (const std::string platform : {"desktop", "android"}) {
    SCOPED_TRACE(platform);
    MenuRun run(platform);
    const std::string script = "frames 2\ndump start.json\n" + press(platform, "EnvBack") + "dump back.json\n" +
                               press(platform, "EnvNext") + "dump one.json\n" + press(platform, "EnvNext") +
                               press(platform, "EnvNext") + "dump last.json\n";
    ASSERT_EQ(run.run(script, "Select_scene"), 0) << run.errors;
    const json start = run.dump("start.json");
    EXPECT_EQ(image_of(start, "EnvPreview"), "env_preview_0");  // first run: the first environment
    const json back = run.dump("back.json");
    EXPECT_EQ(back["settings"]["evirnment"], 0);
    EXPECT_EQ(adverts_asked(back), 1) << "Back on the first still asks for an advert, once a press";
    const json one = run.dump("one.json");
    EXPECT_EQ(one["settings"]["evirnment"], 1);
    EXPECT_EQ(image_of(one, "EnvPreview"), "env_preview_1");
    EXPECT_EQ(label_of(one, "EnvName"), "Neon night");
    const json last = run.dump("last.json");
    EXPECT_EQ(last["settings"]["evirnment"], 2);  // Next on the last keeps it
    EXPECT_EQ(image_of(last, "EnvPreview"), "env_preview_2");
    EXPECT_EQ(adverts_asked(last), 2);
  }
}

TEST(Pickers, TheEnvironmentBallAndLevelChosenShowOnTheLane) {
  for (const std::string platform : {"desktop", "android"}) {
    SCOPED_TRACE(platform);
    MenuRun run(platform);
    const std::string script = "frames 2\n" + press(platform, "EnvNext") + press(platform, "EnvNext") +
                               press(platform, "PickBall1") + "dump picked.json\n" + press(platform, "next") +
                               "frames 2\n" + press(platform, "LevelNext") + press(platform, "LevelNext") +
                               "dump level.json\n" + press_play(platform) + "frames 3\ndump lane.json\n";
    ASSERT_EQ(run.run(script, "Select_scene"), 0) << run.errors;
    const json picked = run.dump("picked.json");
    EXPECT_EQ(picked["settings"]["Ballm"], 1);
    EXPECT_TRUE(active(picked, "BallLight1"));
    EXPECT_FALSE(active(picked, "BallLight0"));
    EXPECT_EQ(field(picked, "PickBall1", "Rotate", "speed"), 200);
    const json level = run.dump("level.json");
    EXPECT_EQ(level["class_values"]["Gallery.currentLevel"], 3);
    EXPECT_EQ(label_of(level, "LevelName"), "Level 3 of 3: Cosmic");
    const json lane = run.dump("lane.json");
    EXPECT_EQ(lane["scene"], "GamePlay");
    EXPECT_EQ(lane["settings"]["level"], 3);
    EXPECT_EQ(label_of(lane, "UI/level_label"), "Level 3: Cosmic");
    EXPECT_EQ(field(lane, "Lane/LaneBed", "MeshRenderer", "texture"), "lane_2");
    EXPECT_EQ(field(lane, "bowlingBall", "MeshRenderer", "material"), "ball_1");
    EXPECT_EQ(lane["class_values"]["set_socre.play_status"], "Single_player");  // a first run: one player
  }
}

// The carousel's root position along x (screen widths).
float carousel_x(const json& dump) {
  const json* o = object_at(dump, "Carousel");
  return o ? (*o)["position"][0].get<float>() : 99.0f;
}

// A drag on the first level picture from its centre to `to_x` pixels, held for some frames, by a
// finger (phone) or the mouse (desktop), then let go there.
std::string swipe(const std::string& platform, int to_x, int hold_frames = 6) {
  const std::string from = "360 340", to = std::to_string(to_x) + " 340";
  if (platform == "desktop")
    return "pointer move " + from + "\nframes 1\npointer down " + from + "\nframes 1\npointer move " + to + "\nframes " +
           std::to_string(hold_frames) + "\npointer up " + to + "\nframes 1\n";
  return "touch begin 0 " + from + "\nframes 1\ntouch move 0 " + to + "\nframes " + std::to_string(hold_frames) +
         "\ntouch end 0 " + to + "\nframes 1\n";
}

struct Swipe {
  int to_x;
  int start_level;  // reached with the next button first
  int level;        // after the swipe
  float x;          // where the carousel comes to rest: on the level's picture
  int hold_frames = 6;
};

TEST(LevelCarousel, SwipesSlideToTheNextOrPreviousLevelOnAPhoneAndWithAMouse) {
  const Swipe cases[] = {
      {160, 1, 2, -1.0f},      // left from level 1: on to the next whole number down
      {160, 1, 2, -1.0f, 40},  // the same after a long drag, from further along
      {560, 1, 1, 0.0f},       // right on level 1: back to 0
      {560, 2, 1, 0.0f},       // right from level 2: on to the next whole number up
      {160, 3, 3, -2.0f},      // left on level 3: back to -2
  };
  for (const std::string platform : {"android", "desktop"}) {
    for (const Swipe& c : cases) {
      SCOPED_TRACE(platform + " to " + std::to_string(c.to_x) + " from level " + std::to_string(c.start_level) +
                   " held " + std::to_string(c.hold_frames));
      MenuRun run(platform);
      std::string script = "frames 2\n";
      for (int l = 1; l < c.start_level; ++l) script += press(platform, "LevelNext");
      script += "dump before.json\n" + swipe(platform, c.to_x, c.hold_frames) + "dump after.json\n";
      ASSERT_EQ(run.run(script, "Select_player_mode"), 0) << run.errors;
      EXPECT_FLOAT_EQ(carousel_x(run.dump("before.json")), static_cast<float>(1 - c.start_level));
      const json after = run.dump("after.json");
      EXPECT_EQ(after["class_values"]["Gallery.currentLevel"], c.level);
      EXPECT_EQ(carousel_x(after), c.x);  // exactly: a step short shows the picture off centre
      EXPECT_EQ(log_count(after, "currentLevel" + std::to_string(c.level)), 1);
    }
  }
}

TEST(LevelCarousel, AReleaseInTheDeadZoneSlidesNothing) {
  for (const std::string platform : {"android", "desktop"}) {
    SCOPED_TRACE(platform);
    MenuRun run(platform);
    ASSERT_EQ(run.run("frames 2\n" + swipe(platform, 365) + "dump d.json\n", "Select_player_mode"), 0) << run.errors;
    const json d = run.dump("d.json");
    EXPECT_EQ(d["class_values"]["Gallery.currentLevel"], 1);
    EXPECT_FLOAT_EQ(carousel_x(d), 0.0f);
  }
}

TEST(LevelCarousel, NextAndPreviousMoveByOneLevelWithinTheThree) {
  for (const std::string platform : {"android", "desktop"}) {
    SCOPED_TRACE(platform);
    MenuRun run(platform);
    const std::string script = "frames 2\n" + press(platform, "LevelPrev") + "dump prv_on_1.json\n" +
                               press(platform, "LevelNext") + "dump next_on_1.json\n" + press(platform, "LevelNext") +
                               press(platform, "LevelNext") + "dump next_on_3.json\n" + press(platform, "LevelPrev") +
                               "dump prv_on_3.json\n";
    ASSERT_EQ(run.run(script, "Select_player_mode"), 0) << run.errors;
    const struct {
      const char* dump;
      int level;
      float x;
    } steps[] = {{"prv_on_1.json", 1, 0}, {"next_on_1.json", 2, -1}, {"next_on_3.json", 3, -2}, {"prv_on_3.json", 2, -1}};
    for (const auto& s : steps) {
      SCOPED_TRACE(s.dump);
      const json d = run.dump(s.dump);
      EXPECT_EQ(d["class_values"]["Gallery.currentLevel"], s.level);
      EXPECT_FLOAT_EQ(carousel_x(d), s.x);
      EXPECT_EQ(label_of(d, "LevelName").substr(0, 7), "Level " + std::to_string(s.level));
    }
  }
}

TEST(LevelCarousel, PlayStartsTheLaneWithTheLevelOnShowAndThePlayersLastChosen) {
  for (const std::string platform : {"android", "desktop"}) {
    SCOPED_TRACE(platform);
    MenuRun run(platform);
    const std::string script = "frames 2\ndump one.json\nset class set_socre.play_status Double_player\nframes 1\n"
                               "dump two.json\n" + press(platform, "LevelNext") + press_play(platform) +
                               "frames 3\ndump lane.json\n";
    ASSERT_EQ(run.run(script, "Select_player_mode"), 0) << run.errors;
    EXPECT_EQ(label_of(run.dump("one.json"), "LevelPlayers"), "Play starts a 1-player game");
    EXPECT_EQ(label_of(run.dump("two.json"), "LevelPlayers"), "Play starts a 2-player game");
    const json lane = run.dump("lane.json");
    EXPECT_EQ(lane["scene"], "GamePlay");
    EXPECT_EQ(lane["loads"], json::array({"GamePlay"}));
    EXPECT_EQ(lane["settings"]["level"], 2);
    EXPECT_EQ(lane["class_values"]["set_socre.play_status"], "Double_player");
    EXPECT_EQ(label_of(lane, "UI/level_label"), "Level 2: Bumpers");
  }
}

}  // namespace
}  // namespace pf::test
