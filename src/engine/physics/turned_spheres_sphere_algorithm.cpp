/*
 * Takes the sphere's centre into the hull's frame, measures its distance from the outline there,
 * and hands Bullet at most one contact in world space.
 */
#include "engine/physics/turned_spheres_sphere_algorithm.hpp"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/turned_spheres_algorithm.hpp"

namespace pf {

namespace {

struct SphereContacts {
  static void find(const btCollisionObjectWrapper& turned_wrap, const btCollisionObjectWrapper& sphere_wrap,
                   btScalar reach, btManifoldResult& result) {
    const auto& turned = static_cast<const TurnedSpheresShape&>(*turned_wrap.getCollisionShape());
    const auto& sphere = static_cast<const btSphereShape&>(*sphere_wrap.getCollisionShape());
    const btTransform& pose = turned_wrap.getWorldTransform();
    const btVector3 centre = sphere_wrap.getWorldTransform().getOrigin();
    const SurfaceDistance d = turned.distance_to(pose.invXform(centre));
    const btScalar radius = sphere.getRadius();
    // The gap may be positive: a centre 1.2 from the hull with radius 1 gives 0.2, which is still
    // reported when reach is larger. Overlap gives a negative distance.
    if (d.distance - radius >= reach) return;
    // Out of the sphere toward the hull, on the sphere's surface.
    const btVector3 normal = pose.getBasis() * -d.normal;
    // The normal is a direction, so it was turned by the pose's basis alone, while the point
    // starts from the world centre.
    result.addContactPoint(normal, centre + normal * radius, d.distance - radius);
  }
};

}  // namespace

void use_turned_spheres_sphere_contacts(btCollisionDispatcher& dispatcher) {
  TurnedSpheresAlgorithm<SphereContacts>::use_for(dispatcher, SPHERE_SHAPE_PROXYTYPE);
}

}  // namespace pf
