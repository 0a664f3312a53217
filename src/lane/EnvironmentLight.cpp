/*
 * Looks up the stored environment number once, at scene start, as an index into two independently
 * sized lists of light values.
 */
#include "lane/EnvironmentLight.hpp"

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/light.hpp"
#include "engine/render/render_settings.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"

namespace pf {

void EnvironmentLight::describe(Describer<EnvironmentLight>& d) {
  d.field("colors", &EnvironmentLight::colors).field("ambients", &EnvironmentLight::ambients);
}

void EnvironmentLight::on_start() {
  const int32_t stored = state::settings(*this).get_int(state::keys::evirnment);
  // An environment the lists do not cover keeps the light the scene gives.
  if (stored < 0) return;
  // Negative numbers have already returned, so the cast cannot wrap to a huge index.
  const auto n = static_cast<size_t>(stored);
  if (n < colors.size())
    if (auto* light = object().get_component<Light>()) light->color = colors[n];
  // Checked apart from colors: with 2 stored, two colours and three ambients, only the ambient
  // changes.
  if (n < ambients.size())
    if (auto* settings = scene().systems().find<RenderSettings>()) settings->ambient = ambients[n];
}

}  // namespace pf
