#pragma once
// An Xvfb display for the end-to-end tests, started once per test program; DISPLAY points at it.

#include <memory>
#include <string>

namespace pf::e2e {

class Child;

class VirtualDisplay {
 public:
  // Starts Xvfb (1280x1024, 24 bits) on a free display number and sets DISPLAY.
  VirtualDisplay();
  ~VirtualDisplay();
  // False (with the reason in why()) when no display could be started.
  bool ok() const { return !name_.empty(); }
  const std::string& why() const { return why_; }
  // ":N".
  const std::string& name() const { return name_; }

 private:
  std::unique_ptr<Child> server_;
  std::string name_;
  std::string why_;
};

// The test program's one display, started the first time it is asked for.
VirtualDisplay& display();

}  // namespace pf::e2e
