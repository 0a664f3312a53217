#pragma once
// How a run takes rendering in: the components and built-in mesh names in every run, the GL
// renderer and screen capture only in a window.

#include <filesystem>
#include <string>

namespace pf {

class TypeRegistry;
class AssetCatalog;
class Engine;

// Adds "MeshRenderer" and "Light" to the registry (headless runs too: their fields load the same).
void register_render_components(TypeRegistry& types);
// Makes the built-in mesh names known to the asset catalogue, so scene files may name them.
void register_render_assets(AssetCatalog& catalog);
// For every run: the built-in mesh names, the material library and the scene lighting settings.
void install_render_data(Engine& engine, AssetCatalog& catalog);
// For a window run, with its GL context current and after install_render_data: the renderer
// module and the screen capture (replacing the headless one); the shader programs' binaries are
// kept under `data_folder` (empty: nowhere). False with `error` when GL refuses.
bool install_renderer(Engine& engine, const AssetCatalog& catalog, const std::filesystem::path& data_folder,
                      std::string& error);

}  // namespace pf
