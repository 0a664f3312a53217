/*
 * Both uploads go through one helper that makes a texture, sets its sampling, fills it and
 * restores the previous binding. The caller owns the returned name until it passes it to
 * delete_texture.
 */
#include "engine/gui/gl_texture.hpp"

#include <SDL.h>
#include <epoxy/gl.h>

namespace pf::gl {

bool context_current() {
  return SDL_GL_GetCurrentContext() != nullptr;
}

static uint32_t upload(GLint format, GLenum layout, const unsigned char* pixels, int w, int h, int alignment) {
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
  // One byte per texel is stored, and the swizzle makes a sample read (1, 1, 1, red): a coverage
  // of 128 gives white at about half alpha.
  if (layout == GL_RED) {
    const GLint white_with_alpha[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    for (int i = 0; i < 4; ++i)
      glTexParameteri(GL_TEXTURE_2D, static_cast<GLenum>(GL_TEXTURE_SWIZZLE_R + i), white_with_alpha[i]);
  }
  // Coverage rows are packed with no padding, so they need alignment 1: at 4, a 5-pixel row would
  // be read as 8 bytes and the picture would slant.
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
  glTexImage2D(GL_TEXTURE_2D, 0, format, w, h, 0, layout, GL_UNSIGNED_BYTE, pixels);
  // The renderer keeps its own bindings; leave the one it had.
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
  return t;
}

uint32_t upload_rgba(const unsigned char* pixels, int w, int h) {
  return upload(GL_RGBA8, GL_RGBA, pixels, w, h, 4);
}

uint32_t upload_coverage(const unsigned char* alpha, int w, int h) {
  return upload(GL_R8, GL_RED, alpha, w, h, 1);
}

void delete_texture(uint32_t texture) {
  const GLuint t = texture;
  glDeleteTextures(1, &t);
}

}  // namespace pf::gl
