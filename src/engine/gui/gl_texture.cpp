#include "engine/gui/gl_texture.hpp"

#include <SDL.h>
#include <epoxy/gl.h>

namespace pf::gl {

bool context_current() {
  return SDL_GL_GetCurrentContext() != nullptr;
}

uint32_t upload_rgba(const unsigned char* pixels, int w, int h) {
  GLint previous = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
  GLuint t = 0;
  glGenTextures(1, &t);
  if (!t) return 0;
  glBindTexture(GL_TEXTURE_2D, t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // The renderer keeps its own bindings; leave the one it had.
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
  return t;
}

void delete_texture(uint32_t texture) {
  const GLuint t = texture;
  glDeleteTextures(1, &t);
}

void clear_errors() {
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

void clamp_to_edges(uint32_t texture) {
  if (!texture) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace pf::gl
