#pragma once
// The program every mesh is drawn with: Blinn-Phong lighting from up to four lights (the first may
// cast shadows through the shadow map, filtered over 3 x 3 taps), ambient light, a main texture
// times a colour, emission, linear fog, and output encoded for an sRGB screen. Colours reach it
// linear; textures are sampled through sRGB formats.

#include <string>

#include "engine/render/shader_program.hpp"

namespace pf {

class ProgramCache;

class LitShader {
 public:
  // Most lights drawn at once (the key light and three more).
  static constexpr int kMaxLights = 4;

  // Uniform locations, looked up once when the program is built.
  struct Uniforms {
    GLint model = -1, normal_matrix = -1, view_projection = -1, tiling = -1;
    GLint texture = -1, shadow_map = -1;
    GLint color = -1, emission = -1, shininess = -1, specular = -1, receive_shadows = -1;
    GLint camera_position = -1, ambient = -1;
    GLint light_count = -1, light_vector = -1, light_color = -1;
    GLint shadows_on = -1, light_view_projection = -1, shadow_texel = -1, shadow_normal_offset = -1;
    GLint fog_on = -1, fog_color = -1, fog_range = -1;
  };

  // Builds the program (its binary kept in `cache` when given); false with `error` (the driver's
  // log) when it cannot.
  bool create(std::string& error, const ProgramCache* cache = nullptr);
  void use() const { program_.use(); }
  const Uniforms& u() const { return u_; }

 private:
  ShaderProgram program_;
  Uniforms u_;
};

}  // namespace pf
