#pragma once

#include <algorithm>
#include <cmath>

#include "shape.hpp"

namespace pinfall::assetgen {

// Calls `visit(x, y, coverage)` for every pixel of a width x height grid that `shape` touches, with the
// anti-aliased coverage for an edge ramp `softness` pixels wide. Distances are 1-Lipschitz, so one
// sample at the centre of a block tells whether the whole block is clear of the edge: blocks far
// outside are skipped and blocks deep inside are covered without measuring each pixel. Blocks near the
// edge are split once more before single pixels are measured.
template <typename Visit>
void rasterize(const Shape& shape, float softness, int width, int height, Visit&& visit) {
  constexpr int kBlock = 16;
  constexpr int kTile = 4;
  const Box& b = shape.bounds();
  const int x0 = std::max(0, static_cast<int>(std::floor(b.min.x - softness)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(b.min.y - softness)) - 1);
  const int x1 = std::min(width, static_cast<int>(std::ceil(b.max.x + softness)) + 2);
  const int y1 = std::min(height, static_cast<int>(std::ceil(b.max.y + softness)) + 2);
  // Half the diagonal of a square of side n, with room for distance estimates that are not quite exact.
  auto margin = [softness](int n) { return 1.5f * static_cast<float>(n) * 0.7072f + softness * 0.5f + 0.5f; };
  auto centre_distance = [&](int ax, int ay, int bx, int by) {
    return shape.distance({static_cast<float>(ax + bx) * 0.5f, static_cast<float>(ay + by) * 0.5f});
  };
  auto fill = [&](int ax, int ay, int bx, int by) {
    for (int y = ay; y < by; ++y) {
      for (int x = ax; x < bx; ++x) visit(x, y, 1.0f);
    }
  };
  for (int by = y0; by < y1; by += kBlock) {
    const int ey = std::min(by + kBlock, y1);
    for (int bx = x0; bx < x1; bx += kBlock) {
      const int ex = std::min(bx + kBlock, x1);
      const float d = centre_distance(bx, by, ex, ey);
      if (d > margin(kBlock)) continue;
      if (d < -margin(kBlock)) {
        fill(bx, by, ex, ey);
        continue;
      }
      for (int ty = by; ty < ey; ty += kTile) {
        const int fy = std::min(ty + kTile, ey);
        for (int tx = bx; tx < ex; tx += kTile) {
          const int fx = std::min(tx + kTile, ex);
          const float dt = centre_distance(tx, ty, fx, fy);
          if (dt > margin(kTile)) continue;
          if (dt < -margin(kTile)) {
            fill(tx, ty, fx, fy);
            continue;
          }
          for (int y = ty; y < fy; ++y) {
            for (int x = tx; x < fx; ++x) {
              const float dp = shape.distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
              const float coverage = std::clamp(0.5f - dp / softness, 0.0f, 1.0f);
              if (coverage > 0.0f) visit(x, y, coverage);
            }
          }
        }
      }
    }
  }
}

}  // namespace pinfall::assetgen
