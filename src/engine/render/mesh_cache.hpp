#pragma once
// The uploaded meshes, built the first time a renderer needs them: built-in meshes by name, custom
// lathes by their profile and segments.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/gpu_mesh.hpp"

namespace pf {

class MeshRenderer;

class MeshCache {
 public:
  // The mesh a renderer draws; null (logged once) when it names no mesh this renderer can build.
  const GpuMesh* get(const MeshRenderer& renderer);

 private:
  std::unordered_map<std::string, std::unique_ptr<GpuMesh>> by_name_;  // null: unknown, logged
  std::unordered_map<uint64_t, std::unique_ptr<GpuMesh>> lathes_;      // by a hash of profile and segments
};

}  // namespace pf
