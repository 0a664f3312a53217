// The generated asset folder: every texture, sound and music file the scenes may name is present
// and well formed, and the generator fails loudly on a bad font or an unwritable folder.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stb/stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "file_bytes.hpp"
#include "temp_dir.hpp"

// A finished asset folder is checked from outside: PNGs are decoded, WAV files are parsed by hand,
// and both are compared with the lists kept here. Then the generator is started as a separate
// process to see how it fails. The asset tests only read the folder, so it must be built before
// they run. textures(), kSounds and kMusic feed the README check as well as the file checks, so a
// new texture has to be added both to its list and to the README. The failure test writes only
// inside its own temporary folder.
extern char** environ;

namespace {

using pinfall::assetgen::test::le;
using pinfall::assetgen::test::read_file;

namespace fs = std::filesystem;

const fs::path kAssets = PINFALL_ASSET_DIR;

struct Texture {
  std::string name;
  int width;
  int height;
};

// Every texture with its size; the sizes are part of the contract with the scenes, whose screen
// rectangles are drawn to match.
std::vector<Texture> textures() {
  std::vector<Texture> t{
      {"lane_0", 256, 1024},
      {"lane_1", 256, 1024},
      {"lane_2", 256, 1024},
      {"env_preview_0", 512, 288},
      {"env_preview_1", 512, 288},
      {"env_preview_2", 512, 288},
      {"level_lane_1", 512, 288},
      {"level_lane_2", 512, 288},
      {"level_lane_3", 512, 288},
      {"wood_dark", 256, 256},
      {"pin_deck", 256, 256},
      {"backdrop_0", 512, 256},
      {"backdrop_1", 512, 256},
      {"backdrop_2", 512, 256},
      {"floor", 512, 512},
      {"floor_1", 512, 512},
      {"floor_2", 512, 512},
      {"wall", 512, 512},
      {"wall_1", 512, 512},
      {"wall_2", 512, 512},
      {"ball_0", 512, 256},
      {"ball_1", 512, 256},
      {"ball_2", 512, 256},
      {"pin", 256, 512},
      {"flag_frame", 256, 160},
      {"banner_strike", 704, 220},
      {"banner_turkey", 704, 220},
      {"banner_spare", 704, 220},
      {"banner_p1", 704, 220},
      {"banner_p2", 704, 220},
      {"banner_gameover", 704, 220},
      {"banner_stage_clear", 704, 220},
      {"banner_time_up", 704, 220},
      {"level_1", 512, 512},
      {"level_2", 512, 512},
      {"level_3", 512, 512},
      {"spinner", 256, 256},
      {"bg_menu", 720, 1280},
      {"bg_select", 720, 1280},
      {"bg_timed", 720, 1280},
      {"panel", 512, 512},
      {"pin_icon", 64, 128},
      {"scorebox", 128, 128},
      {"white", 4, 4},
      {"title", 1024, 256},
      {"credits_panel", 512, 512},
      {"loading", 512, 160},
      {"football", 512, 256},
      {"basket", 256, 256},
      {"net", 256, 256},
      {"grass", 512, 512},
      {"clock_icon", 128, 128},
      {"star", 128, 128},
      {"basketball", 512, 256},
      {"overlay_dim", 64, 128},
  };
  // flag_0 to flag_5, the same size as flag_frame.
  for (int i = 0; i < 6; ++i) t.push_back({"flag_" + std::to_string(i), 256, 160});
  // The state goes last in the name, as in "btn_play_pressed", so each button needs two files of
  // the same size.
  for (const char* state : {"", "_pressed"}) {
    for (const char* b : {"play", "pause", "resume", "menu", "restart", "sound_on", "sound_off", "back",
                          "next", "prev", "close", "credits", "ok", "highscores", "ball"}) {
      t.push_back({std::string("btn_") + b + state, 256, 256});
    }
    // Some names, such as "play" and "menu", are in both button lists; the "btn_text_" prefix
    // keeps their files apart.
    for (const char* b :
         {"play", "single", "double", "timed", "select", "submit", "replay", "next", "menu", "scores", "credits",
          "more", "quit", "resume", "next_round", "again", "continue", "team"}) {
      t.push_back({std::string("btn_text_") + b + state, 512, 160});
    }
  }
  return t;
}

const std::vector<std::string> kSounds{"pin_fall",   "strike",       "spare",    "game_over",  "click",
                                       "swipe",      "ball_roll",    "wall_hit", "clock_tick", "stage_passed",
                                       "stage_lost", "basket_score", "combo"};
const std::vector<std::string> kMusic{"music_menu", "music_timed"};

// A 16-bit PCM WAV file as read from disk; `error` says what is wrong with it, if anything.
struct Wav {
  // Channels and rate stay 0 when the header is refused, so check error before dividing by either.
  int channels = 0;
  int rate = 0;
  // Interleaved: a stereo file holds left, right, left, right.
  std::vector<std::int16_t> samples;
  std::string error;
};

// Accepts only the plain 44-byte header, with the data chunk straight after a 16-byte format
// chunk; a file with an extra chunk between them gets an error. After the first check a problem
// does not stop the reading, and a later error replaces an earlier one.
Wav read_wav(const fs::path& file) {
  Wav wav;
  const std::string b = read_file(file);
  // The size test comes first so that the fixed offsets used below lie inside the file.
  if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 8, "WAVEfmt ") != 0) {
    wav.error = "not a RIFF/WAVE file";
    return wav;
  }
  // The RIFF size leaves out its own first 8 bytes and the data size leaves out the whole header:
  // a file of 1044 bytes must say 1036 and 1000.
  if (le(b, 4, 4) != b.size() - 8) wav.error = "RIFF size does not match the file";
  // Offset 20 holds the format tag, where 1 means PCM, and offset 34 the bits per sample.
  if (le(b, 20, 2) != 1 || le(b, 34, 2) != 16) wav.error = "not 16-bit PCM";
  if (b.compare(36, 4, "data") != 0 || le(b, 40, 4) != b.size() - 44)
    wav.error = "data chunk does not match the file";
  wav.channels = static_cast<int>(le(b, 22, 2));
  wav.rate = static_cast<int>(le(b, 24, 4));
  // The i + 1 bound leaves out an odd last byte. The cast brings the sign back, so bytes FF FF
  // give -1.
  for (std::size_t i = 44; i + 1 < b.size(); i += 2)
    wav.samples.push_back(static_cast<std::int16_t>(le(b, i, 2)));
  return wav;
}

