/*
 * Turns the JSON settings of a scene into a checked RenderSettings, starting from the struct's
 * defaults. Ambient light is read first, then fog, whose mere presence as an object switches it
 * on.
 */
#include "engine/render/render_settings.hpp"

#include "engine/core/data_error.hpp"
#include "engine/core/field_codec.hpp"
#include "engine/data/data_file.hpp"

namespace pf {

static void check_colour(const Vec3& c, const char* what) {
  // Written as a negated range test so that NaN, which fails each comparison, is refused too.
  for (int i = 0; i < 3; ++i)
    if (!(c[i] >= 0 && c[i] <= 1)) throw DataError(std::string(what) + " values must be between 0 and 1");
}

RenderSettings parse_render_settings(const nlohmann::json& settings) {
  RenderSettings s;
  if (!settings.is_object()) return s;
  read_json_key(settings, "ambient", s.ambient, "settings ");
  check_colour(s.ambient, "settings \"ambient\"");
  // A null "fog" counts as absent and leaves fog off.
  if (settings.contains("fog") && !settings["fog"].is_null()) {
    const auto& fog = settings["fog"];
    if (!fog.is_object())
      throw DataError("settings \"fog\": expected {\"color\": [r, g, b], \"start\": s, \"end\": e}");
    check_keys(fog, {"color", "start", "end"}, "settings \"fog\": ");
    s.fog = true;
    read_json_key(fog, "color", s.fog_color, "settings \"fog\" ");
    read_json_key(fog, "start", s.fog_start, "settings \"fog\" ");
    read_json_key(fog, "end", s.fog_end, "settings \"fog\" ");
    check_colour(s.fog_color, "settings \"fog\" \"color\"");
    // Equal distances are refused as well: start 30 with end 30 throws.
    if (!(s.fog_start >= 0 && s.fog_end > s.fog_start))
      throw DataError("settings \"fog\": needs 0 <= start < end");
  }
  return s;
}

}  // namespace pf
