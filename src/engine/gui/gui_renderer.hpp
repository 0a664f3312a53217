#pragma once
// Draws ImGui's triangles (screen images, labels, the GUI's controls) over the frame with a GL
// program of ours, kept between runs as a program binary like the renderer's own, so a window's
// start links it instead of compiling GLSL. The same look as ImGui's own GL renderer: straight
// alpha blending, vertex colour times the picture, the command's clip rectangle as the scissor.

#include <epoxy/gl.h>

#include <filesystem>
#include <string>

#include "engine/render/shader_program.hpp"

struct ImDrawData;

namespace pf {

class GuiRenderer {
 public:
  GuiRenderer() = default;
  ~GuiRenderer();
  GuiRenderer(const GuiRenderer&) = delete;
  GuiRenderer& operator=(const GuiRenderer&) = delete;

  // Builds the program (through the binaries kept in `program_folder`; empty: none kept) and the
  // buffers on the current context; false with the driver's `error` when it cannot.
  bool create(const std::filesystem::path& program_folder, std::string& error);
  // Whether the renderer can draw meshes past 65536 vertices with 16-bit indices.
  bool has_vertex_offset() const { return base_vertex_; }
  // Draws `data` into the bound framebuffer, `data`'s display size times its framebuffer scale in
  // pixels, and leaves the GL state it changes as it found it.
  void draw(const ImDrawData& data) const;

 private:
  ShaderProgram program_;
  GLint u_texture_ = -1, u_projection_ = -1;
  GLuint vertex_array_ = 0, vertices_ = 0, indices_ = 0;
  bool base_vertex_ = false;  // glDrawElementsBaseVertex is there (GL 3.2, GLES 3.2)
};

}  // namespace pf
