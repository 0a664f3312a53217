/*
 * Turns asset names into drawable textures on first request and remembers the result, failures
 * included. get() answers from loaded_ or runs load(), which finds the file through the catalog
 * and then uploads its pixels or, without GL, reads just the size. start() must come before the
 * first get(): with no catalog a name counts as missing until clear().
 */
#include "engine/gui/texture_cache.hpp"

#include <spdlog/spdlog.h>

#include "engine/data/asset_catalog.hpp"
#include "engine/data/picture_file.hpp"
#include "engine/data/picture_preload.hpp"
#include "engine/gui/gl_texture.hpp"

namespace pf {

TextureCache::~TextureCache() {
  clear();
}

void TextureCache::clear() {
  // Without a current context (the window already gone) the textures went with it.
  if (upload_ && gl::context_current())
    for (auto& [name, t] : loaded_)
      if (t.id) gl::delete_texture(static_cast<uint32_t>(t.id));
  loaded_.clear();
}

void TextureCache::start(const AssetCatalog* catalog, bool upload, PicturePreload* preload) {
  catalog_ = catalog;
  upload_ = upload;
  preload_ = preload;
}

// A failed load is stored too, with id 0, so its error is logged once. Map nodes do not move, so
// the returned reference holds until clear().
const TextureCache::Texture& TextureCache::get(std::string_view name) {
  if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  std::string key(name);
  Texture t = load(key);
  return loaded_.emplace(std::move(key), t).first->second;
}

TextureCache::Texture TextureCache::load(const std::string& name) {
  const auto file = catalog_ ? catalog_->file(AssetKind::Texture, name) : std::nullopt;
  if (!file) {
    spdlog::error("no texture named \"{}\": it is not drawn", name);
    return {};
  }
  const std::string path = file->string();
  int w = 0, h = 0;
  std::string error;
  Texture t;
  if (!upload_) {
    if (!read_picture_size(*file, w, h, error)) {
      spdlog::error("texture {} cannot be read: {}", path, error);
      return {};
    }
    // clear() does not reset the counter, so a reloaded picture gets a new id.
    t.id = next_stand_in_++;
  } else {
    std::optional<Picture> picture;
    // The preload's error travels with its picture, so a failed decode is reported below like a
    // failed direct read.
    if (auto ahead = preload_ ? preload_->take(*file) : std::nullopt) {
      picture = std::move(ahead->picture);
      error = std::move(ahead->error);
    } else {
      picture = read_picture(*file, RowOrder::TopFirst, error);
    }
    if (!picture) {
      spdlog::error("texture {} cannot be read: {}", path, error);
      return {};
    }
    w = picture->width;
    h = picture->height;
    t.id = gl::upload_rgba(picture->rgba.data(), w, h);
    if (!t.id) {
      spdlog::error("texture {} cannot be made on the GPU", path);
      return {};
    }
  }
  t.size = Vec2(static_cast<float>(w), static_cast<float>(h));
  return t;
}

}  // namespace pf
