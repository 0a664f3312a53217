/*
 * Adds the mode's component classes to the type registry, each under a string spelled like its
 * class. The string is separate from the class name, so renaming a class does not change the name
 * it is registered under.
 */
#include "timed/register_timed.hpp"

#include "timed/CountScore.hpp"
#include "timed/GUI_GamePlay.hpp"
#include "timed/Soccer.hpp"
#include "timed/TimeController.hpp"
#include "timed/TimedHud.hpp"
#include "timed/gamePlayBtns.hpp"
#include "timed/highScores.hpp"
#include "timed/throwball.hpp"
#include "timed/touchonfootball.hpp"

namespace pf {

void register_timed_components(TypeRegistry& types) {
  types.add<TimeController>("TimeController");
  types.add<CountScore>("CountScore");
  types.add<touchonfootball>("touchonfootball");
  types.add<throwball>("throwball");
  types.add<Soccer>("Soccer");
  types.add<GUI_GamePlay>("GUI_GamePlay");
  types.add<gamePlayBtns>("gamePlayBtns");
  types.add<highScores>("highScores");
  types.add<TimedHud>("TimedHud");
}

}  // namespace pf
