#include "engine/render/shader_program.hpp"

#include <algorithm>
#include <utility>

namespace pf {

ShaderProgram::~ShaderProgram() {
  if (id_) glDeleteProgram(id_);
}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
  std::swap(id_, other.id_);
  return *this;
}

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
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(s, length, nullptr, log.data());
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.c_str();
    glDeleteShader(s);
    return 0;
  }
  return s;
}

bool ShaderProgram::build(const char* vertex_source, const char* fragment_source, std::string& error) {
  const std::string head = header();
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
  // The meshes' attribute slots, the same for every program.
  glBindAttribLocation(p, 0, "a_position");
  glBindAttribLocation(p, 1, "a_normal");
  glBindAttribLocation(p, 2, "a_uv");
  glLinkProgram(p);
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
  if (id_) glDeleteProgram(id_);
  id_ = p;
  return true;
}

}  // namespace pf
