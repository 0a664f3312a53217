/*
 * Holds styles by name and builds them in two ways: from constants for the built-in skin, and from
 * JSON for a skin file. Each style read starts as a copy of the built-in style of the same name,
 * or a default one, and the keys given are laid over it. Errors gain context as they pass outward,
 * first the state, then the style.
 */
#include "engine/gui/skin.hpp"

#include "engine/core/data_error.hpp"
#include "engine/core/field_codec.hpp"
#include "engine/data/data_file.hpp"

namespace pf::gui {

const Style* Skin::find(std::string_view name) const {
  // The map's transparent comparison looks the view up without making a string. The pointer stays
  // valid while other styles are added, since map nodes don't move.
  const auto it = styles_.find(name);
  return it == styles_.end() ? nullptr : &it->second;
}

static StyleState filled(Vec4 fill) {
  StyleState s;
  s.fill = fill;
  return s;
}

static Skin make_built_in() {
  Skin skin;
  Style label;
  label.word_wrap = true;
  skin.set("label", label);

  Style button;
  button.normal = filled({0.14f, 0.16f, 0.22f, 0.88f});
  button.hover = filled({0.24f, 0.28f, 0.38f, 0.92f});
  button.active = filled({0.07f, 0.08f, 0.12f, 0.95f});
  button.alignment = Alignment::MiddleCenter;
  button.padding = {6, 6, 6, 6};
  button.rounding = 6;
  skin.set("button", button);

  Style box;
  box.normal = box.hover = box.active = filled({0.0f, 0.0f, 0.0f, 0.55f});
  box.alignment = Alignment::UpperCenter;
  box.padding = {6, 6, 6, 6};
  box.rounding = 6;
  skin.set("box", box);

  Style field;
  field.normal = filled({0.04f, 0.05f, 0.08f, 0.88f});
  field.hover = filled({0.08f, 0.09f, 0.14f, 0.9f});
  field.active = filled({0.10f, 0.12f, 0.20f, 0.95f});
  field.alignment = Alignment::MiddleLeft;
  field.padding = {8, 8, 4, 4};
  field.rounding = 4;
  skin.set("textfield", field);

  skin.set("scrollview", Style{});
  return skin;
}

const Skin& Skin::built_in() {
  // Made on the first call and kept for the rest of the run, so references and pointers into it
  // can be held.
  static const Skin skin = make_built_in();
  return skin;
}

static void read_edges(const nlohmann::json& j, const char* key, Edges& out) {
  // The order is left, right, top, bottom, in the file as in Edges. The array starts with the
  // current values, so they are what an absent key leaves in place.
  std::array<float, 4> e{out.left, out.right, out.top, out.bottom};
  read_json_key(j, key, e);
  out = {e[0], e[1], e[2], e[3]};
}

static void read_state(const nlohmann::json& j, StyleState& s) {
  check_keys(j, {"texture", "tint", "fill", "text_color"});
  read_json_key(j, "texture", s.texture);
  read_json_key(j, "tint", s.tint);
  read_json_key(j, "fill", s.fill);
  read_json_key(j, "text_color", s.text_color);
}

static Style read_style(const std::string& name, const nlohmann::json& j) {
  check_keys(j, {"normal", "hover", "active", "font_size", "bold", "alignment", "border", "padding",
                 "rounding", "word_wrap"});
  const Style* base = Skin::built_in().find(name);
  Style s = base ? *base : Style{};
  for (auto [key, state] : {std::pair{"normal", &s.normal}, {"hover", &s.hover}, {"active", &s.active}}) {
    if (!j.contains(key)) continue;
    try {
      read_state(j[key], *state);
    } catch (const DataError& e) {
      throw DataError(std::string("\"") + key + "\": " + e.what());
    }
  }
  // A new "normal" also replaces the inherited hover and active looks: a "button" giving only
  // "normal" loses the built-in hover fill. Without "normal", those built-in states stay. This
  // must follow the loop, which completes s.normal before it is copied.
  if (j.contains("normal")) {
    if (!j.contains("hover")) s.hover = s.normal;
    if (!j.contains("active")) s.active = s.normal;
  }
  read_json_key(j, "font_size", s.font_size);
  read_json_key(j, "bold", s.bold);
  read_json_key(j, "alignment", s.alignment);
  read_edges(j, "border", s.border);
  read_edges(j, "padding", s.padding);
  read_json_key(j, "rounding", s.rounding);
  read_json_key(j, "word_wrap", s.word_wrap);
  // Checked on the final value, inherited or read; the negated form also rejects NaN.
  if (!(s.font_size >= 1.0f && s.font_size <= 1000.0f)) throw DataError("\"font_size\" must be 1..1000");
  return s;
}

Skin Skin::read_file(const std::filesystem::path& file) {
  return load_data_file(file, [](const nlohmann::json& j) { return from_json(j); });
}

Skin Skin::from_json(const nlohmann::json& j) {
  check_keys(j, {"styles"});
  Skin skin;
  // A file without "styles" is valid and gives an empty skin, in which each lookup returns null.
  if (!j.contains("styles")) return skin;
  const auto& styles = j["styles"];
  if (!styles.is_object()) throw DataError("\"styles\" must be an object of styles by name");
  for (const auto& [name, style] : styles.items()) {
    try {
      skin.set(name, read_style(name, style));
    } catch (const DataError& e) {
      throw DataError("style \"" + name + "\": " + e.what());
    }
  }
  return skin;
}

}  // namespace pf::gui
