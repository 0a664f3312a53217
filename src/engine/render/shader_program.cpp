/*
 * Builds a GL program from a vertex and a fragment source, using a kept binary if the cache has
 * one and otherwise compiling, linking and handing the result to the cache. The object owns one
 * program id and deletes it when destroyed. A new program replaces the old one only once it is
 * ready, so a failed build leaves the old one usable.
 */
#include "engine/render/shader_program.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/render/program_cache.hpp"

namespace pf {

ShaderProgram::~ShaderProgram() {
  if (id_) glDeleteProgram(id_);
}

// Swapping hands the old program to the other object, whose destructor deletes it.
ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
  std::swap(id_, other.id_);
  return *this;
}

// GLSL wants #version first, so the sources passed to build must not carry their own.
std::string ShaderProgram::header() {
  if (epoxy_is_desktop_gl()) return "#version 330 core\n";
  return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
}

static GLuint compile(GLenum stage, const std::string& source, std::string& error) {
  const GLuint s = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
    // At least one byte, so an empty log still gives a valid buffer; c_str() then drops the
    // terminator counted in the length.
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(s, length, nullptr, log.data());
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.c_str();
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// The meshes' attribute slots, the same for every program that draws them.
static constexpr const char* kMeshAttributes[] = {"a_position", "a_normal", "a_uv"};

std::span<const char* const> ShaderProgram::mesh_attributes() {
  return kMeshAttributes;
}

bool ShaderProgram::build(const char* vertex_source, const char* fragment_source, std::string& error,
                          const ProgramCache* cache, std::span<const char* const> attributes) {
  const std::string head = header();
  std::string whole;
  if (cache && cache->enabled()) {
    // Attribute names are part of the key in slot order, since a binary has its slots fixed at
    // link time.
    whole = head + vertex_source + "\n//--- fragment\n" + head + fragment_source + "\n//--- attributes";
    for (const char* a : attributes) whole += std::string(" ") + a;
    if (const GLuint kept = cache->load(whole)) {
      if (id_) glDeleteProgram(id_);
      id_ = kept;
      return true;
    }
  }
  const GLuint vs = compile(GL_VERTEX_SHADER, head + vertex_source, error);
  if (!vs) return false;
  const GLuint fs = compile(GL_FRAGMENT_SHADER, head + fragment_source, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  const GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  // Slots take effect at linking, so they are bound before it.
  for (size_t slot = 0; slot < attributes.size(); ++slot)
    glBindAttribLocation(p, static_cast<GLuint>(slot), attributes[slot]);
  // The hint must also precede linking. A non-empty whole means that the cache is enabled.
  if (!whole.empty()) glProgramParameteri(p, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  glLinkProgram(p);
  // GL only marks attached shaders for deletion; they go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(p, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    glGetProgramInfoLog(p, length, nullptr, log.data());
    error = std::string("link: ") + log.c_str();
    glDeleteProgram(p);
    return false;
  }
  if (!whole.empty()) cache->keep(whole, p);
  if (id_) glDeleteProgram(id_);
  id_ = p;
  return true;
}

}  // namespace pf
