#include "state/class_values.hpp"

namespace pf::state {

// The values are inline variables made at program start wherever this header is included; this
// source, linked through link_class_values(), guarantees they exist even before any component
// that uses them is linked in.
void link_class_values() {}

}  // namespace pf::state
