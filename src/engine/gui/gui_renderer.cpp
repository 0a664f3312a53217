/*
 * Turns ImGui draw data into GL draw calls with one shader program, one vertex array and two
 * buffers refilled for each draw list. create has to succeed on the current context first; until
 * the program is ready, draw returns at once. draw captures the GL state in a SavedState, sets
 * blending, scissor and projection, then issues one indexed call per visible command, and the
 * state goes back when the function returns.
 */
#include "engine/gui/gui_renderer.hpp"

#include <imgui.h>

#include <array>
#include <cstddef>

#include "engine/gui/gl_texture.hpp"
#include "engine/render/program_cache.hpp"

namespace pf {

static const char* const kVertex = R"(
in vec2 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
uniform mat4 u_projection;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

static const char* const kFragment = R"(
in vec2 v_uv;
in vec4 v_color;
out vec4 frag_color;
uniform sampler2D u_texture;
void main() {
  frag_color = v_color * texture(u_texture, v_uv);
}
)";

// Attribute slots in ImDrawVert's order.
static constexpr const char* kAttributes[] = {"a_position", "a_uv", "a_color"};

GuiRenderer::~GuiRenderer() {
  // Without a current context (the window already gone) the objects went with it.
  if (!gl::context_current()) return;
  if (vertex_array_) glDeleteVertexArrays(1, &vertex_array_);
  if (vertices_) glDeleteBuffers(1, &vertices_);
  if (indices_) glDeleteBuffers(1, &indices_);
}

bool GuiRenderer::create(const std::filesystem::path& program_folder, std::string& error) {
  const ProgramCache cache(program_folder);
  // The order of kAttributes ties the names to slots 0, 1 and 2, which the vertex array setup
  // below uses as bare numbers; the two have to change together.
  if (!program_.build(kVertex, kFragment, error, &cache, kAttributes)) return false;
  u_texture_ = program_.uniform("u_texture");
  u_projection_ = program_.uniform("u_projection");
  // epoxy gives major times ten plus minor: 3.3 is 33 and passes, ES 3.0 is 30 and leaves draw on
  // plain glDrawElements.
  base_vertex_ = epoxy_gl_version() >= 32;

  // The array buffer binding is not part of the vertex array's state, so both bindings are read
  // here and put back separately.
  GLint array_before = 0, vertex_array_before = 0;
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &array_before);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertex_array_before);
  glGenVertexArrays(1, &vertex_array_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);  // part of the vertex array's state
  const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), at(offsetof(ImDrawVert, pos)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), at(offsetof(ImDrawVert, uv)));
  // GL_TRUE scales the four colour bytes to 0..1, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert), at(offsetof(ImDrawVert, col)));
  glBindVertexArray(static_cast<GLuint>(vertex_array_before));
  glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(array_before));
  if (!vertex_array_ || !vertices_ || !indices_) {
    error = "no vertex array or buffers for the GUI";
    return false;
  }
  return true;
}

namespace {

// The GL state the GUI's drawing changes, read before and put back after.
struct SavedState {
  GLint program = 0, texture = 0, active_texture = 0, array_buffer = 0, vertex_array = 0;
  std::array<GLint, 4> viewport{}, scissor_box{};
  GLint blend_src_rgb = 0, blend_dst_rgb = 0, blend_src_alpha = 0, blend_dst_alpha = 0;
  GLint blend_equation_rgb = 0, blend_equation_alpha = 0;
  GLboolean blend = GL_FALSE, cull = GL_FALSE, depth = GL_FALSE, stencil = GL_FALSE, scissor = GL_FALSE;

  SavedState() {
    // The active unit is read before switching to unit 0, because texture bindings belong to a
    // unit: the one read below is unit 0's, which draw uses.
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active_texture);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &array_buffer);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertex_array);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    glGetIntegerv(GL_SCISSOR_BOX, scissor_box.data());
    glGetIntegerv(GL_BLEND_SRC_RGB, &blend_src_rgb);
    glGetIntegerv(GL_BLEND_DST_RGB, &blend_dst_rgb);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &blend_src_alpha);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &blend_dst_alpha);
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &blend_equation_rgb);
    glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &blend_equation_alpha);
    blend = glIsEnabled(GL_BLEND);
    cull = glIsEnabled(GL_CULL_FACE);
    depth = glIsEnabled(GL_DEPTH_TEST);
    stencil = glIsEnabled(GL_STENCIL_TEST);
    scissor = glIsEnabled(GL_SCISSOR_TEST);
  }
  ~SavedState() {
    glUseProgram(static_cast<GLuint>(program));
    // Unit 0 is still active here, so its texture goes back before the caller's unit is selected;
    // the other order could bind it to the wrong unit.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    glActiveTexture(static_cast<GLenum>(active_texture));
    glBindVertexArray(static_cast<GLuint>(vertex_array));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(array_buffer));
    glBlendEquationSeparate(static_cast<GLenum>(blend_equation_rgb), static_cast<GLenum>(blend_equation_alpha));
    glBlendFuncSeparate(static_cast<GLenum>(blend_src_rgb), static_cast<GLenum>(blend_dst_rgb),
                        static_cast<GLenum>(blend_src_alpha), static_cast<GLenum>(blend_dst_alpha));
    set(GL_BLEND, blend);
    set(GL_CULL_FACE, cull);
    set(GL_DEPTH_TEST, depth);
    set(GL_STENCIL_TEST, stencil);
    set(GL_SCISSOR_TEST, scissor);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glScissor(scissor_box[0], scissor_box[1], scissor_box[2], scissor_box[3]);
  }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

  static void set(GLenum cap, GLboolean on) {
    if (on)
      glEnable(cap);
    else
      glDisable(cap);
  }
};

}  // namespace

