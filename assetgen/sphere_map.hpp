#pragma once

#include <functional>
#include <glm/vec3.hpp>

#include "image.hpp"

namespace pinfall::assetgen {

// An equirectangular texture (u = longitude, v = latitude) whose pixels come from `surface`, given the
// unit direction from the sphere's centre (y up). Sampling by direction leaves no seam and no pole pinch.
Image sphere_map(int width, int height, const std::function<Color(glm::vec3)>& surface);

// The angle in radians between two unit directions.
float angle_between(glm::vec3 a, glm::vec3 b);

}  // namespace pinfall::assetgen
