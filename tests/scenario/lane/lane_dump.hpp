#pragma once
// A state dump of the lane, read the way a player sees it: labels, what is showing, where things are.

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace pf::test {

class LaneDump {
 public:
  // A dump as parsed (a discarded value when the file was missing or broken).
  explicit LaneDump(nlohmann::json dump);

  // True when the dump was read.
  bool ok() const { return dump_.is_object(); }
  // The entry of the object at a path ("UI/text_total_"), or null.
  const nlohmann::json* object(const std::string& path) const;
  // The text of an object's screen label; "(missing)" when there is no such label.
  std::string label(const std::string& path) const;
  // The three boxes of a frame of the scorecard (frame 1 to 10): first ball, second ball, total.
  std::array<std::string, 3> frame(int frame) const;
  // Whether an object is active in the hierarchy (false when it does not exist).
  bool active(const std::string& path) const;
  // An object's world position (NaN when it does not exist).
  Vec3 position(const std::string& path) const;
  // How many objects have a name that starts with a prefix ("Bowling_Pin_").
  int count_named(const std::string& prefix) const;
  // The diagnostic lines since the previous dump that start with a prefix.
  std::vector<std::string> log_lines(const std::string& prefix) const;
  // The clip names of the sounds played since the previous dump.
  std::vector<std::string> sounds() const;
  // A field of an object's first component of a type (null when either is missing).
  nlohmann::json field(const std::string& path, const std::string& type, const std::string& name) const;
  // The texture name of an object's screen image, or null.
  nlohmann::json image(const std::string& path) const;
  // A stored setting, or null when it is absent.
  nlohmann::json setting(const std::string& key) const;
  // The time scale.
  float time_scale() const;
  // A class-wide value by its name ("TimeController.curScore"), or null.
  nlohmann::json class_value(const std::string& name) const;
  // The scenes loaded since the previous dump, by name.
  std::vector<std::string> loads() const;
  // The texts (or styles) of the immediate-mode buttons pressed since the previous dump.
  std::vector<std::string> gui_presses() const;

 private:
  nlohmann::json dump_;
};

}  // namespace pf::test
