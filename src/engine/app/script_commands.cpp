// The table of script commands (the README's "Scripts" section lists them for players). Each entry
// reads its words through ScriptWords and gives back what the command does; nothing is parsed twice.
#include "engine/app/script_commands.hpp"

#include <SDL.h>
#include <spdlog/fmt/fmt.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/app/runtime.hpp"
#include "engine/app/script_words.hpp"
#include "engine/core/class_value.hpp"
#include "engine/core/screen_capture.hpp"
#include "engine/input/input.hpp"
#include "engine/store/settings_store.hpp"

namespace pf {

namespace {

using Step = std::function<void(Runtime&)>;

// A `wait` longer than this is surely a mistake (a day of game time).
constexpr double kMaxWaitSeconds = 86400;
// World positions an object can be moved to (scene units).
constexpr double kMaxPosition = 1e6;

// One row of the command table. read checks the words while the script is parsed and returns a
// closure for later. Only that closure sees the Runtime, so whatever depends on the run, such as
// the frame time or the objects in the scene, is checked when the step is reached.
struct CommandForm {
  std::string_view name;
  std::string_view form;  // the grammar, as messages show it
  Step (*read)(ScriptWords&);
};

// A bad name stops the script at parsing, because fail throws and the unknown code is never
// returned. "back" is tested before SDL is asked.
int key_code(const std::string& name, ScriptWords& w) {
  if (name == "back") return kBackKey;
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return name[0];
  const SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
  if (k == SDLK_UNKNOWN) w.fail("unknown key \"" + name + "\"");
  return static_cast<int>(k);
}

// Seconds are turned into frames by rounding up, less a millionth of a frame so that a rounding
// error in the division adds no extra one. At 1/60 s, 0.5 s runs 30 frames, and 0.51 s, which is
// 30.6 frames, runs 31.
Step read_wait(ScriptWords& w) {
  const double seconds = w.number(0, kMaxWaitSeconds, "wait needs seconds from 0 to 86400");
  w.end();
  return [seconds](Runtime& run) {
    // The frame time is known only now (a tiny --frame-dt makes a long wait of very many frames).
    const double frames = std::ceil(seconds / run.fixed_dt() - 1e-6);
    // Tested as a double, before the cast to long. A full day at 1/60 s is about 5.2 million
    // frames and passes; at 0.001 s it is about 86 million and fails.
    if (frames > double(kMaxScriptFrames))
      throw ScriptFailure(fmt::format("wait {} is more than {} frames of {} s, the most one command runs",
                                      seconds, kMaxScriptFrames, run.fixed_dt()));
    run.run_frames(static_cast<long>(frames));
  };
}

Step read_frames(ScriptWords& w) {
  const auto n = w.integer(0, kMaxScriptFrames, "frames needs a whole number from 0 to 10000000");
  w.end();
  return [n](Runtime& run) { run.run_frames(static_cast<long>(n)); };
}

Step read_pointer(ScriptWords& w) {
  const std::string action = w.choice({"down", "move", "up"});
  const ScriptPoint p = w.point();
  w.end();
  // The point is worked out when the step runs, so @NAME finds the object where it is by then. If
  // it cannot be seen, screen_point throws before any input is fed.
  return [action, p](Runtime& run) {
    const Vec2 at = run.screen_point(p);
    if (action == "move")
      run.input().feed_pointer_move(at);
    else
      run.input().feed_pointer_button(action == "down", at);
  };
}

Step read_touch(ScriptWords& w) {
  const std::string& phase_name = w.choice({"begin", "move", "end", "cancel"});
  // choice has already refused other words, so the last branch can only mean "cancel".
  const TouchPhase phase = phase_name == "begin"  ? TouchPhase::Began
                           : phase_name == "move" ? TouchPhase::Moved
                           : phase_name == "end"  ? TouchPhase::Ended
                                                  : TouchPhase::Canceled;
  // The limits are those of a 32-bit int, so the cast cannot change the value; negative IDs are
  // allowed.
  const auto id = static_cast<int>(w.integer(INT32_MIN, INT32_MAX, "a touch ID is a whole number (32 bits)"));
  const ScriptPoint p = w.point();
  w.end();
  return [phase, id, p](Runtime& run) { run.input().feed_touch(id, phase, run.screen_point(p)); };
}

Step read_key(ScriptWords& w) {
  // The direction and the name are taken in separate statements because each call moves on to the
  // next word.
  const bool down = w.choice({"down", "up"}) == "down";
  const int code = key_code(w.word(), w);
  w.end();
  return [down, code](Runtime& run) { run.input().feed_key(code, down); };
}

// Takes a single word, so text with spaces must be quoted or end() rejects the rest.
Step read_text(ScriptWords& w) {
  std::string text = w.word();
  w.end();
  return [text](Runtime& run) { run.input().feed_text(text); };
}

Step read_message(ScriptWords& w) {
  std::string object = w.word();
  std::string operation = w.word();
  w.end();
  return [object, operation](Runtime& run) {
    // Without a scene the message is dropped silently, whereas move fails in that case.
    if (Scene* scene = run.engine().scene()) scene->send_message(object, operation);
  };
}

Step read_move(ScriptWords& w) {
  std::string name = w.word();
  Vec3 to;
  // A loop fixes the reading order as X, Y, Z; three calls as arguments of one constructor call
  // could be evaluated in another order.
  for (int i = 0; i < 3; ++i)
    to[i] = static_cast<float>(
        w.number(-kMaxPosition, kMaxPosition, "move needs three numbers from -1e6 to 1e6"));
  w.end();
  return [name, to](Runtime& run) {
    Object* o = run.engine().scene() ? run.engine().scene()->find_any(name) : nullptr;
    if (!o) throw ScriptFailure("no object named \"" + name + "\"");
    o->set_position(to);
  };
}

// The scene name is not checked at parsing, only passed to the engine when the step runs.
Step read_load(ScriptWords& w) {
  std::string scene = w.word();
  w.end();
  return [scene](Runtime& run) { run.engine().load_scene(scene); };
}

Step read_set(ScriptWords& w) {
  const std::string kind = w.choice({"int", "text", "class"});
  std::string key = w.word();
  Step step;
  if (kind == "int") {
    const auto value =
        static_cast<int32_t>(w.integer(INT32_MIN, INT32_MAX, "set int needs a 32-bit whole number"));
    step = [key, value](Runtime& run) { run.settings().set_int(key, value); };
  } else if (kind == "text") {
    // The capture calls word() now, during parsing, so a missing value is reported before the run
    // starts and the step keeps its own copy.
    step = [key, value = w.word()](Runtime& run) { run.settings().set_text(key, value); };
  } else {
    step = [key, value = w.word()](Runtime&) {
      ClassValueBase* v = ClassValueBase::find(key);
      if (!v) throw ScriptFailure("no class-wide value named \"" + key + "\"");
      // A value is read as JSON (numbers, true/false) or else as a name (an enumerator).
      auto j = nlohmann::json::parse(value, nullptr, false);
      // Parsing with exceptions off marks bad JSON as discarded: true becomes a boolean, while
      // Fast is not JSON and is passed on as a string.
      if (j.is_discarded()) j = value;
      v->from_json(j);
    };
  }
  // Comes after the branches because each of them takes its own last word.
  w.end();
  return step;
}

Step read_dump(ScriptWords& w) {
  std::string file = w.word();
  w.end();
  return [file](Runtime& run) {
    // write_dump returns its reason instead of throwing; turning it into a ScriptFailure lets
    // run_script name the line.
    if (const std::string why = run.write_dump(file); !why.empty()) throw ScriptFailure(why);
  };
}

Step read_screenshot(ScriptWords& w) {
  std::string file = w.word();
  // The factor is optional, so more() is asked before a word is taken; without one the factor is
  // 1.
  const int factor =
      w.more() ? static_cast<int>(w.integer(1, 8, "a screenshot's size factor is a whole number from 1 to 8"))
               : 1;
  w.end();
  return [file, factor](Runtime& run) { run.engine().systems().get<ScreenCapture>().capture(file, factor); };
}

Step read_quit(ScriptWords& w) {
  w.end();
  // stop only sets a flag, which run_script tests before each command, so the lines after quit are
  // not carried out.
  return [](Runtime& run) { run.stop(kExitOk); };
}

// The forms are shown in error messages and are not used for parsing, so a change to a reader's
// words must be repeated here.
constexpr CommandForm kCommands[] = {
    {"wait", "wait SECONDS", read_wait},
    {"frames", "frames N", read_frames},
    {"pointer", "pointer down|move|up POINT", read_pointer},
    {"touch", "touch begin|move|end|cancel ID POINT", read_touch},
    {"key", "key down|up NAME", read_key},
    {"text", "text \"STRING\"", read_text},
    {"message", "message OBJECT OPERATION", read_message},
    {"move", "move OBJECT X Y Z", read_move},
    {"load", "load SCENE", read_load},
    {"set", "set int KEY VALUE, set text KEY \"VALUE\" or set class NAME VALUE", read_set},
    {"dump", "dump FILE", read_dump},
    {"screenshot", "screenshot FILE [FACTOR]", read_screenshot},
    {"quit", "quit", read_quit},
};

}  // namespace

// words must not be empty, since the first is read unchecked; parse_script skips blank lines for
// this reason. Names match exactly, so "Wait" is unknown.
Step read_script_command(const std::vector<std::string>& words, int line) {
  for (const CommandForm& c : kCommands)
    if (words[0] == c.name) {
      // This reader is gone once the step is returned, so steps must capture values and never w.
      ScriptWords w(words, line, c.form);
      return c.read(w);
    }
  throw ScriptError(line, "unknown command \"" + words[0] + "\"");
}

}  // namespace pf
