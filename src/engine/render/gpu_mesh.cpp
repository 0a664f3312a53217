/*
 * Copies a mesh into GL buffers and records their layout in a vertex array, so drawing needs just
 * that array bound. The object owns the three GL names, so a GL context must be current from
 * construction to destruction.
 */
#include "engine/render/gpu_mesh.hpp"

#include <cstddef>

namespace pf {

GpuMesh::GpuMesh(const MeshData& data) : index_count_(static_cast<GLsizei>(data.indices.size())) {
  for (const auto& v : data.vertices) bounds_.add(v.position);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  // The vertex array remembers this binding, so it must be bound first and released before the
  // index buffer is.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  constexpr GLsizei stride = sizeof(MeshVertex);
  // GL takes buffer offsets as pointers.
  auto offset = [](size_t bytes) { return reinterpret_cast<const void*>(bytes); };
  glEnableVertexAttribArray(0);
  // Each attribute also remembers the buffer bound to GL_ARRAY_BUFFER at this call, which is why
  // unbinding vbo_ afterwards is harmless.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, offset(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, offset(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(MeshVertex, uv)));
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

GpuMesh::~GpuMesh() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
}

void GpuMesh::draw() const {
  glBindVertexArray(vao_);
  // The null pointer means offset 0 in the bound index buffer.
  glDrawElements(GL_TRIANGLES, index_count_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace pf
