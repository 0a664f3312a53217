#pragma once
// Screen pictures decoded before anything asks for them, each on a thread of its own: the first
// scene's are decoded while the window opens (most of a software renderer's start-up), so its
// first frame finds them ready instead of decoding them one after another. Each is taken once by
// the GUI's texture cache; what nobody took is dropped after the first frame. (Surface textures
// are decoded side by side at the first frame that draws them, by the renderer's own cache.)

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/system_set.hpp"
#include "engine/data/picture_file.hpp"

namespace pf {

class AssetCatalog;

class PicturePreload : public System {
 public:
  struct Decoded {
    std::optional<Picture> picture;  // top row first; nothing when it could not be read
    std::string error;               // why it could not be read
  };

  PicturePreload() = default;
  ~PicturePreload() override;
  PicturePreload(const PicturePreload&) = delete;
  PicturePreload& operator=(const PicturePreload&) = delete;

  // Starts decoding the screen images' pictures of a scene's (by name or path) active objects. A
  // scene that cannot be read starts nothing; loading it says what is wrong.
  void start_scene(const AssetCatalog& catalog, std::string_view scene);
  // Starts decoding one picture file (nothing when it is already under way).
  void start(const std::filesystem::path& file);
  // The decoded picture of a file that was started, waiting for it; once. Nothing when it was not started.
  std::optional<Decoded> take(const std::filesystem::path& file);
  // The files under way or decoded and not yet taken.
  size_t pending() const { return pending_.size(); }
  // Waits for and drops everything not taken.
  void clear();

 private:
  std::map<std::string, std::future<Decoded>, std::less<>> pending_;
};

}  // namespace pf
