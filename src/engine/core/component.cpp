/*
 * Forwards a component's requests to its scene and engine through the owning object, so these
 * calls need object_ set first; type_name() needs type_ instead.
 */
#include "engine/core/component.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

Scene& Component::scene() const {
  return object_->scene();
}

Engine& Component::engine() const {
  return object_->engine();
}

const std::string& Component::type_name() const {
  return type_->name;
}

void Component::start(Sequence sequence) {
  // Passing this ties the sequence to the component as its owner.
  scene().sequences().start(std::move(sequence), this);
}

void Component::send_message(std::string_view object_name, std::string_view operation) const {
  scene().send_message(object_name, operation);
}

ObjectRef Component::find(std::string_view name_or_path) const {
  return scene().find(name_or_path);
}

void Component::log(std::string_view line) const {
  // Stamps the line with the current frame number.
  engine().log().write(engine().time().frame, line);
}

}  // namespace pf
