#pragma once
// The default text forms of values in diagnostic lines and on screen.

#include <cstdint>
#include <string>

namespace pf {

// "True" or "False".
std::string text_of(bool value);
// Decimal digits with a sign when negative.
std::string text_of(int32_t value);
// The shortest decimal form that reads back to the same float ("7.914799", "8", "0.5").
std::string text_of(float value);
// The shortest decimal form that reads back to the same double.
std::string text_of(double value);

}  // namespace pf
