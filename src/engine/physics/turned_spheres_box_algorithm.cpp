#include "engine/physics/turned_spheres_box_algorithm.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/turned_spheres_algorithm.hpp"

namespace pf {

namespace {

// A sphere (centre c) against a box (half extents h, in its own frame): the distance from the box
// to the sphere's surface (below 0: overlap), the normal out of the box and the box's nearest point.
SurfaceDistance sphere_to_box(const btVector3& h, const btVector3& c, btScalar radius) {
  btVector3 q(std::clamp(c.x(), -h.x(), h.x()), std::clamp(c.y(), -h.y(), h.y()), std::clamp(c.z(), -h.z(), h.z()));
  const btVector3 out = c - q;
  const btScalar d2 = out.length2();
  if (d2 > SIMD_EPSILON * SIMD_EPSILON) {
    const btScalar d = std::sqrt(d2);
    return {d - radius, out / d, q};
  }
  // The centre is inside: out through the nearest face.
  int axis = 0;
  btScalar depth = h.x() - std::abs(c.x());
  for (int i = 1; i < 3; ++i)
    if (h[i] - std::abs(c[i]) < depth) {
      depth = h[i] - std::abs(c[i]);
      axis = i;
    }
  btVector3 n(0, 0, 0);
  n[axis] = c[axis] < 0 ? -1 : 1;
  q = c;
  q[axis] = n[axis] * h[axis];
  return {-depth - radius, n, q};
}

struct BoxContacts {
  static void find(const btCollisionObjectWrapper& turned_wrap, const btCollisionObjectWrapper& box_wrap, btScalar reach,
                   btManifoldResult& result) {
    const auto& turned = static_cast<const TurnedSpheresShape&>(*turned_wrap.getCollisionShape());
    const auto& box = static_cast<const btBoxShape&>(*box_wrap.getCollisionShape());
    // The hull's axis seen from the box.
    const btTransform& box_pose = box_wrap.getWorldTransform();
    const btTransform to_box = box_pose.inverseTimes(turned_wrap.getWorldTransform());
    const btVector3 h = box.getHalfExtentsWithMargin();
    meet_by_spheres(
        turned, to_box * turned.origin(), to_box.getBasis() * turned.axis(), reach,
        [&](const btVector3& centre, btScalar radius) { return sphere_to_box(h, centre, radius); },
        [&](const SurfaceDistance& d) {
          result.addContactPoint(box_pose.getBasis() * d.normal, box_pose * d.on_surface, d.distance);
        });
  }
};

}  // namespace

void use_turned_spheres_box_contacts(btCollisionDispatcher& dispatcher) {
  TurnedSpheresAlgorithm<BoxContacts>::use_for(dispatcher, BOX_SHAPE_PROXYTYPE);
}

}  // namespace pf
