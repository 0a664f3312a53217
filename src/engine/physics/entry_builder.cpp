#include "engine/physics/entry_builder.hpp"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/core/object.hpp"
#include "engine/physics/bullet_math.hpp"
#include "engine/physics/mass_frame.hpp"
#include "engine/physics/object_pose.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/shape_piece.hpp"

namespace pf {

static void apply_material(PhysicsEntry& e, btCollisionObject& co, const Collider* c) {
  if (!c) return;
  co.setFriction(c->friction);
  co.setRestitution(c->restitution);
  co.setRollingFriction(c->rolling_friction);
  co.setSpinningFriction(c->spinning_friction);
  e.friction_along.reset();
  if (!c->friction_along.empty()) {
    e.friction_along = std::make_unique<FrictionAlong>(FrictionAlong{c->friction_along, c->rolling_friction});
    use_friction_along(co, e.friction_along.get());
  }
}

// True when a transform leaves its shape where it is (within float noise of the mass frame).
static bool near_identity(const btTransform& t) {
  const btMatrix3x3& b = t.getBasis();
  btScalar off = 0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) off = std::max(off, std::abs(b[i][j] - (i == j ? 1 : 0)));
  return t.getOrigin().length() < 1e-6f && off < 1e-6f;
}

// Gives the entry its shape from pieces placed in the entry's frame. A single piece at the frame's
// origin is used as it is, without a compound around it (as is a lone piece that can carry its
// placement in its shape): cheaper, and Bullet's continuous collision detection only works on a
// body whose shape is convex itself.
static btCollisionShape* fill_shape(PhysicsEntry& e, std::vector<ShapePiece>& pieces,
                                    const std::vector<btTransform>& at, const std::vector<int32_t>& owner) {
  e.shapes.clear();
  e.compound.reset();
  e.child_collider = owner;
  if (pieces.size() == 1 && !near_identity(at[0]) && bake_placement(pieces[0], at[0])) {
    e.shapes.push_back(std::move(pieces[0].shape));
    return e.shapes.back().get();
  }
  if (pieces.size() == 1 && near_identity(at[0])) {
    e.shapes.push_back(std::move(pieces[0].shape));
    return e.shapes.back().get();
  }
  e.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(pieces.size()));
  for (size_t i = 0; i < pieces.size(); ++i) {
    e.compound->addChildShape(at[i], pieces[i].shape.get());
    e.shapes.push_back(std::move(pieces[i].shape));
  }
  return e.compound.get();
}

void build_body_entry(PhysicsEntry& e, const std::vector<Collider*>& members, float units_per_metre) {
  RigidBody& rb = *e.body;
  Object& root = rb.object();
  const btTransform root_pose = world_pose(root);
  const btTransform to_root = root_pose.inverse();

  std::vector<ShapePiece> pieces;
  std::vector<btTransform> at;
  std::vector<int32_t> owner;
  e.members.clear();
  for (Collider* c : members) {
    const size_t first = pieces.size();
    c->build_pieces(pieces, world_scale(c->object()));
    const btTransform rel = to_root * world_pose(c->object());
    for (size_t i = first; i < pieces.size();) {
      if (!pieces[i].dynamic_ok && !rb.is_kinematic) {
        spdlog::error("\"{}\": a triangle mesh collider cannot move with a dynamic body; it is left out",
                      c->object().path());
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      at.push_back(rel * pieces[i].local);
      owner.push_back(c->slot());
      ++i;
    }
    e.members.push_back(c->slot());
  }

  MassFrame mf;
  if (!rb.is_kinematic) {
    std::vector<PlacedPiece> placed;
    for (size_t i = 0; i < pieces.size(); ++i) placed.push_back({&pieces[i], at[i]});
    std::optional<btVector3> com;
    if (rb.center_of_mass) com = to_bt(*rb.center_of_mass);
    mf = mass_frame(placed, rb.mass, com);
  }
  e.offset = mf.offset;
  e.inverse_offset = mf.offset.inverse();
  for (btTransform& t : at) t = e.inverse_offset * t;
  btCollisionShape* shape = fill_shape(e, pieces, at, owner);

  const btScalar mass = rb.is_kinematic ? 0 : rb.mass;
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, mf.inertia);
  info.m_linearDamping = rb.linear_damping;
  info.m_angularDamping = rb.angular_damping;
  info.m_linearSleepingThreshold = rb.sleep_linear * units_per_metre;  // m/s to scene units
  info.m_angularSleepingThreshold = rb.sleep_angular;
  info.m_startWorldTransform = root_pose * e.offset;
  auto body = std::make_unique<btRigidBody>(info);
  apply_material(e, *body, members.empty() ? nullptr : members.front());

  if (auto* old = e.object ? btRigidBody::upcast(e.object.get()) : nullptr; old && !rb.is_kinematic) {
    body->setLinearVelocity(old->getLinearVelocity());
    body->setAngularVelocity(old->getAngularVelocity());
  }
  if (rb.is_kinematic) {
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body->forceActivationState(DISABLE_DEACTIVATION);
  }
  if (!rb.use_gravity) body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (rb.continuous && e.compound) {
    // Bullet sweeps only bodies whose shape is convex itself; say so once rather than per rack.
    static bool told = false;
    if (!told)
      spdlog::warn(
          "\"{}\": continuous collision detection needs a body made of one convex piece; this one has {}, "
          "so it is tested at each fixed step only (reported once)",
          root.path(), e.shapes.size());
    told = true;
  } else if (rb.continuous && !pieces.empty()) {
    // The swept sphere must fit inside the shape: the smallest half extent about the body frame.
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    const btScalar r = half[half.minAxis()];
    body->setCcdMotionThreshold(0.5f * r);
    body->setCcdSweptSphereRadius(0.9f * r);
  }
  e.object = std::move(body);
  e.scale = world_scale(root);
}

void build_collider_entry(PhysicsEntry& e) {
  const Collider& c = *e.collider;
  std::vector<ShapePiece> pieces;
  c.build_pieces(pieces, world_scale(c.object()));
  std::vector<btTransform> at;
  std::vector<int32_t> owner;
  for (const ShapePiece& p : pieces) {
    at.push_back(p.local);
    owner.push_back(c.slot());
  }
  btCollisionShape* shape = fill_shape(e, pieces, at, owner);
  auto co = std::make_unique<btCollisionObject>();
  co->setCollisionShape(shape);
  co->setWorldTransform(world_pose(c.object()));
  co->setInterpolationWorldTransform(co->getWorldTransform());
  apply_material(e, *co, &c);
  int flags = co->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
  if (e.kind == EntryKind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  // Static scenery and trigger volumes sleep, so bodies at rest in or on them cost nothing: a body
  // that does not move cannot enter or leave a volume, and its pair keeps its last contacts.
  co->forceActivationState(ISLAND_SLEEPING);
  co->setCollisionFlags(flags);
  e.object = std::move(co);
  e.scale = world_scale(c.object());
  e.offset = e.inverse_offset = btTransform::getIdentity();
}

}  // namespace pf
