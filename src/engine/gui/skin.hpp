#pragma once
// A set of named styles for the immediate-mode GUI ("button", "label", "box", "textfield", and any
// the game adds), built in code or read from a skin file (skins/NAME.json):
//   { "styles": { "button": { "normal": {"texture": "btn", "text_color": [1,1,1,1]},
//                             "hover": {...}, "active": {...}, "font_size": 40, "bold": true,
//                             "alignment": "MiddleCenter", "border": [l, r, t, b],
//                             "padding": [l, r, t, b], "rounding": 6, "word_wrap": false } } }
// A style named like a built-in one starts from it; a state not given looks like "normal".

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/gui/style.hpp"

namespace pf::gui {

class Skin {
 public:
  // The look used when no skin is set, and where missing styles are taken from.
  static const Skin& built_in();
  // A skin from a skin file's JSON; throws DataError naming the style and key that are wrong.
  static Skin from_json(const nlohmann::json& j);
  // A skin file; throws DataError naming the file, the style and the key that are wrong.
  static Skin read_file(const std::filesystem::path& file);

  // Adds or replaces a style.
  void set(std::string name, Style style) { styles_[std::move(name)] = std::move(style); }
  // The style of that name, or null.
  const Style* find(std::string_view name) const;
  // Every style by name.
  const std::map<std::string, Style, std::less<>>& styles() const { return styles_; }

 private:
  std::map<std::string, Style, std::less<>> styles_;
};

}  // namespace pf::gui
