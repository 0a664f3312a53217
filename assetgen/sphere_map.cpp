/*
 * Paints a texture by turning a pixel position into a direction on the unit sphere and asking a
 * callback for its colour.
 */
#include "sphere_map.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace pinfall::assetgen {

Image sphere_map(int width, int height, const std::function<Color(glm::vec3)>& surface) {
  Image image(width, height);
  const float pi = std::numbers::pi_v<float>;
  image.shade([&](glm::vec2 p) {
    const float lon = p.x / static_cast<float>(width) * 2.0f * pi - pi;
    const float lat = pi * 0.5f - p.y / static_cast<float>(height) * pi;
    const glm::vec3 dir(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
    return surface(dir);
  });
  return image;
}

float angle_between(glm::vec3 a, glm::vec3 b) {
  // Rounding can carry the dot product of two unit vectors just past 1, where acos gives NaN.
  return std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
}

}  // namespace pinfall::assetgen
