/*
 * Connects rendering to an engine in two stages. The data stage, for each run, registers mesh
 * names, a material check, the material library and the settings module. The window stage looks up
 * that library, so it must come second, and adds the GL module and screen capture.
 */
#include "engine/render/render_setup.hpp"

#include "engine/core/engine.hpp"
#include "engine/data/asset_catalog.hpp"
#include "engine/render/built_in_meshes.hpp"
#include "engine/render/framebuffer_capture.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/material_library.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_data_module.hpp"
#include "engine/render/render_module.hpp"

namespace pf {

void register_render_components(TypeRegistry& types) {
  types.add<MeshRenderer>("MeshRenderer");
  types.add<Light>("Light");
}

void register_render_assets(AssetCatalog& catalog) {
  for (std::string_view name : kBuiltInMeshes) catalog.add_built_in(AssetKind::Mesh, std::string(name));
}

void install_render_data(Engine& engine, AssetCatalog& catalog) {
  register_render_assets(catalog);
  // A scene naming a broken material fails to load, naming the field that names it.
  catalog.set_check(AssetKind::Material, [](const std::filesystem::path& file) { read_material_file(file); });
  engine.systems().add(std::make_unique<MaterialLibrary>(catalog));
  engine.add_module(std::make_unique<RenderDataModule>());
}

bool install_renderer(Engine& engine, const AssetCatalog& catalog, const std::filesystem::path& data_folder,
                      std::string& error) {
  auto* materials = engine.systems().find<MaterialLibrary>();
  // The missing library shows that the data stage has not run on this engine.
  if (!materials) {
    error = "install_render_data must come first";
    return false;
  }
  auto capture = std::make_unique<FramebufferCapture>(engine);
  // Program binaries are kept in the data folder, where the next run finds them.
  const std::filesystem::path programs = data_folder.empty() ? data_folder : data_folder / "programs";
  auto module = RenderModule::create(engine, catalog, *materials, *capture, programs, error);
  // Nothing has been added to the engine yet, so a failure leaves it as it was and the capture is
  // freed here.
  if (!module) return false;
  // The module holds a reference to the capture. Moving the unique_ptr passes on ownership without
  // moving the object, so that reference stays good.
  engine.systems().add<ScreenCapture>(std::move(capture));
  engine.add_module(std::move(module));
  return true;
}

}  // namespace pf
