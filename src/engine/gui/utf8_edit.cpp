#include "engine/gui/utf8_edit.hpp"

#include <cstdint>

namespace pf::utf8 {

static bool continuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

int length(std::string_view text) {
  int n = 0;
  for (unsigned char c : text)
    if (!continuation(c)) ++n;
  return n;
}

// The byte length of a well-formed character starting at s[i], or 0 for a malformed one
// (a stray continuation byte, a truncated sequence, an overlong form, a surrogate, > U+10FFFF).
static size_t sequence_length(std::string_view s, size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  size_t n = 0;
  uint32_t cp = 0;
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) {
    n = 2;
    cp = c & 0x1Fu;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3;
    cp = c & 0x0Fu;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4;
    cp = c & 0x07u;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if (!continuation(b)) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  static constexpr uint32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

bool append_limited(std::string& text, std::string_view typed, int max_length) {
  int count = length(text);
  bool changed = false;
  for (size_t i = 0; i < typed.size();) {
    const size_t n = sequence_length(typed, i);
    if (n == 0) {
      ++i;  // a malformed byte is dropped alone; what follows may still be good
      continue;
    }
    const auto c = static_cast<unsigned char>(typed[i]);
    const bool control = n == 1 && (c < 0x20 || c == 0x7F);
    if (!control) {
      if (max_length > 0 && count >= max_length) break;  // full: this and every later character is refused
      text.append(typed.substr(i, n));
      ++count;
      changed = true;
    }
    i += n;
  }
  return changed;
}

bool erase_last(std::string& text) {
  if (text.empty()) return false;
  size_t i = text.size() - 1;
  while (i > 0 && continuation(static_cast<unsigned char>(text[i]))) --i;
  text.erase(i);
  return true;
}

}  // namespace pf::utf8
