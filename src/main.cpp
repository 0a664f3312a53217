// Pinfall: the command line and start-up.
#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/app/runtime.hpp"
#include "engine/app/window_platform.hpp"
#include "engine/core/type_info.hpp"
#include "game_types.hpp"
#include "state/class_values.hpp"
#include "tools/demo_bowler.hpp"

namespace {

// A side of "720x1280": the whole text is digits, from 16 to 16384.
bool parse_side(std::string_view text, int& side) {
  // from_chars skips no leading spaces and takes no plus sign; it stops at the first character
  // that is no digit, so "720px" ends early and fails the end test. A minus sign parses but falls
  // below 16, and a number too big for int sets ec.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), side);
  return ec == std::errc() && end == text.data() + text.size() && side >= 16 && side <= 16384;
}

// "720x1280" to a width and a height; nothing else in the text.
bool parse_size(const std::string& text, int& w, int& h) {
  // The split is at the first x only: "720x1280x2" leaves "1280x2" as the height, which parse_side
  // refuses. The width may already be written when the height fails, so the caller must not go on
  // after false.
  const auto x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  return parse_side(std::string_view(text).substr(0, x), w) &&
         parse_side(std::string_view(text).substr(x + 1), h);
}

// The first fault of the options that CLI11's own checks let through, or "".
std::string check_options(const pf::RunOptions& options, const CLI::App& cli, const std::string& script) {
  // NaN passes every range check, as it compares false with everything.
  if (!std::isfinite(options.frame_dt)) return "--frame-dt takes seconds from 0.0001 to 1";
  // get_option throws for a name that was never registered, so this list must match the options
  // added in main. An option that was not given has no results and passes. An explicit empty value
  // is refused here because main's later empty() tests would take it for an option left out.
  for (const char* name : {"--script", "--data-dir", "--scene", "--screenshots", "--asset-dir", "--size"}) {
    const CLI::Option* o = cli.get_option(name);
    for (const std::string& value : o->results())
      if (value.empty()) return std::string(name) + " needs a value that is not empty";
  }
  // With an error_code these file queries report failure as false instead of throwing, so a path
  // that cannot be examined ends as "no such file".
  std::error_code ec;
  if (!script.empty()) {
    // Tested before existence, since a folder exists too and would pass that test.
    if (std::filesystem::is_directory(script, ec))
      return "--script " + script + " is a folder, not a script file";
    if (!std::filesystem::exists(script, ec)) return "--script " + script + ": no such file";
  }
  return "";
}

}  // namespace

// Usage faults end the run before the registry, the demo or the runtime is built.
int main(int argc, char** argv) {
  pf::RunOptions options;
  CLI::App cli{"Pinfall: ten-pin bowling with real rigid-body pins."};
  std::string size;
  std::string script, data_dir, screenshot_dir;
  std::vector<std::string> asset_dirs;
  // Each option is bound by reference to its variable, which is written during parse; until then
  // the variables keep their defaults.
  cli.add_flag("--headless", options.headless, "run without a window, GL or sound device");
  cli.add_option("--script", script, "drive the run from a script file");
  cli.add_option("--data-dir", data_dir, "folder of settings.db and pinfall.log");
  cli.add_option("--platform", options.platform, "platform code to run as")
      ->check(CLI::IsMember({"desktop", "android", "ios"}));
  cli.add_option("--size", size, "screen size WxH in pixels (default 720x1280)");
  cli.add_option("--scene", options.scene, "first scene, by name or by the path of a scene file");
  cli.add_option("--frame-dt", options.frame_dt, "fixed frame time in seconds")
      ->check(CLI::Range(0.0001, 1.0));
  cli.add_flag("--demo", options.demo, "the built-in bowler plays");
  cli.add_option("--games", options.games, "demo: stop after N games")->check(CLI::Range(0, INT32_MAX));
  cli.add_option("--players", options.players, "demo: 1 or 2 players")->check(CLI::Range(1, 2));
  cli.add_option("--screenshots", screenshot_dir,
                 "demo: save a screenshot after every bowling frame into this folder");
  cli.add_flag("--fullscreen", options.fullscreen, "start in fullscreen");
  cli.add_flag("--gles", options.gles, "use an OpenGL ES 3.0 context");
  cli.add_option("--log-level", options.log_level, "trace, debug, info, warn, error or off");
  cli.add_option("--quit-after-frames", options.quit_after_frames, "end after N frames")
      ->check(CLI::Range(0, INT32_MAX));
  cli.add_option("--asset-dir", asset_dirs, "an extra asset folder searched first (repeatable)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 throws for help as well, with exit code 0; cli.exit then prints the help text. Real
    // faults get one line on stderr and this program's own exit code.
    if (e.get_exit_code() == 0) return cli.exit(e);  // --help
    std::fprintf(stderr, "pinfall: %s (see --help)\n", e.what());
    return pf::kExitUsage;
  }
  // Without --size the width and height stay as RunOptions set them.
  if (!size.empty() && !parse_size(size, options.width, options.height)) {
    std::fprintf(stderr, "pinfall: --size takes WxH, each side 16 to 16384, such as 720x1280\n");
    return pf::kExitUsage;
  }
  if (const std::string fault = check_options(options, cli, script); !fault.empty()) {
    std::fprintf(stderr, "pinfall: %s\n", fault.c_str());
    return pf::kExitUsage;
  }
  // Copied only when given, so an option left out keeps the RunOptions default.
  if (!script.empty()) options.script = script;
  if (!data_dir.empty()) options.data_dir = data_dir;
  if (!screenshot_dir.empty()) options.screenshot_dir = screenshot_dir;
  for (const auto& d : asset_dirs) options.asset_dirs.emplace_back(d);

  // Declared before the runtime and so destroyed after it.
  pf::TypeRegistry types;
  pf::register_game_types(types);

  // The demo bowler starts in the main menu and goes to the lane by its buttons (or plays where
  // --scene puts it), in the mode it was asked for.
  std::unique_ptr<pf::DemoBowler> demo;
  if (options.demo) {
    pf::state::set_socre::play_status =
        options.players == 2 ? pf::state::Status::Double_player : pf::state::Status::Single_player;
    pf::DemoBowler::Options demo_options{options.games, options.players, 2026, true, options.screenshot_dir};
    std::error_code ec;
    // A folder that already exists is no error, and with no folder asked for ec stays clear.
    if (demo_options.screenshots) std::filesystem::create_directories(*demo_options.screenshots, ec);
    if (ec) {
      std::fprintf(stderr, "pinfall: cannot make the screenshot folder %s: %s\n",
                   demo_options.screenshots->string().c_str(), ec.message().c_str());
      return pf::kExitUsage;
    }
    demo = std::make_unique<pf::DemoBowler>(demo_options);
  }

  pf::Runtime runtime(types, options);
  runtime.add_installer(pf::install_game_systems);
  if (!options.headless) {
    runtime.preload_first_scene();  // decoded while the window opens
    std::string error;
    auto window = pf::WindowPlatform::open(options, error);
    if (!window) {
      std::fprintf(stderr, "pinfall: %s\n", error.c_str());
      return pf::kExitNoDisplay;
    }
    // Reached only with an open window; a headless run sets no platform here.
    runtime.set_platform(std::move(window));
  }
  // The lambda holds demo by reference, which works because demo is declared before the runtime
  // and outlives it.
  if (demo) runtime.add_frame_observer([&demo](pf::Runtime& rt) { demo->after_frame(rt); });
  // A nonzero status from start becomes the exit code, and run is not entered.
  if (int status = runtime.start()) return status;
  return runtime.run();
}
