#pragma once
// The one way data files are read: scenes, templates, clips, materials, skins and the build list.
// The JSON is parsed within a nesting limit, and every failure, of the JSON or of what the file
// holds, becomes a DataError that starts with the file's path:
//   "assets/clips/x.json: not valid JSON: parse error at line 3, column 21: ..."
//   "assets/materials/m.json: \"shininess\": expected a number, found text \"high\""

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/data_error.hpp"

namespace pf {

// How deep arrays and objects may nest in a data file.
inline constexpr int kMaxJsonDepth = 128;

// The JSON of a data file's text; `name` (the file) starts every message. Throws DataError with the
// position the JSON library gives for a syntax error, a number too large or nesting too deep.
nlohmann::json parse_json_text(std::string_view text, const std::string& name);
// The JSON of a data file, read whole; throws DataError when it cannot be read or parsed.
nlohmann::json read_json_file(const std::filesystem::path& file);

// Refuses a JSON value that is not an object, or holds a key not among `known`:
// "unknown key \"colour\" (one of name, tag, ...)", after `where` (which part of the file it is).
// Every data file checks its keys through it.
void check_keys(const nlohmann::json& j, std::initializer_list<std::string_view> known,
                const std::string& where = {});

// A message about a file: the file's name put before it, unless it already starts with it.
std::string with_file(const std::string& name, const std::string& what);

// Turns data-file JSON into a value through `parse` (given the JSON to keep or change); an error it
// raises (DataError, or a type error of the JSON library) is named with the file.
template <class Parse>
auto parse_data(nlohmann::json j, const std::string& name, Parse&& parse) {
  try {
    return parse(j);
  } catch (const std::exception& e) {  // DataError, or the JSON library's type errors
    throw DataError(with_file(name, e.what()));
  }
}

// Reads a data file and turns it into a value through `parse` (fuzz targets call it with text).
template <class Parse>
auto load_data_file(const std::filesystem::path& file, Parse&& parse) {
  return parse_data(read_json_file(file), file.string(), std::forward<Parse>(parse));
}
template <class Parse>
auto load_data_text(std::string_view text, const std::string& name, Parse&& parse) {
  return parse_data(parse_json_text(text, name), name, std::forward<Parse>(parse));
}

}  // namespace pf
