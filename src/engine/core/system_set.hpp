#pragma once
// A set of systems found by their type: the engine's (input, settings, audio, ...) and each scene's
// (its physics world, ...). Systems are destroyed in the reverse order of adding.

#include <cassert>
#include <cstdlib>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace pf {

// The base of anything kept in a SystemSet.
class System {
 public:
  virtual ~System() = default;
};

class SystemSet {
 public:
  SystemSet() = default;
  SystemSet(const SystemSet&) = delete;
  SystemSet& operator=(const SystemSet&) = delete;
  ~SystemSet() { clear(); }

  // Adds a system, replacing one of the same type.
  template <class S>
  S& add(std::unique_ptr<S> system) {
    S& ref = *system;
    for (auto& [type, held] : systems_)
      if (type == typeid(S)) {
        held = std::move(system);
        return ref;
      }
    systems_.emplace_back(typeid(S), std::move(system));
    return ref;
  }
  // The system of type S, or null.
  template <class S>
  S* find() const {
    for (auto& [type, held] : systems_)
      if (type == typeid(S)) return static_cast<S*>(held.get());
    return nullptr;
  }
  // The system of type S, which must be present.
  template <class S>
  S& get() const {
    S* s = find<S>();
    if (!s) {  // a programming error, in release builds too (and no null reference escapes)
      assert(s && "system not installed");
      std::abort();
    }
    return *s;
  }
  void clear() {
    while (!systems_.empty()) systems_.pop_back();
  }

 private:
  std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems_;
};

}  // namespace pf
