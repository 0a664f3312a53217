#include "lane/ch_ball.hpp"

#include "engine/core/object.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"

namespace pf {

void ch_ball::describe(Describer<ch_ball>& d) { d.field("mat", &ch_ball::mat); }

void ch_ball::on_start() {
  const int32_t n = state::settings(*this).get_int(state::keys::Ballm);
  // A number the list cannot serve leaves the ball as the scene made it.
  if (n < 0 || static_cast<size_t>(n) >= mat.size()) return;
  if (auto* renderer = object().get_component<MeshRenderer>()) renderer->set_material(mat[static_cast<size_t>(n)]);
}

}  // namespace pf
