#pragma once
// The outline of a turned hull of spheres (a TurnedSpheresShape) in a half plane through its axis:
// the smooth convex hull of the spheres' circles (a ring shows as a circle off the axis), kept as
// the circles whose arcs it runs along and the lines tangent to two of them where it leaves one
// arc for the next. A point's signed distance to the hull is then exact and closed form, a square
// root a circle: the largest of its distances past the tangent lines and past the circles whose
// arc faces it.

#include <LinearMath/btVector3.h>

#include <vector>


namespace pf {

// One sphere of a turned hull: `ring` 0 for a sphere on the axis, else the distance of the ring's
// centre line from the axis; `along` its height on the axis.
struct TurnedSphere {
  btScalar along;
  btScalar ring;
  btScalar radius;
};

// A vector split about a unit axis: its part along the axis, its length across it and the unit
// direction across (any one square to the axis when the vector lies along it).
struct AxisSplit {
  btScalar along;
  btScalar across;
  btVector3 out;
};
AxisSplit split_about(const btVector3& v, const btVector3& axis);

// Where a point stands from a hull: its distance from the surface (below 0: inside, as deep as
// that), the surface's outward normal nearest it and the nearest point of the surface.
struct SurfaceDistance {
  btScalar distance;
  btVector3 normal;
  btVector3 on_surface;
};

class TurnedOutline {
 public:
  explicit TurnedOutline(const std::vector<TurnedSphere>& spheres);

  // In the half plane: `across` the distance from the axis (0 or more), `along` the height on it.
  // The outward normal comes back as (across, along).
  btScalar signed_distance(btScalar across, btScalar along, btScalar& normal_across, btScalar& normal_along) const;

  // A point's distance from the hull about the axis through `origin` along the unit `axis`.
  SurfaceDistance distance(const btVector3& point, const btVector3& origin, const btVector3& axis) const;

 private:
  // A circle of the outline with the directions of the normals along its arc, from `from` to `to`
  // turning from the axis's foot end to its head end.
  struct Arc {
    btScalar across, along, radius;
    btScalar from_across, from_along, to_across, to_along;
  };
  // A tangent line: the hull lies where normal . point <= offset.
  struct Line {
    btScalar normal_across, normal_along, offset;
  };
  std::vector<Arc> arcs_;
  std::vector<Line> lines_;
};

}  // namespace pf
