/*
 * Draws the current scene again into an offscreen target and saves it as a PNG. A request is
 * either queued until the frame ends or taken at once, and both ways lead to the same steps: size
 * check, target, redraw, resolve if multisampled, read back, flip and write. The target is kept
 * between captures and rebuilt when the size changes. All of this, the destructor included, needs
 * the GL context to be current.
 */
#include "engine/render/framebuffer_capture.hpp"

#include <spdlog/spdlog.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/core/engine.hpp"

namespace pf {

namespace fs = std::filesystem;

FramebufferCapture::~FramebufferCapture() {
  release_target();
}

void FramebufferCapture::capture(const fs::path& file, int factor) {
  if (factor < 1 || factor > kMaxFactor) {
    spdlog::error("screenshot {}: the size factor must be 1 to {}, not {}", file.string(), kMaxFactor,
                  factor);
    return;
  }
  if (in_frame_)
    pending_.push_back({file, factor});
  else
    take({file, factor});
}

void FramebufferCapture::frame_ended() {
  // Cleared before any request is taken, so a capture asked for from inside a redraw would run at
  // once instead of being queued.
  in_frame_ = false;
  // Taking a request may not add one, but a copy keeps the loop safe whatever a module does.
  std::vector<Request> now;
  now.swap(pending_);
  for (const Request& r : now) take(r);
}

// Skips names that are 0 and zeroes the rest, so it can clean up a half-built target and be called
// twice without harm.
void FramebufferCapture::release_target() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (resolve_fbo_) glDeleteFramebuffers(1, &resolve_fbo_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (resolve_colour_) glDeleteRenderbuffers(1, &resolve_colour_);
  fbo_ = resolve_fbo_ = colour_ = depth_ = resolve_colour_ = 0;
  width_ = height_ = 0;
}

bool FramebufferCapture::ensure_target(int width, int height) {
  // Only the size is compared; the sample count is read again just when the target is rebuilt.
  if (fbo_ && width == width_ && height == height_) return true;
  release_target();
  // The picture should match the window's, edges included, so it takes the window's sampling.
  GLint samples = 0;
  // GL_SAMPLES describes the bound framebuffer, so the window's must be bound before asking.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetIntegerv(GL_SAMPLES, &samples);
  GLint max_samples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &max_samples);
  samples_ = std::min(samples, max_samples);
  auto storage = [this](GLuint rb, GLenum format, int w, int h, int n) {
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    if (n > 0)
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, format, w, h);
    else
      glRenderbufferStorage(GL_RENDERBUFFER, format, w, h);
  };
  glGenFramebuffers(1, &fbo_);
  glGenRenderbuffers(1, &colour_);
  glGenRenderbuffers(1, &depth_);
  storage(colour_, GL_RGBA8, width, height, samples_);
  storage(depth_, GL_DEPTH_COMPONENT24, width, height, samples_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // glReadPixels cannot read a multisampled framebuffer, so a plain one is needed to resolve into.
  // It has no depth, since colour is all that is read.
  if (ok && samples_ > 0) {
    glGenFramebuffers(1, &resolve_fbo_);
    glGenRenderbuffers(1, &resolve_colour_);
    storage(resolve_colour_, GL_RGBA8, width, height, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, resolve_fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolve_colour_);
    ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) {
    // Dropping the partial target leaves fbo_ at 0, so the next capture tries afresh.
    release_target();
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

void FramebufferCapture::take(const Request& r) {
  // A 1280x720 screen with factor 2 gives 2560x1440. Both sides are checked against the GL limits
  // before anything is allocated.
  const int w = engine_.screen_width() * r.factor, h = engine_.screen_height() * r.factor;
  GLint max_rb = 0, dims[2] = {0, 0};
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &max_rb);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dims);
  if (w <= 0 || h <= 0 || w > max_rb || h > max_rb || w > dims[0] || h > dims[1]) {
    spdlog::error("screenshot {}: {}x{} is larger than this GL can draw ({}x{})", r.file.string(), w, h,
                  std::min(max_rb, dims[0]), std::min(max_rb, dims[1]));
    return;
  }
  if (!ensure_target(w, h)) {
    spdlog::error("screenshot {}: no offscreen framebuffer of {}x{} could be made", r.file.string(), w, h);
    return;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, w, h);
  if (Scene* scene = engine_.scene()) {
    for (Module* m : engine_.modules()) {
      // A module may leave another framebuffer bound (the shadow pass does, then rebinds ours).
      glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
      m->redraw(*scene, w, h);
    }
  } else {
    // With no scene there is nothing to redraw, and the target may still hold an earlier picture,
    // so it is cleared to black.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  GLuint read_from = fbo_;
  if (samples_ > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_fbo_);
    // A multisample resolve needs source and destination rectangles of the same size.
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    read_from = resolve_fbo_;
  }
  std::vector<unsigned char> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, read_from);
  // Rows must be packed without padding, as the copy below steps by exactly w * 4 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // Later drawing expects the window's framebuffer and viewport, so both are put back before the
  // slower file work.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, engine_.screen_width(), engine_.screen_height());

  // GL reads from the bottom row up; the file starts at the top. Alpha is dropped: a screenshot
  // is what the screen shows, never see-through.
  std::vector<unsigned char> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  for (int y = 0; y < h; ++y) {
    // With h = 3, output row 0 comes from GL row 2 and output row 2 from GL row 0.
    const unsigned char* src = rgba.data() + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4;
    unsigned char* dst = rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 3;
    for (int x = 0; x < w; ++x) std::memcpy(dst + x * 3, src + x * 4, 3);
  }
  std::error_code ec;
  // A failure here is not reported by itself; if the folder is missing, the write below fails and
  // logs it.
  if (r.file.has_parent_path()) fs::create_directories(r.file.parent_path(), ec);
  if (!stbi_write_png(r.file.string().c_str(), w, h, 3, rgb.data(), w * 3)) {
    spdlog::error("screenshot {}: the file cannot be written", r.file.string());
    return;
  }
  written_.push_back(r.file.string());
  spdlog::info("screenshot {} ({}x{})", r.file.string(), w, h);
}

}  // namespace pf
