/*
 * Adds speed times the scaled frame time to the object's y angle: at speed 10, a half-second step
 * turns it 5 degrees.
 */
#include "lane/Rotate.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"

namespace pf {

void Rotate::describe(Describer<Rotate>& d) { d.field("speed", &Rotate::speed); }

void Rotate::on_update() {
  const Vec3 e = object().euler_angles();
  object().set_euler_angles(Vec3(e.x, e.y + static_cast<float>(speed) * engine().time().delta, e.z));
}

}  // namespace pf
