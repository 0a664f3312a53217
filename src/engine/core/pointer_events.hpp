#pragma once
// Pointer enter, leave, press and release on objects. Each frame the loop finds the object under
// the pointer (the topmost screen image, else the first collider hit by the camera ray) and this
// turns the changes into the components' pointer moments. The release goes to the object that was
// pressed, wherever the pointer is released.

#include "engine/core/object_ref.hpp"

namespace pf {

class Object;

class PointerEvents {
 public:
  // Frame step 3. `under` is the object under the pointer (empty for none).
  void update(ObjectRef under, bool went_down, bool went_up);
  // The object under the pointer last frame, and the one pressed (empty when none).
  ObjectRef hovered() const { return hovered_; }
  ObjectRef pressed() const { return pressed_; }
  // Forgets everything (a new scene).
  void reset() { hovered_ = pressed_ = {}; }

 private:
  ObjectRef hovered_;
  ObjectRef pressed_;
};

}  // namespace pf
