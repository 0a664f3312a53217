#pragma once
// Textures for 3D surfaces by name (textures/NAME.png: sRGB, mipmapped, repeating), read with
// stb_image and uploaded the first time something draws with them, then kept. A missing or
// unreadable file is logged once and drawn as plain white. (The GUI keeps its own, plain ones.)

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace pf {

class AssetCatalog;

class SurfaceTextureCache {
 public:
  explicit SurfaceTextureCache(const AssetCatalog& catalog);
  ~SurfaceTextureCache();
  SurfaceTextureCache(const SurfaceTextureCache&) = delete;
  SurfaceTextureCache& operator=(const SurfaceTextureCache&) = delete;

  // The GL texture of a name; the white texture for an empty name or one that cannot be loaded.
  GLuint get(const std::string& name);
  // The plain white texture.
  GLuint white() const { return white_; }

 private:
  GLuint load(const std::string& name);

  const AssetCatalog& catalog_;
  std::unordered_map<std::string, GLuint> textures_;  // white_ for names that failed
  GLuint white_ = 0;
  float max_anisotropy_ = 1;
};

}  // namespace pf
