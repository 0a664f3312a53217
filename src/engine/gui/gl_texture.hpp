#pragma once
// The few GL calls of the GUI outside Dear ImGui's own renderer: picture textures.

#include <cstdint>

namespace pf::gl {

// True when this thread has a current GL context (nothing GL may be called otherwise).
bool context_current();
// A new linear-filtered, edge-clamped RGBA8 texture of w x h pixels, rows top first; 0 on failure.
uint32_t upload_rgba(const unsigned char* pixels, int w, int h);
// A texture of one 8-bit channel that samples as white with that channel as its alpha (a font
// atlas's coverage: what an RGBA picture of white texels would give, in a quarter of the memory),
// filtered and clamped as upload_rgba's are, so drivers that compile a shader per sampler state
// draw text and pictures with one; 0 on failure.
uint32_t upload_coverage(const unsigned char* alpha, int w, int h);
// Deletes a texture made by upload_rgba or upload_coverage.
void delete_texture(uint32_t texture);

}  // namespace pf::gl
