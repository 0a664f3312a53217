#pragma once
// A mesh uploaded once into GL buffers, with its bounds for sorting and shadow fitting.

#include <epoxy/gl.h>

#include "engine/render/bounds.hpp"
#include "engine/render/mesh_data.hpp"

namespace pf {

class GpuMesh {
 public:
  // Uploads the vertices and triangles.
  explicit GpuMesh(const MeshData& data);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  // Draws the triangles with the current program (attributes 0 position, 1 normal, 2 uv).
  void draw() const;
  // Bounds in object units.
  const Bounds& bounds() const { return bounds_; }

 private:
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei index_count_ = 0;
  Bounds bounds_;
};

}  // namespace pf
