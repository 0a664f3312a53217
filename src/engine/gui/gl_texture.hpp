#pragma once
// The few GL calls of the GUI outside Dear ImGui's own renderer: picture textures.

#include <cstdint>

namespace pf::gl {

// True when this thread has a current GL context (nothing GL may be called otherwise).
bool context_current();
// A new linear-filtered, edge-clamped RGBA8 texture of w x h pixels, rows top first; 0 on failure.
uint32_t upload_rgba(const unsigned char* pixels, int w, int h);
// Deletes a texture made by upload_rgba.
void delete_texture(uint32_t texture);
// Makes a texture clamp at its edges, as upload_rgba's do (for ImGui's font atlas: drivers that
// compile a shader per sampler state then draw text and pictures with one).
void clamp_to_edges(uint32_t texture);
// Clears GL's error flags (ImGui's renderer probes state that GLES lacks).
void clear_errors();

}  // namespace pf::gl