void GuiRenderer::draw(const ImDrawData& data) const {
  // A 1280 x 720 display at scale 2 gives 2560 x 1440 pixels. A zero size returns before any GL
  // call, which also keeps the projection below from dividing by zero.
  const int fb_w = static_cast<int>(data.DisplaySize.x * data.FramebufferScale.x);
  const int fb_h = static_cast<int>(data.DisplaySize.y * data.FramebufferScale.y);
  if (fb_w <= 0 || fb_h <= 0 || !program_.ready() || data.CmdListsCount == 0) return;
  // Has to be a named local: its destructor puts the state back at the end of the function, after
  // the last draw call.
  const SavedState saved;

  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Colour blends by source alpha, while alpha itself uses GL_ONE so that coverage builds up: 0.5
  // over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_SCISSOR_TEST);
  glViewport(0, 0, fb_w, fb_h);
  // Display coordinates (y down from the top left) to clip space.
  const float l = data.DisplayPos.x, r = data.DisplayPos.x + data.DisplaySize.x;
  const float t = data.DisplayPos.y, b = data.DisplayPos.y + data.DisplaySize.y;
  // Column by column, as GL expects. For an 800 x 600 display at 0,0 the scales are 1/400 and
  // -1/300 and the offsets -1 and 1, so y = 0 lands on 1 (top) and y = 600 on -1 (bottom).
  const float projection[16] = {2.0f / (r - l), 0, 0, 0, 0, 2.0f / (t - b), 0, 0,
                                0, 0, -1, 0, (r + l) / (l - r), (t + b) / (b - t), 0, 1};
  program_.use();
  glUniform1i(u_texture_, 0);
  glUniformMatrix4fv(u_projection_, 1, GL_FALSE, projection);
  glBindVertexArray(vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);

  const ImVec2 clip_off = data.DisplayPos, clip_scale = data.FramebufferScale;
  const GLenum index_type = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    // Each list replaces the whole contents of both buffers, so its commands' offsets count from
    // this list's own start.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size) * sizeof(ImDrawVert),
                 list.VtxBuffer.Data, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.IdxBuffer.Size) * sizeof(ImDrawIdx),
                 list.IdxBuffer.Data, GL_STREAM_DRAW);
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback) {
        // No component adds callbacks; ImGui's "reset the render state" one needs nothing here.
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(&list, &cmd);
        continue;
      }
      const float x0 = (cmd.ClipRect.x - clip_off.x) * clip_scale.x, y0 = (cmd.ClipRect.y - clip_off.y) * clip_scale.y;
      const float x1 = (cmd.ClipRect.z - clip_off.x) * clip_scale.x, y1 = (cmd.ClipRect.w - clip_off.y) * clip_scale.y;
      if (x1 <= x0 || y1 <= y0) continue;
      // GL's scissor box starts at the bottom left, so the lower edge is flipped: with 600 rows, a
      // clip from y 100 to 150 starts at 600 - 150 = 450 and is 50 high.
      glScissor(static_cast<GLint>(x0), static_cast<GLint>(static_cast<float>(fb_h) - y1),
                static_cast<GLsizei>(x1 - x0), static_cast<GLsizei>(y1 - y0));
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<uintptr_t>(cmd.GetTexID())));
      const void* first = reinterpret_cast<const void*>(static_cast<uintptr_t>(cmd.IdxOffset) * sizeof(ImDrawIdx));
      // VtxOffset is added to every index here. The plain call has no place for it, so a context
      // without base vertex needs draw data whose offsets are zero; has_vertex_offset tells which
      // case holds.
      if (base_vertex_)
        glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), index_type, first,
                                 static_cast<GLint>(cmd.VtxOffset));
      else
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), index_type, first);
    }
  }
}

}  // namespace pf
