#pragma once
// A linked GL program built from one vertex and one fragment source. The same sources serve
// OpenGL 3.3 core and OpenGL ES 3.0: the version line (and, for ES, the precision lines) is put
// in front of each.

#include <epoxy/gl.h>

#include <span>
#include <string>

namespace pf {

class ProgramCache;

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ShaderProgram(ShaderProgram&& other) noexcept : id_(other.id_) { other.id_ = 0; }
  ShaderProgram& operator=(ShaderProgram&& other) noexcept;

  // The meshes' vertex attributes, in their slots: a_position, a_normal, a_uv.
  static std::span<const char* const> mesh_attributes();

  // Compiles and links (or, with a cache, links the binary kept from an earlier run, and keeps
  // the binary of one linked from source), the `attributes` bound to slots 0, 1, 2... in order;
  // on failure returns false and sets `error` to the driver's log.
  bool build(const char* vertex_source, const char* fragment_source, std::string& error,
             const ProgramCache* cache = nullptr, std::span<const char* const> attributes = mesh_attributes());
  // True once built.
  bool ready() const { return id_ != 0; }
  // The location of a uniform (-1 when the program has none of that name); look it up once.
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  // Makes the program current.
  void use() const { glUseProgram(id_); }

  // The lines put before every shader source for the current context.
  static std::string header();

 private:
  GLuint id_ = 0;
};

}  // namespace pf
