#pragma once
// The key light's shadow map: a depth texture drawn from the light, and the program that draws it.
// Sampled with depth comparison and linear filtering, so each tap is already a 2 x 2 filter. The
// texture is made the first time a frame casts shadows: a scene without them never holds it.

#include <epoxy/gl.h>

#include <string>

#include "engine/core/math.hpp"
#include "engine/render/shader_program.hpp"

namespace pf {

class GpuMesh;
class ProgramCache;

class ShadowMap {
 public:
  // Makes the program of a map of size x size texels; false with `error` on failure.
  bool create(int size, std::string& error, const ProgramCache* cache = nullptr);
  ~ShadowMap();

  // Binds the map as the target (made now when it is not yet) and clears it; draw casters with
  // draw_caster, then end() and bind your own target. False, with no pass begun, when the target
  // cannot be made on this GL (logged once).
  bool begin(const Mat4& light_view_projection);
  // Draws one shadow caster.
  void draw_caster(const GpuMesh& mesh, const Mat4& model) const;
  // Ends the pass (restores the fill state changed for it).
  void end() const;

  // The depth texture (0 until a pass has been drawn).
  GLuint texture() const { return depth_; }
  int size() const { return size_; }

 private:
  ShaderProgram program_;
  GLint u_light_view_projection_ = -1, u_model_ = -1;
  GLuint fbo_ = 0, depth_ = 0;
  int size_ = 0;
  bool target_failed_ = false;

  bool make_target();
};

}  // namespace pf
