/*
 * Converts floats to and from JSON numbers, resolves object names through the FieldContext, and
 * renders values as text for messages. A value that does not fit ends in a DataError; for a wrong
 * type or range the message quotes it through json_text.
 */
#include "engine/core/field_codec.hpp"

#include <charconv>

namespace pf {

Json float_json(float v) {
  if (!std::isfinite(v)) return nullptr;
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  double d = v;
  // Parsing the shortest digits again as a double makes the dump print just those digits; the
  // widened v remains if formatting fails.
  if (ec == std::errc()) std::from_chars(buf, end, d);
  return d;
}

float float_of(const Json& j) {
  const double d = j.get<double>();
  // Written as a negation so that NaN, which fails every comparison, is refused along with 1e39.
  if (!(std::abs(d) <= std::numeric_limits<float>::max()))
    throw DataError("number out of range: " + json_text(j));
  return static_cast<float>(d);
}

std::string json_text(const Json& j) {
  constexpr size_t kLongest = 80;
  std::string s = j.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (s.size() <= kLongest) return s;
  // If a two-byte character fills bytes 79 and 80, the cut moves back to 79 and drops it whole.
  size_t cut = kLongest;
  while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return s.substr(0, cut) + "...";
}

Object* read_object_name(const Json& j, const FieldContext* ctx) {
  if (j.is_null()) return nullptr;
  if (!j.is_string()) field_type_error("an object name or path", j);
  const auto name = j.get<std::string>();
  if (name.empty()) return nullptr;
  // Without a context no name resolves, so any non-empty name ends in the error below.
  Object* o = ctx ? ctx->resolve_object(name) : nullptr;
  if (!o) throw DataError("no object named \"" + name + "\"");
  return o;
}

const char* asset_kind_name(AssetKind kind) {
  switch (kind) {
    case AssetKind::Texture:
      return "texture";
    case AssetKind::Sound:
      return "sound";
    case AssetKind::Material:
      return "material";
    case AssetKind::Template:
      return "template";
    case AssetKind::Clip:
      return "clip";
    case AssetKind::Mesh:
      return "mesh";
    case AssetKind::Font:
      return "font";
    case AssetKind::Skin:
      return "skin";
  }
  return "asset";
}

}  // namespace pf
