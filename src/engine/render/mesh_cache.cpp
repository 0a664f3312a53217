/*
 * Finds or builds the GPU mesh for a renderer; a lathe profile takes precedence over a mesh name.
 * Failures are stored as null, so a bad name or profile is logged once and not tried again.
 * Entries stay as long as the cache, which keeps returned pointers valid.
 */
#include "engine/render/mesh_cache.hpp"

#include <spdlog/spdlog.h>

#include "engine/core/object.hpp"
#include "engine/render/built_in_meshes.hpp"
#include "engine/render/lathe.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace pf {

// FNV-1a over the profile's bytes and the segment count: equal profiles share one upload.
static uint64_t lathe_key(const MeshRenderer& r) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* data, size_t n) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  };
  // The same profile with 12 and with 24 segments gives different meshes, so the count is part of
  // the key.
  mix(&r.segments, sizeof r.segments);
  mix(r.lathe_profile.data(), r.lathe_profile.size() * sizeof(Vec2));
  return h;
}

const GpuMesh* MeshCache::get(const MeshRenderer& r) {
  if (!r.lathe_profile.empty()) {
    // The key is recomputed from the content on each call, so a profile edited in place finds or
    // builds its own mesh without any invalidation.
    const uint64_t key = lathe_key(r);
    if (auto it = lathes_.find(key); it != lathes_.end()) return it->second.get();
    std::unique_ptr<GpuMesh> mesh;
    // Game code may change the profile after the scene checked it.
    if (auto problem = lathe_problem(r.lathe_profile, r.segments); problem.empty())
      mesh = std::make_unique<GpuMesh>(make_lathe(r.lathe_profile, r.segments));
    else
      spdlog::error("MeshRenderer on \"{}\": {}; nothing drawn", r.object().path(), problem);
    return lathes_.emplace(key, std::move(mesh)).first->second.get();
  }
  if (r.mesh.empty()) return nullptr;
  if (auto it = by_name_.find(r.mesh.name); it != by_name_.end()) return it->second.get();
  std::unique_ptr<GpuMesh> mesh;
  if (auto data = make_built_in_mesh(r.mesh.name))
    mesh = std::make_unique<GpuMesh>(*data);
  else
    spdlog::error("mesh \"{}\" is not a built-in mesh; nothing drawn for it", r.mesh.name);
  return by_name_.emplace(r.mesh.name, std::move(mesh)).first->second.get();
}

}  // namespace pf
