#pragma once
// Textures for 3D surfaces by name (textures/NAME.png: sRGB, mipmapped, repeating), read with
// the picture reader and uploaded the first time something draws with them, then kept. A missing or
// unreadable file is logged once and drawn as plain white. (The GUI keeps its own, plain ones.)
// Pictures asked for ahead are decoded (and their mipmaps made) on threads of their own, so a
// scene's first frame waits for the slowest picture rather than for all of them in turn.

#include <epoxy/gl.h>

#include <filesystem>
#include <future>
#include <string>
#include <unordered_map>

#include "engine/data/picture_file.hpp"
#include "engine/render/mip_chain.hpp"

namespace pf {

class AssetCatalog;

class SurfaceTextureCache {
 public:
  explicit SurfaceTextureCache(const AssetCatalog& catalog);
  ~SurfaceTextureCache();
  SurfaceTextureCache(const SurfaceTextureCache&) = delete;
  SurfaceTextureCache& operator=(const SurfaceTextureCache&) = delete;

  // Starts decoding a picture that get() will soon want (nothing for one already had).
  void prefetch(const std::string& name);
  // The GL texture of a name; the white texture for an empty name or one that cannot be loaded.
  GLuint get(const std::string& name);
  // The plain white texture.
  GLuint white() const { return white_; }

 private:
  // A picture read from its file, bottom row first, with its smaller levels.
  struct Decoded {
    std::filesystem::path file;
    Picture picture;
    std::vector<MipLevel> levels;
    std::string error;  // why it could not be read
  };
  static Decoded decode(std::filesystem::path file);
  GLuint load(const std::string& name);

  const AssetCatalog& catalog_;
  std::unordered_map<std::string, std::future<Decoded>> decoding_;
  std::unordered_map<std::string, GLuint> textures_;  // white_ for names that failed
  GLuint white_ = 0;
  float max_anisotropy_ = 1;
};

}  // namespace pf
