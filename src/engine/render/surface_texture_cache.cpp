#include "engine/render/surface_texture_cache.hpp"

#include <spdlog/spdlog.h>
#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/data/asset_catalog.hpp"

namespace pf {

// The colour data is sRGB: sampling through an sRGB format gives the shader linear values.
static GLuint upload(const unsigned char* rgba, int w, int h, bool mipmaps, float anisotropy) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    // The lane is seen at a grazing angle; without this its far end turns to mush.
    if (anisotropy > 1) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  return t;
}

SurfaceTextureCache::SurfaceTextureCache(const AssetCatalog& catalog) : catalog_(catalog) {
  if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
      epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic")) {
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &max_anisotropy_);
    max_anisotropy_ = std::clamp(max_anisotropy_, 1.0f, 8.0f);
  }
  const unsigned char white[4] = {255, 255, 255, 255};
  white_ = upload(white, 1, 1, false, 1);
}

SurfaceTextureCache::~SurfaceTextureCache() {
  for (auto& [name, t] : textures_)
    if (t != white_) glDeleteTextures(1, &t);
  glDeleteTextures(1, &white_);
}

GLuint SurfaceTextureCache::get(const std::string& name) {
  if (name.empty()) return white_;
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  const GLuint t = load(name);
  textures_.emplace(name, t);
  return t;
}

GLuint SurfaceTextureCache::load(const std::string& name) {
  const auto file = catalog_.file(AssetKind::Texture, name);
  if (!file) {
    spdlog::error("texture \"{}\": no file textures/{}.png in the asset folders; drawing plain white", name,
                  name);
    return white_;
  }
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load(file->string().c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    spdlog::error("texture \"{}\": {} cannot be read ({}); drawing plain white", name, file->string(),
                  stbi_failure_reason());
    return white_;
  }
  GLint max_size = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
  if (w > max_size || h > max_size) {
    spdlog::error("texture \"{}\": {}x{} is larger than this GL allows ({}); drawing plain white", name, w, h,
                  max_size);
    stbi_image_free(pixels);
    return white_;
  }
  // Images list their top row first; texture coordinate v = 0 is the bottom of the picture.
  const size_t row = static_cast<size_t>(w) * 4;
  std::vector<unsigned char> swap(row);
  for (int y = 0; y < h / 2; ++y) {
    unsigned char* a = pixels + static_cast<size_t>(y) * row;
    unsigned char* b = pixels + static_cast<size_t>(h - 1 - y) * row;
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
  const GLuint t = upload(pixels, w, h, true, max_anisotropy_);
  stbi_image_free(pixels);
  spdlog::debug("texture \"{}\": {}x{} from {}", name, w, h, file->string());
  return t;
}

}  // namespace pf
