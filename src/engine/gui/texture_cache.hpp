#pragma once
// Pictures by asset name (textures/NAME.png), loaded on first use and kept. With GL each becomes
// a GL texture; without, it gets a stand-in id and only its size is read, so a headless run
// draws the same ImGui draw lists. A missing or unreadable picture draws nothing and is reported
// once (once again after a clear).

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"

namespace pf {

class AssetCatalog;
class PicturePreload;

class TextureCache {
 public:
  // A loaded picture: the ImGui texture id (0 when it could not be loaded) and its size in pixels.
  struct Texture {
    uintptr_t id = 0;
    Vec2 size{0.0f};
  };

  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Where pictures come from (some perhaps decoded ahead by `preload`) and whether they go to GL.
  void start(const AssetCatalog* catalog, bool upload, PicturePreload* preload = nullptr);
  // The picture of a name (id 0 when missing).
  const Texture& get(std::string_view name);
  // Lets every picture go (from the GPU too); get() loads them again as they are wanted. Missing
  // pictures are reported again then.
  void clear();

 private:
  Texture load(const std::string& name);

  const AssetCatalog* catalog_ = nullptr;
  PicturePreload* preload_ = nullptr;
  bool upload_ = false;
  uintptr_t next_stand_in_ = 0x10000;  // stand-in ids, far from GL's small texture names
  std::map<std::string, Texture, std::less<>> loaded_;
};

}  // namespace pf
