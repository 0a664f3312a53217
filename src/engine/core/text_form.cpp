/*
 * Turns values into text; both floating-point overloads share one template, so they treat NaN and
 * infinities alike.
 */
#include "engine/core/text_form.hpp"

#include <charconv>
#include <cmath>

namespace pf {

std::string text_of(bool value) {
  return value ? "True" : "False";
}

std::string text_of(int32_t value) {
  return std::to_string(value);
}

template <class F>
static std::string shortest(F value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // The longest shortest-form double, such as -2.2250738585072014e-308, takes 24 characters, so 64
  // are ample.
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

std::string text_of(float value) {
  return shortest(value);
}
std::string text_of(double value) {
  return shortest(value);
}

}  // namespace pf