// Works in int so that -32768 gives 32768, which the clipping checks also refuse. Without samples
// the peak is 0.
int peak(const Wav& w) {
  int p = 0;
  for (const std::int16_t s : w.samples) p = std::max(p, std::abs(static_cast<int>(s)));
  return p;
}

TEST(GeneratedTextures, DecodeToTheirSizesWithRealContent) {
  for (const Texture& t : textures()) {
    SCOPED_TRACE(t.name);
    int w = 0, h = 0, n = 0;
    const std::string file = (kAssets / "textures" / (t.name + ".png")).string();
    // Asking for 4 channels gives RGBA bytes whatever the file stores, so the loop below can step
    // by 4.
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    EXPECT_EQ(w, t.width);
    EXPECT_EQ(h, t.height);
    std::set<std::uint32_t> colours;
    // Stops at the second colour, so a size of 2 means "at least two", and a varied picture is not
    // read to its end.
    for (int i = 0; i < w * h && colours.size() < 2; ++i) {
      std::uint32_t c = 0;
      // Packs red into the top byte and alpha into the lowest, so opaque white is 0xFFFFFFFF.
      for (int k = 0; k < 4; ++k) c = (c << 8) | pixels[4 * i + k];
      colours.insert(c);
    }
    // The one texture that must be flat. With a single colour the loop runs through all its
    // pixels, so this proves each of them opaque white.
    if (t.name == "white") {
      EXPECT_EQ(colours, std::set<std::uint32_t>{0xFFFFFFFFu});
    } else {
      EXPECT_EQ(colours.size(), 2u) << "one flat colour: looks blank";
    }
    stbi_image_free(pixels);
  }
}

TEST(GeneratedTextures, FolderHoldsNothingUnlisted) {
  std::set<std::string> listed;
  for (const Texture& t : textures()) listed.insert(t.name + ".png");
  // The other direction of the decode test: that one finds missing files, this one finds
  // leftovers, including files that are not PNGs.
  for (const auto& entry : fs::directory_iterator(kAssets / "textures")) {
    EXPECT_TRUE(listed.count(entry.path().filename().string())) << entry.path();
  }
}

TEST(GeneratedSounds, ShortCleanMonoEffects) {
  for (const std::string& name : kSounds) {
    SCOPED_TRACE(name);
    const Wav w = read_wav(kAssets / "sounds" / (name + ".wav"));
    // Ends the whole test on a bad file, since a refused header leaves no samples and a rate of 0
    // for the sums below.
    ASSERT_EQ(w.error, "");
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, 44100);
    // One channel, so samples are frames: at 44100 Hz the limits are 4410 and 88200 samples.
    const double seconds = static_cast<double>(w.samples.size()) / w.rate;
    EXPECT_GE(seconds, 0.1);
    EXPECT_LE(seconds, 2.0);
    // 3000 is about 9% of full scale.
    EXPECT_GT(peak(w), 3000) << "silent";
    EXPECT_LT(peak(w), 32767) << "clipped";
    // Faded in and out: no click when playback starts or stops.
    EXPECT_LT(std::abs(w.samples.front()), 200);
    EXPECT_LT(std::abs(w.samples.back()), 200);
  }
}

