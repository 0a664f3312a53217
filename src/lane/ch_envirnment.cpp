#include "lane/ch_envirnment.hpp"

#include "engine/core/object.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"

namespace pf {

void ch_envirnment::describe(Describer<ch_envirnment>& d) { d.field("tex", &ch_envirnment::tex); }

void ch_envirnment::on_start() {
  const int32_t n = state::settings(*this).get_int(state::keys::evirnment);
  // A number the list cannot serve leaves the surface as the scene made it.
  if (n < 0 || static_cast<size_t>(n) >= tex.size()) return;
  if (auto* renderer = object().get_component<MeshRenderer>())
    renderer->material_instance().set_main_texture(tex[static_cast<size_t>(n)]);
}

}  // namespace pf
