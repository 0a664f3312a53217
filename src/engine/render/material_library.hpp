#pragma once
// Materials by name, read from materials/NAME.json the first time they are asked for and kept.
// It holds no GL state, so headless runs check and use materials the same way.

#include <map>
#include <string>

#include "engine/core/system_set.hpp"
#include "engine/render/material.hpp"

namespace pf {

class AssetCatalog;

class MaterialLibrary : public System {
 public:
  explicit MaterialLibrary(const AssetCatalog& catalog) : catalog_(catalog) {}

  // The material of a name. A missing or broken file is logged once and gives the plain default
  // material; an empty name gives the default silently.
  const Material& get(const std::string& name);
  // Why the material of a name cannot be used ("materials/x.json:3:1: ..."), or empty.
  const std::string& problem(const std::string& name);
  // The plain white material drawn when none is given or one cannot be read.
  static const Material& fallback();

 private:
  struct Entry {
    Material material;
    std::string problem;
    bool logged = false;  // the problem was written to the log (once per name)
  };
  Entry& entry(const std::string& name);

  const AssetCatalog& catalog_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace pf
