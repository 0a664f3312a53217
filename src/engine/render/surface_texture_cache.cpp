/*
 * Turns texture names into GL textures, each loaded at most once. File reading and mipmap building
 * may run on worker threads started by prefetch(), while catalogue lookups, uploads and both maps
 * stay on the calling thread, which needs the GL context. A name waits in decoding_ until get()
 * collects its result, uploads it and records the texture in textures_. Failures are recorded
 * there too, as the shared white texture.
 */
#include "engine/render/surface_texture_cache.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <vector>

#include "engine/data/asset_catalog.hpp"
#include "engine/data/picture_file.hpp"
#include "engine/render/mip_chain.hpp"

namespace pf {

// The colour data is sRGB: sampling through an sRGB format gives the shader linear values. Every
// texture is mipmapped with `levels` below the picture.
static GLuint upload(const unsigned char* rgba, int w, int h, const std::vector<MipLevel>& levels, float anisotropy) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // The picture itself is level 0, so levels[0] becomes GL level 1.
  for (size_t i = 0; i < levels.size(); ++i)
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_SRGB8_ALPHA8, levels[i].width, levels[i].height, 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, levels[i].rgba.data());
  // GL treats a mipmapped texture as incomplete if a level up to the maximum is absent, and the
  // default maximum is far above what is uploaded. With three smaller levels the last index is 3,
  // which equals levels.size().
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  // The lane is seen at a grazing angle; without this its far end turns to mush.
  if (anisotropy > 1) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
  glBindTexture(GL_TEXTURE_2D, 0);
  return t;
}

SurfaceTextureCache::SurfaceTextureCache(const AssetCatalog& catalog) : catalog_(catalog) {
  if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
      epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic")) {
    // A driver that reports 16 is held to 8. Without the extension the value stays 1 and upload()
    // never sets the parameter, which such a GL would reject.
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &max_anisotropy_);
    max_anisotropy_ = std::clamp(max_anisotropy_, 1.0f, 8.0f);
  }
  // Sampled exactly like every picture (mipmapped, same filtering), so plain and textured
  // surfaces share one compiled shader on drivers that compile per sampler state.
  const std::vector<unsigned char> white(2 * 2 * 4, 255);
  const std::vector<MipLevel> levels = srgb_mip_chain(white.data(), 2, 2);
  white_ = upload(white.data(), 2, 2, levels, max_anisotropy_);
}

SurfaceTextureCache::~SurfaceTextureCache() {
  // Waits for pictures that were prefetched but never collected, so no decoding thread outlives
  // the cache.
  for (auto& [name, pending] : decoding_) pending.wait();
  // Failed names all share white_, so it is skipped here and deleted once afterwards.
  for (auto& [name, t] : textures_)
    if (t != white_) glDeleteTextures(1, &t);
  glDeleteTextures(1, &white_);
}

// Names that already failed are in textures_ as well, so they are not decoded again.
void SurfaceTextureCache::prefetch(const std::string& name) {
  if (name.empty() || textures_.contains(name) || decoding_.contains(name)) return;
  const auto file = catalog_.file(AssetKind::Texture, name);
  if (!file) return;  // get() says so
  // The thread gets its own copy of the path and decode() is static, so it touches no member of
  // the cache.
  decoding_.emplace(name, std::async(std::launch::async, decode, *file));
}

GLuint SurfaceTextureCache::get(const std::string& name) {
  if (name.empty()) return white_;
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  // The result is stored even when it is white_, which keeps a bad file from being read and logged
  // on every draw.
  const GLuint t = load(name);
  textures_.emplace(name, t);
  return t;
}

// Makes no GL calls, because it may run on a thread without a context. A failure travels back in
// `error` for load() to log.
SurfaceTextureCache::Decoded SurfaceTextureCache::decode(std::filesystem::path file) {
  Decoded d;
  d.file = std::move(file);
  if (auto picture = read_picture(d.file, RowOrder::BottomFirst, d.error)) {
    d.picture = std::move(*picture);
    d.levels = srgb_mip_chain(d.picture.rgba.data(), d.picture.width, d.picture.height);
  }
  return d;
}

GLuint SurfaceTextureCache::load(const std::string& name) {
  Decoded d;
  if (auto it = decoding_.find(name); it != decoding_.end()) {
    // Blocks until the thread is done. A future gives its result only once, so the entry is erased
    // straight after.
    d = it->second.get();
    decoding_.erase(it);
  } else if (const auto file = catalog_.file(AssetKind::Texture, name)) {
    d = decode(*file);
  } else {
    spdlog::error("texture \"{}\": no file textures/{}.png in the asset folders; drawing plain white", name,
                  name);
    return white_;
  }
  if (!d.error.empty()) {
    spdlog::error("texture \"{}\": {} cannot be read ({}); drawing plain white", name, d.file.string(), d.error);
    return white_;
  }
  GLint max_size = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
  const Picture& p = d.picture;
  // Either side alone can fail this: 8192x1024 is refused where the limit is 4096.
  if (p.width > max_size || p.height > max_size) {
    spdlog::error("texture \"{}\": {}x{} is larger than this GL allows ({}); drawing plain white", name, p.width,
                  p.height, max_size);
    return white_;
  }
  const GLuint t = upload(p.rgba.data(), p.width, p.height, d.levels, max_anisotropy_);
  spdlog::debug("texture \"{}\": {}x{} from {}", name, p.width, p.height, d.file.string());
  return t;
}

}  // namespace pf