TEST(GeneratedMusic, LoopsSeamlesslyWithoutClipping) {
  for (const std::string& name : kMusic) {
    SCOPED_TRACE(name);
    const Wav w = read_wav(kAssets / "music" / (name + ".wav"));
    ASSERT_EQ(w.error, "");
    // Must stop here, because the channel count is a divisor and a stride below.
    ASSERT_TRUE(w.channels == 1 || w.channels == 2);
    EXPECT_EQ(w.rate, 44100);
    // A frame is one sample for each channel, so 16 seconds of stereo is 705600 frames but 1411200
    // samples.
    const auto frames = w.samples.size() / static_cast<std::size_t>(w.channels);
    const double seconds = static_cast<double>(frames) / w.rate;
    EXPECT_GE(seconds, 16.0);
    EXPECT_LE(seconds, 24.0);
    EXPECT_GT(peak(w), 3000) << "silent";
    EXPECT_LT(peak(w), 32767) << "clipped";
    // Each channel is measured alone; neighbours in the interleaved data belong to different
    // channels, and their difference is no step in the sound.
    for (int c = 0; c < w.channels; ++c) {
      // In stereo, frame 10 of channel 1 is sample 10 * 2 + 1 = 21.
      auto at = [&](std::size_t frame) {
        return static_cast<int>(
            w.samples[frame * static_cast<std::size_t>(w.channels) + static_cast<std::size_t>(c)]);
      };
      // The jump from the last frame back to the first is no bigger than the steps inside the loop.
      int largest_step = 0;
      for (std::size_t i = 1; i < frames; ++i)
        largest_step = std::max(largest_step, std::abs(at(i) - at(i - 1)));
      // The cap of 2000 keeps one sharp sound inside the loop from excusing a click at the seam:
      // with a largest step of 500 the seam may jump 500, with 6000 only 2000.
      EXPECT_LE(std::abs(at(0) - at(frames - 1)), std::min(largest_step, 2000)) << "channel " << c;
    }
  }
}

TEST(GeneratedAssets, ReadmeNamesEveryAsset) {
  const std::string readme = read_file(fs::path(PINFALL_SOURCE_DIR) / "assetgen" / "README.md");
  ASSERT_FALSE(readme.empty());
  std::vector<std::string> names(kSounds);
  names.insert(names.end(), kMusic.begin(), kMusic.end());
  for (const Texture& t : textures()) names.push_back(t.name);
  // The backticks make the match exact, so `floor_1` does not stand in for `floor`.
  for (const std::string& name : names) EXPECT_NE(readme.find("`" + name + "`"), std::string::npos) << name;
}

TEST(GeneratedAssets, FontsAndDataFoldersAreGathered) {
  for (const char* f : {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"})
    EXPECT_TRUE(fs::is_regular_file(kAssets / f)) << f;
  for (const char* d : {"scenes", "templates", "clips", "materials"})
    EXPECT_TRUE(fs::is_directory(kAssets / d)) << d;
}

// Runs the generator with the given arguments; returns its exit status and what it wrote to stderr.
std::pair<int, std::string> run_generator(const std::vector<std::string>& args, const fs::path& log) {
  // The strings in all own the text that argv points into, so all must not change once the
  // pointers are taken.
  std::vector<std::string> all{PINFALL_ASSETGEN};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  // posix_spawn finds the end of the arguments by this null.
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // O_TRUNC empties the log for each run, so a case cannot pass on the message of the one before.
  posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The -1 would pass a check for a nonzero status, but this text holds none of the expected
  // messages, so a generator that never started still fails the test.
  if (spawned != 0) return {-1, "spawn failed"};
  int status = 0;
  // Waiting first makes sure the child has written all of its messages before the log is read.
  waitpid(pid, &status, 0);
  // A child ended by a signal has no exit status and gives -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(log)};
}

TEST(Generator, FailsWithAClearMessage) {
  const pf::test::TempDir folder;
  const fs::path scratch = folder.path();
  const fs::path not_a_font = scratch / "not_a_font.ttf";
  // The unnamed stream closes at the end of the statement, so the text is on disk before the
  // generator looks for it.
  std::ofstream(not_a_font) << "plain text, no glyphs here";
  const fs::path a_file = scratch / "a_file";
  std::ofstream(a_file) << "x";
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // In the third case the parent of "out" is a regular file, so creating the folder fails whatever
  // rights the user has.
  const std::vector<Case> cases{
      {{(scratch / "out").string(), (scratch / "missing.ttf").string()}, "missing.ttf"},
      {{(scratch / "out").string(), not_a_font.string()}, "not_a_font.ttf"},
      {{(a_file / "out").string(), "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
       "cannot create folder"},
      {{}, "usage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const auto [status, err] = run_generator(c.args, scratch / "stderr.txt");
    EXPECT_NE(status, 0);
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
  // Both bad-font cases aim at this folder; a picture here would mean that drawing went ahead
  // without a usable font.
  EXPECT_FALSE(fs::exists(scratch / "out" / "textures" / "lane_0.png"));
}

}  // namespace
