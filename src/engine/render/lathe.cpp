#include "engine/render/lathe.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>

namespace pf {

std::string lathe_problem(const std::vector<Vec2>& profile, int segments) {
  if (profile.size() < 2) return "a lathe profile needs at least two [radius, y] points";
  if (segments < 3 || segments > 256) return "segments must be between 3 and 256";
  for (size_t i = 0; i < profile.size(); ++i) {
    const Vec2 p = profile[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "point " + std::to_string(i) + " is not finite";
    if (p.x < 0) return "point " + std::to_string(i) + " has a negative radius";
    if (i > 0 && glm::distance(p, profile[i - 1]) < 1e-6f)
      return "points " + std::to_string(i - 1) + " and " + std::to_string(i) + " are the same";
  }
  return {};
}

namespace {

// The profile's direction at each segment and the normals the surface takes at each point.
struct Profile {
  std::vector<Vec2> points;
  bool loop = false;                 // the last point closes onto the first (dropped from points)
  float side = 1;                    // -1 when the normals to the right of travel point inward
  std::vector<Vec2> segment_normal;  // (radius, y) normal of segment i, from point i to i + 1
  std::vector<float> v;              // texture v at each point: arc length from the start, 0..1
};

Vec2 right_of(Vec2 d) {
  return glm::normalize(Vec2(d.y, -d.x));
}

Profile analyse(const std::vector<Vec2>& given) {
  Profile p;
  p.points = given;
  p.loop = given.size() > 2 && glm::distance(given.front(), given.back()) < 1e-6f;
  if (p.loop) p.points.pop_back();
  const size_t n = p.points.size();
  const size_t segments = p.loop ? n : n - 1;
  if (p.loop) {
    // A loop listed clockwise in the (radius, y) plane has its right-hand normals inside.
    float area = 0;
    for (size_t i = 0; i < n; ++i) {
      const Vec2 a = p.points[i], b = p.points[(i + 1) % n];
      area += a.x * b.y - b.x * a.y;
    }
    p.side = area >= 0 ? 1.0f : -1.0f;
  }
  for (size_t i = 0; i < segments; ++i)
    p.segment_normal.push_back(p.side * right_of(p.points[(i + 1) % n] - p.points[i]));
  float length = 0;
  p.v.push_back(0);
  for (size_t i = 0; i < segments; ++i) {
    length += glm::distance(p.points[i], p.points[(i + 1) % n]);
    p.v.push_back(length);
  }
  for (float& v : p.v) v /= length;
  return p;
}

// The normal at point `i` seen from segment `s` (one of the two segments that meet there): the
// average of both where they meet smoothly, the segment's own normal at a kink.
Vec2 normal_at(const Profile& p, size_t s, size_t i) {
  const size_t segments = p.segment_normal.size();
  const Vec2 own = p.segment_normal[s];
  const bool at_start = s == i;
  std::optional<size_t> other;
  if (at_start && (s > 0 || p.loop)) other = (s + segments - 1) % segments;
  if (!at_start && (s + 1 < segments || p.loop)) other = (s + 1) % segments;
  if (!other) {
    // An open end on the axis is a pole: the surface there faces straight along the axis.
    if (p.points[i].x <= 1e-6f) return Vec2(0, own.y >= 0 ? 1.0f : -1.0f);
    return own;
  }
  const Vec2 theirs = p.segment_normal[*other];
  constexpr float kCreaseCos = 0.6428f;  // cos 50 degrees
  if (glm::dot(own, theirs) < kCreaseCos) return own;
  return glm::normalize(own + theirs);
}

Vec3 around(Vec2 rz, float angle) {
  return {rz.x * std::cos(angle), 0, rz.x * std::sin(angle)};
}

// The angle of step j of `segments`; the sides and the end discs share it, so their rims meet exactly.
float angle_of(int j, int segments) {
  return 2.0f * std::numbers::pi_v<float> * static_cast<float>(j % segments) / static_cast<float>(segments);
}

// A flat disc closing an open end at height y and radius r, facing up (+1) or down (-1).
void add_cap(MeshData& m, float r, float y, float facing, int segments, float max_radius) {
  const Vec3 n(0, facing, 0);
  const uint32_t centre = m.add(Vec3(0, y, 0), n, Vec2(0.5f));
  std::vector<uint32_t> rim;
  for (int j = 0; j < segments; ++j) {
    const float a = angle_of(j, segments);
    const Vec3 p = around(Vec2(r, 0), a) + Vec3(0, y, 0);
    rim.push_back(m.add(p, n, Vec2(p.x, p.z) / (2 * max_radius) + Vec2(0.5f)));
  }
  for (int j = 0; j < segments; ++j) m.triangle_facing(centre, rim[j], rim[(j + 1) % segments], n);
}

}  // namespace

MeshData make_lathe(const std::vector<Vec2>& profile_points, int segments) {
  const Profile p = analyse(profile_points);
  const size_t n = p.points.size();
  float max_radius = 0;
  for (const Vec2 q : p.points) max_radius = std::max(max_radius, q.x);
  if (max_radius <= 0) max_radius = 1;

  MeshData m;
  for (size_t s = 0; s < p.segment_normal.size(); ++s) {
    const size_t i0 = s, i1 = (s + 1) % n;
    const Vec2 n0 = normal_at(p, s, i0), n1 = normal_at(p, s, i1);
    // Two rings of segments + 1 vertices (the seam is doubled so u can run from 0 to 1).
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    for (const auto& [i, nn, v] : {std::tuple{i0, n0, p.v[s]}, std::tuple{i1, n1, p.v[s + 1]}})
      for (int j = 0; j <= segments; ++j) {
        const float a = angle_of(j, segments);
        const Vec3 pos = around(p.points[i], a) + Vec3(0, p.points[i].y, 0);
        const Vec3 normal = glm::normalize(around(Vec2(nn.x, 0), a) + Vec3(0, nn.y, 0));
        m.add(pos, normal, Vec2(static_cast<float>(j) / static_cast<float>(segments), v));
      }
    const uint32_t ring = static_cast<uint32_t>(segments + 1);
    for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
      const uint32_t a = base + j, b = base + j + 1, c = base + ring + j, d = base + ring + j + 1;
      const Vec3 outward =
          m.vertices[a].normal + m.vertices[b].normal + m.vertices[c].normal + m.vertices[d].normal;
      m.triangle_facing(a, c, b, outward);
      m.triangle_facing(b, c, d, outward);
    }
  }
  if (!p.loop) {
    const Vec2 first = p.points.front(), last = p.points.back();
    // An end off the axis is a hole; its disc faces the way the surface leaves the profile there.
    auto facing = [](Vec2 away, Vec2 normal) {
      if (std::abs(away.y) > 1e-6f) return away.y > 0 ? 1.0f : -1.0f;
      return normal.y >= 0 ? 1.0f : -1.0f;
    };
    if (first.x > 1e-6f)
      add_cap(m, first.x, first.y, facing(first - p.points[1], p.segment_normal.front()), segments,
              max_radius);
    if (last.x > 1e-6f)
      add_cap(m, last.x, last.y, facing(last - p.points[n - 2], p.segment_normal.back()), segments,
              max_radius);
  }
  m.compute_bounds();
  return m;
}

}  // namespace pf
