/*
 * Keeps a process-wide list of class values that add and remove themselves, for lookup by name and
 * a common reset.
 */
#include "engine/core/class_value.hpp"

#include <algorithm>

namespace pf {

static std::vector<ClassValueBase*>& registry() {
  // Built on first use, so static values in other source files can register during start-up in
  // whatever order they are constructed.
  static std::vector<ClassValueBase*> values;
  return values;
}

ClassValueBase::ClassValueBase(std::string name) : name_(std::move(name)) {
  registry().push_back(this);
}

ClassValueBase::~ClassValueBase() {
  std::erase(registry(), this);
}

const std::vector<ClassValueBase*>& ClassValueBase::all() {
  return registry();
}

ClassValueBase* ClassValueBase::find(std::string_view name) {
  for (auto* v : registry())
    if (v->name() == name) return v;
  return nullptr;
}

void ClassValueBase::reset_all() {
  for (auto* v : registry()) v->reset();
}

}  // namespace pf
