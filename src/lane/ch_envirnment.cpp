#include "lane/ch_envirnment.hpp"

#include "engine/core/object.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"

namespace pf {

void ch_envirnment::describe(Describer<ch_envirnment>& d) {
  d.field("mat", &ch_envirnment::mat).field("tex", &ch_envirnment::tex);
}

void ch_envirnment::on_start() {
  const int32_t n = state::settings(*this).get_int(state::keys::evirnment);
  auto* renderer = object().get_component<MeshRenderer>();
  // A number a list cannot serve leaves that part of the surface as the scene made it.
  if (!renderer || n < 0) return;
  const auto i = static_cast<size_t>(n);
  if (i < mat.size()) renderer->set_material(mat[i]);
  if (i < tex.size()) renderer->material_instance().set_main_texture(tex[i]);
}

}  // namespace pf
