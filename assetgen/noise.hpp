#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace pinfall::assetgen {

// A hash of a lattice point and a seed, uniform in [0, 1).
float hash01(int x, int y, std::uint32_t seed);

// Smooth value noise in [0, 1) that repeats every `period` lattice cells in each direction (0 = never).
float value_noise(glm::vec2 p, std::uint32_t seed, glm::ivec2 period = {0, 0});

// Several octaves of value noise in about [0, 1); each octave doubles the frequency and the period.
float fbm(glm::vec2 p, std::uint32_t seed, int octaves, glm::ivec2 period = {0, 0});

// Several octaves of 3D Perlin noise in about [-1, 1] (for textures sampled on a sphere: no seams).
float fbm3(glm::vec3 p, int octaves);

}  // namespace pinfall::assetgen
