/*
 * Turns the JSON of a clip file into a Clip, checking values on the way so that playback can rely
 * on them: a length above zero, at least one key per track, and key times in order within the
 * clip. Control runs from the file to parse_clip(), then to each track and each of its keys.
 * Problems found here are thrown as DataError, and the prefix handed down as "where" grows on the
 * way, giving messages such as "track 2: key 3: time must be a number".
 */
#include "engine/anim/clip_parser.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/data_error.hpp"
#include "engine/core/field_codec.hpp"
#include "engine/core/text_form.hpp"
#include "engine/data/data_file.hpp"

namespace pf {

using nlohmann::json;

static float finite_number(const json& j, const std::string& what) {
  if (!j.is_number()) throw DataError(what + " must be a number, found " + json_text(j));
  const double v = j.get<double>();
  // Written as a negated comparison so that NaN fails too. A value such as 1e39 fits a double but
  // not a float, and is refused before the cast.
  if (!(std::abs(v) <= std::numeric_limits<float>::max()))
    throw DataError(what + " is out of range, found " + json_text(j));
  return static_cast<float>(v);
}

static AnimatedProperty property_of(const json& j, const std::string& where) {
  // A value that is not a string becomes its JSON text, matches no key word, and so ends in the
  // same error as a misspelt one.
  const std::string p = j.is_string() ? j.get<std::string>() : json_text(j);
  if (p == "position") return AnimatedProperty::Position;
  if (p == "rotation") return AnimatedProperty::Rotation;
  if (p == "scale") return AnimatedProperty::Scale;
  if (p == "color") return AnimatedProperty::Color;
  throw DataError(where + "unknown property " + json_text(j) + " (one of position, rotation, scale, color)");
}

static Interpolation interpolation_of(const json& j, const std::string& where) {
  const std::string p = j.is_string() ? j.get<std::string>() : json_text(j);
  if (p == "linear") return Interpolation::Linear;
  if (p == "smooth") return Interpolation::Smooth;
  if (p == "step") return Interpolation::Step;
  throw DataError(where + "unknown interpolation " + json_text(j) + " (one of linear, smooth, step)");
}

static Clip::Key key_of(const json& k, AnimatedProperty property, const std::string& where) {
  const bool color = property == AnimatedProperty::Color;
  // The time comes first, so three components make four elements; only a colour may have a fifth,
  // its alpha.
  if (!k.is_array() || !(k.size() == 4 || (color && k.size() == 5)))
    throw DataError(where + (color ? "must be [t, r, g, b] or [t, r, g, b, a]" : "must be [t, x, y, z]") +
                    ", found " + json_text(k));
  Clip::Key key;
  key.time = finite_number(k[0], where + "time");
  // Set before the loop, so that a given alpha replaces it: the colour key [0.5, 1, 0, 0] becomes
  // time 0.5 and value (1, 0, 0, 1).
  key.value.w = 1;  // a colour without alpha is opaque
  for (size_t i = 1; i < k.size(); ++i)
    key.value[static_cast<int>(i - 1)] = finite_number(k[i], where + "value " + std::to_string(i));
  return key;
}

static Clip::Track track_of(const json& t, float length, const std::string& where) {
  if (!t.is_object()) throw DataError(where + "must be an object, found " + json_text(t));
  check_keys(t, {"path", "property", "keys", "interpolation"}, where);
  Clip::Track track;
  if (t.contains("path")) {
    if (!t["path"].is_string())
      throw DataError(where + "\"path\" must be a text, found " + json_text(t["path"]));
    track.path = t["path"].get<std::string>();
  }
  if (!t.contains("property")) throw DataError(where + "needs a \"property\"");
  // Read before the keys, because the property decides how many elements a key may have.
  track.property = property_of(t["property"], where);
  if (t.contains("interpolation")) track.interpolation = interpolation_of(t["interpolation"], where);
  if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty())
    throw DataError(where + "needs \"keys\": a non-empty array");
  const json& keys = t["keys"];
  for (size_t i = 0; i < keys.size(); ++i) {
    // Keys are counted from 1 in messages, as tracks are.
    const std::string at = where + "key " + std::to_string(i + 1) + ": ";
    Clip::Key key = key_of(keys[i], track.property, at);
    if (key.time < 0 || key.time > length)
      throw DataError(at + "time " + json_text(keys[i][0]) + " is outside the clip (0 to " + text_of(length) +
                      ")");
    // Equal times pass and make a jump: with keys at 0, 1, 1 and 2, times just below 1 use the
    // first two keys, while t = 1 already takes the third key's value.
    if (!track.keys.empty() && key.time < track.keys.back().time)
      throw DataError(at + "time " + json_text(keys[i][0]) + " comes before the previous key's");
    track.keys.push_back(key);
  }
  return track;
}

Clip parse_clip(const json& j) {
  if (!j.is_object()) throw DataError("a clip must be a JSON object");
  check_keys(j, {"length", "loop", "tracks"});
  Clip clip;
  if (!j.contains("length")) throw DataError("needs a \"length\" in seconds");
  clip.length = finite_number(j["length"], "\"length\"");
  // Must hold before the tracks are read, as key times are checked against it. A looping clip also
  // takes its time modulo this length, which zero would break.
  if (!(clip.length > 0))
    throw DataError("\"length\" must be more than 0 seconds, found " + json_text(j["length"]));
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean())
      throw DataError("\"loop\" must be true or false, found " + json_text(j["loop"]));
    clip.loop = j["loop"].get<bool>();
  }
  if (!j.contains("tracks") || !j["tracks"].is_array()) throw DataError("needs \"tracks\": an array");
  const json& tracks = j["tracks"];
  // An empty array is accepted: such a clip runs for its length and drives nothing.
  for (size_t i = 0; i < tracks.size(); ++i)
    clip.tracks.push_back(track_of(tracks[i], clip.length, "track " + std::to_string(i + 1) + ": "));
  return clip;
}

Clip read_clip_file(const std::filesystem::path& file) {
  return load_data_file(file, [](const json& j) { return parse_clip(j); });
}

}  // namespace pf
