/*
 * Turns JSON text into a document, or into a DataError whose message begins with the name given
 * for the file. read_json_file loads the bytes and passes them to parse_json_text, which runs a
 * LimitedParser over them; that parser fills the document as it goes and stops at the first error.
 * check_keys and with_file serve the next stage, when values are read out of the parsed document
 * and a failure needs a place and a file name.
 */
#include "engine/data/data_file.hpp"

#include <fstream>
#include <sstream>

#include "engine/core/field_codec.hpp"

namespace pf {

using nlohmann::json;

namespace {

// The JSON library's message without its "[json.exception.parse_error.101] " prefix.
std::string library_message(const std::string& what) {
  if (what.starts_with("[json.exception.")) {
    if (const auto end = what.find("] "); end != std::string::npos) return what.substr(end + 2);
  }
  return what;
}

// Builds the document as the library's own parser does, and also counts how deep it nests and
// keeps the library's account of the first error.
class LimitedParser : public nlohmann::detail::json_sax_dom_parser<json> {
 public:
  using Base = nlohmann::detail::json_sax_dom_parser<json>;
  explicit LimitedParser(json& document) : Base(document, false) {}

  // The base class has no virtual methods: these hide its own, and are reached because sax_parse
  // is a template on the handler's type. deeper() runs first, so a refused level is not added to
  // the document, and returning false ends the parse.
  bool start_object(std::size_t n) { return deeper() && Base::start_object(n); }
  bool end_object() {
    --depth_;
    return Base::end_object();
  }
  bool start_array(std::size_t n) { return deeper() && Base::start_array(n); }
  bool end_array() {
    --depth_;
    return Base::end_array();
  }
  template <class Exception>
  bool parse_error(std::size_t byte, const std::string&, const Exception& e) {
    error_ = library_message(e.what());
    // A syntax error says its line and column; other errors (a number too large) only the byte.
    if (error_.find(" at line ") == std::string::npos) error_ += " (at byte " + std::to_string(byte) + ")";
    return false;
  }
  const std::string& error() const { return error_; }

 private:
  bool deeper() {
    // With a limit of 128, the 128th open level passes and the 129th is refused. The end methods
    // give a level back, so siblings do not add up.
    if (++depth_ <= kMaxJsonDepth) return true;
    error_ = "arrays and objects nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return false;
  }
  int depth_ = 0;
  std::string error_;
};

}  // namespace

void check_keys(const json& j, std::initializer_list<std::string_view> known, const std::string& where) {
  if (!j.is_object())
    throw DataError(where + "expected an object, found " + json_kind(j) + " " + json_text(j));
  for (const auto& [key, value] : j.items()) {
    bool ok = false;
    for (std::string_view k : known) ok = ok || key == k;
    if (ok) continue;
    std::string list;
    for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
    throw DataError(where + "unknown key \"" + key + "\" (one of " + list + ")");
  }
}

std::string with_file(const std::string& name, const std::string& what) {
  // The library's prefix goes first, so the name test sees the bare message:
  // "[json.exception.type_error.302] type must be string" for a.json becomes "a.json: type must be
  // string".
  const std::string plain = library_message(what);
  if (name.empty() || plain.starts_with(name + ":")) return plain;
  return name + ": " + plain;
}

json parse_json_text(std::string_view text, const std::string& name) {
  json root;
  LimitedParser sax(root);
  if (!json::sax_parse(text, &sax) || root.is_discarded()) {
    const std::string why = sax.error().empty() ? "the JSON ends too soon" : sax.error();
    throw DataError(name + ": not valid JSON: " + why);
  }
  return root;
}

json read_json_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file.string() + ": cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  if (in.bad()) throw DataError(file.string() + ": cannot be read");
  return parse_json_text(ss.str(), file.string());
}

}  // namespace pf
