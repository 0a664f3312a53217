#pragma once
// One-line text editing on UTF-8 strings: characters are added and removed whole, never a byte
// of one, and a length limit counts characters (code points), not bytes.

#include <string>
#include <string_view>

namespace pf::utf8 {

// Characters (code points) in a valid UTF-8 text.
int length(std::string_view text);
// Appends the typed characters that fit under `max_length` characters (0 or less: no limit), each
// whole; control characters and malformed bytes are dropped. True when the text changed.
bool append_limited(std::string& text, std::string_view typed, int max_length);
// Removes the last character whole; false when the text was empty.
bool erase_last(std::string& text);

}  // namespace pf::utf8
