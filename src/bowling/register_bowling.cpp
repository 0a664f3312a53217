/*
 * Adds the match components to the type registry; set_straight_ball goes in with spaces in its
 * name, unlike its class.
 */
#include "bowling/register_bowling.hpp"

#include "bowling/Deactivate.hpp"
#include "bowling/set_socre.hpp"
#include "bowling/set_straight_ball.hpp"

namespace pf {

void register_bowling_components(TypeRegistry& types) {
  types.add<set_socre>("set_socre");
  types.add<Deactivate>("Deactivate");
  types.add<set_straight_ball>("set straight ball");
}

}  // namespace pf
