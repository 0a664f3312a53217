#include "engine/render/mesh_data.hpp"

#include <algorithm>

namespace pf {

void MeshData::compute_bounds() {
  if (vertices.empty()) {
    bounds_min = bounds_max = Vec3(0);
    return;
  }
  bounds_min = bounds_max = vertices.front().position;
  for (const auto& v : vertices) {
    bounds_min = glm::min(bounds_min, v.position);
    bounds_max = glm::max(bounds_max, v.position);
  }
}

uint32_t MeshData::add(const Vec3& position, const Vec3& normal, const Vec2& uv) {
  vertices.push_back({position, normal, uv});
  return static_cast<uint32_t>(vertices.size() - 1);
}

void MeshData::triangle(uint32_t a, uint32_t b, uint32_t c) {
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
}

void MeshData::triangle_facing(uint32_t a, uint32_t b, uint32_t c, const Vec3& outward) {
  const Vec3& pa = vertices[a].position;
  const Vec3 ab = vertices[b].position - pa, ac = vertices[c].position - pa;
  const Vec3 n = glm::cross(ab, ac);
  // Triangles at a pole of a lathe collapse to a point or a line: they are left out (the test is
  // relative, so it holds for tiny and huge meshes alike).
  if (glm::dot(n, n) <= 1e-10f * glm::dot(ab, ab) * glm::dot(ac, ac)) return;
  if (glm::dot(n, outward) >= 0)
    triangle(a, b, c);
  else
    triangle(a, c, b);
}

}  // namespace pf
