/*
 * Renders casters' depth, seen from the light, into a square depth texture that other shaders can
 * compare against. create() has to succeed first, since it links the program and sets the size
 * that begin() relies on. Each pass then runs begin(), draw_caster() per mesh and end(), with the
 * program and GL state that begin() sets staying current throughout.
 */
#include "engine/render/shadow_map.hpp"

#include <spdlog/spdlog.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gpu_mesh.hpp"

namespace pf {

static const char* const kDepthVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_light_view_projection;
uniform mat4 u_model;
void main() { gl_Position = u_light_view_projection * u_model * vec4(a_position, 1.0); }
)";

// Depth comes from gl_Position through the fixed pipeline, so the fragment stage has nothing to
// output.
static const char* const kDepthFragment = R"(
void main() {}
)";

bool ShadowMap::create(int size, std::string& error, const ProgramCache* cache) {
  if (!program_.build(kDepthVertex, kDepthFragment, error, cache)) return false;
  u_light_view_projection_ = program_.uniform("u_light_view_projection");
  u_model_ = program_.uniform("u_model");
  size_ = size;
  return true;
}

// Leaves fbo_ and depth_ either both set or both 0; begin() and the destructor rely on that.
bool ShadowMap::make_target() {
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  // 16 bits of depth over the light's fitted view are finer than a texel's footprint needs.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A lookup gives 1 where the reference depth is at most the stored one: with 0.4 stored, 0.3 is
  // lit and 0.5 is in shadow.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  // A depth-only target: no colour is written or read.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  // Asked while fbo_ is still bound, as the check reports on the bound framebuffer.
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status == GL_FRAMEBUFFER_COMPLETE) return true;
  spdlog::error("the shadow map's framebuffer is incomplete (status {}): drawing without shadows", status);
  glDeleteFramebuffers(1, &fbo_);
  glDeleteTextures(1, &depth_);
  fbo_ = depth_ = 0;
  return false;
}

ShadowMap::~ShadowMap() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (depth_) glDeleteTextures(1, &depth_);
}

bool ShadowMap::begin(const Mat4& light_view_projection) {
  // A failed attempt is remembered, so later frames neither retry nor log again.
  if (!depth_ && !target_failed_) target_failed_ = !make_target();
  if (!depth_) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, size_, size_);
  // Depth is only written while the depth test is on.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // glClear leaves depth untouched while the depth mask is off, so the mask comes first.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Both faces go in (planes and open lathes have only one); the slope-scaled offset keeps lit
  // surfaces from shadowing themselves (acne).
  glDisable(GL_CULL_FACE);
  // The offset is 1.5 times the polygon's depth slope plus 3 smallest depth steps: a slope of
  // 0.002 per texel pushes the stored depth back by 0.003 and those steps.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  program_.use();
  glUniformMatrix4fv(u_light_view_projection_, 1, GL_FALSE, glm::value_ptr(light_view_projection));
  return true;
}

void ShadowMap::draw_caster(const GpuMesh& mesh, const Mat4& model) const {
  glUniformMatrix4fv(u_model_, 1, GL_FALSE, glm::value_ptr(model));
  mesh.draw();
}

// The shadow framebuffer, its viewport and the program stay set; the caller replaces them before
// drawing its own view.
void ShadowMap::end() const {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
}

}  // namespace pf
