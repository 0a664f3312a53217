#pragma once
// A mesh on the CPU side: vertices with position, normal and texture coordinate, and triangles.
// Triangles wind so that cross(b - a, c - a) points out of the surface.

#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

namespace pf {

// One vertex as the shaders read it.
struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};  // unit length
  Vec2 uv{0};
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle
  Vec3 bounds_min{0};             // axis-aligned bounds of the positions, object units
  Vec3 bounds_max{0};

  // Sets the bounds from the vertices.
  void compute_bounds();
  // Appends a vertex and returns its index.
  uint32_t add(const Vec3& position, const Vec3& normal, const Vec2& uv);
  // Appends a triangle as given.
  void triangle(uint32_t a, uint32_t b, uint32_t c);
  // Appends a triangle wound so that it faces `outward`; degenerate triangles are left out.
  void triangle_facing(uint32_t a, uint32_t b, uint32_t c, const Vec3& outward);
};

}  // namespace pf
