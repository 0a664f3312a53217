#pragma once
// The stored settings as an engine system, so components reach them through their engine.

#include <utility>

#include "engine/core/system_set.hpp"
#include "engine/store/settings_store.hpp"

namespace pf::store {

class StoredSettings : public System {
 public:
  explicit StoredSettings(SettingsStore store) : store_(std::move(store)) {}
  SettingsStore& store() { return store_; }

 private:
  SettingsStore store_;
};

}  // namespace pf::store
