#pragma once
// Registers the advert components (Main, Ads_Enabler, the house advert's close button) and installs
// the built-in advertising service.

namespace pf {

class TypeRegistry;
class Engine;

void register_ads_components(TypeRegistry& types);
// Puts the built-in advertising service into a run's engine.
void install_advert_service(Engine& engine);

}  // namespace pf
