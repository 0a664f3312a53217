/*
 * Holds the GLSL for lit surfaces and links it into a program with stored uniform locations. The
 * vertex stage moves positions and normals to world space; the fragment stage sums diffuse light
 * and highlight per light, and only light 0 is scaled by the shadow map. A point light fades by a
 * squared ramp: with range 10, a surface 5 away gets 0.5 * 0.5 = 0.25. The highlight is added
 * after the base colour is multiplied in, so a dark texture does not dim it. Emission, fog, the
 * shoulder and gamma follow in that order; a channel of 1.8 leaves the shoulder as 0.8 + 1 / 6,
 * about 0.97.
 */
#include "engine/render/lit_shader.hpp"

namespace pf {

// Positions stop at world space on the way to clip space because lighting, the shadow lookup and
// fog all work there. Normals have their own matrix, since the model matrix would tilt them off
// the surface under uneven scale; interpolation shortens them, so the fragment stage normalizes
// again. Attribute locations 0, 1 and 2 must match the vertex layout the mesh is drawn with.
static const char* const kVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_projection;
uniform vec2 u_tiling;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = u_normal_matrix * a_normal;
  v_uv = a_uv * u_tiling;
  gl_Position = u_view_projection * world;
}
)";

// light_vector[i]: xyz is the direction the light travels (w = 0) or its position (w = 1).
// light_color[i]: rgb is the linear colour times intensity, a is a point light's range.
static const char* const kFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
out vec4 frag_color;
uniform sampler2D u_texture;
uniform sampler2DShadow u_shadow_map;
uniform vec4 u_color;
uniform vec3 u_emission;
uniform float u_shininess;
uniform float u_specular;
uniform bool u_receive_shadows;
uniform vec3 u_camera_position;
uniform vec3 u_ambient;
uniform int u_light_count;
uniform vec4 u_light_vector[4];
uniform vec4 u_light_color[4];
uniform bool u_shadows_on;
uniform mat4 u_light_view_projection;
uniform float u_shadow_texel;
uniform float u_shadow_normal_offset;
uniform bool u_fog_on;
uniform vec3 u_fog_color;
uniform vec2 u_fog_range;

float lit_fraction(vec3 n, vec3 to_light) {
  // Pushing the lookup out along the normal, more where the light grazes, keeps lit surfaces
  // from shadowing themselves without lifting shadows off their casters.
  float grazing = 1.0 - clamp(dot(n, to_light), 0.0, 1.0);
  vec3 p = v_world + n * u_shadow_normal_offset * (0.5 + grazing);
  vec4 c = u_light_view_projection * vec4(p, 1.0);
  vec3 s = c.xyz / c.w * 0.5 + 0.5;
  if (s.z >= 1.0 || s.x <= 0.0 || s.y <= 0.0 || s.x >= 1.0 || s.y >= 1.0) return 1.0;
  float sum = 0.0;
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y)
      sum += texture(u_shadow_map, vec3(s.xy + vec2(float(x), float(y)) * u_shadow_texel, s.z));
  return sum / 9.0;
}

void main() {
  vec4 base = texture(u_texture, v_uv) * u_color;
  vec3 n = normalize(v_normal);
  vec3 to_eye = normalize(u_camera_position - v_world);
  vec3 diffuse = vec3(0.0);
  vec3 highlight = vec3(0.0);
  for (int i = 0; i < 4; ++i) {
    if (i >= u_light_count) break;
    vec3 to_light;
    float reach = 1.0;
    if (u_light_vector[i].w > 0.5) {
      vec3 d = u_light_vector[i].xyz - v_world;
      float dist = length(d);
      to_light = d / max(dist, 1e-4);
      float f = clamp(1.0 - dist / u_light_color[i].a, 0.0, 1.0);
      reach = f * f;
    } else {
      to_light = -u_light_vector[i].xyz;
    }
    float ndl = max(dot(n, to_light), 0.0);
    if (ndl <= 0.0) continue;
    float visible = reach;
    if (i == 0 && u_shadows_on && u_receive_shadows) visible *= lit_fraction(n, to_light);
    vec3 h = normalize(to_light + to_eye);
    float spec = pow(max(dot(n, h), 0.0), u_shininess) * u_specular;
    // Normalised Blinn-Phong: a tight highlight is brighter, so shininess does not dim it.
    spec *= (u_shininess + 8.0) / 25.0;
    diffuse += u_light_color[i].rgb * ndl * visible;
    highlight += u_light_color[i].rgb * spec * ndl * visible;
  }
  vec3 colour = base.rgb * (u_ambient + diffuse) + highlight + u_emission;
  if (u_fog_on) {
    float f = clamp((distance(v_world, u_camera_position) - u_fog_range.x) / (u_fog_range.y - u_fog_range.x), 0.0, 1.0);
    colour = mix(colour, u_fog_color, f);
  }
  // A soft shoulder above 0.8 instead of a hard clip keeps highlights from flattening to white.
  vec3 over = max(colour - 0.8, 0.0);
  colour = min(colour, vec3(0.8)) + over / (1.0 + over * 5.0);
  frag_color = vec4(pow(clamp(colour, 0.0, 1.0), vec3(1.0 / 2.2)), base.a);
}
)";

bool LitShader::create(std::string& error, const ProgramCache* cache) {
  // Building comes first because uniform locations exist only in a linked program. On failure u_
  // is left as it was, which is all -1 after a first attempt.
  if (!program_.build(kVertex, kFragment, error, cache)) return false;
  auto at = [this](const char* name) { return program_.uniform(name); };
  u_.model = at("u_model");
  u_.normal_matrix = at("u_normal_matrix");
  u_.view_projection = at("u_view_projection");
  u_.tiling = at("u_tiling");
  u_.texture = at("u_texture");
  u_.shadow_map = at("u_shadow_map");
  u_.color = at("u_color");
  u_.emission = at("u_emission");
  u_.shininess = at("u_shininess");
  u_.specular = at("u_specular");
  u_.receive_shadows = at("u_receive_shadows");
  u_.camera_position = at("u_camera_position");
  u_.ambient = at("u_ambient");
  u_.light_count = at("u_light_count");
  u_.light_vector = at("u_light_vector");
  u_.light_color = at("u_light_color");
  u_.shadows_on = at("u_shadows_on");
  u_.light_view_projection = at("u_light_view_projection");
  u_.shadow_texel = at("u_shadow_texel");
  u_.shadow_normal_offset = at("u_shadow_normal_offset");
  u_.fog_on = at("u_fog_on");
  u_.fog_color = at("u_fog_color");
  u_.fog_range = at("u_fog_range");
  // glUniform1i writes to the program in use, so the program has to be bound before the two calls
  // below.
  program_.use();
  // Samplers take texture unit numbers, not texture names: drawing needs the main texture on unit
  // 0 and the shadow map on unit 1. The program keeps these values, so setting them once is
  // enough. The units must differ, because GL refuses a draw in which two sampler types share one.
  glUniform1i(u_.texture, 0);
  glUniform1i(u_.shadow_map, 1);
  // Nothing stays bound, so call use() before setting uniforms or drawing.
  glUseProgram(0);
  return true;
}

}  // namespace pf
