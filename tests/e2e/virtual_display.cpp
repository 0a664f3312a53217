#include "virtual_display.hpp"

#include <poll.h>
#include <unistd.h>

#include <cstdlib>

#include "process.hpp"

namespace pf::e2e {

VirtualDisplay::VirtualDisplay() {
  int fds[2];
  if (pipe(fds) != 0) {
    why_ = "cannot make a pipe for Xvfb";
    return;
  }
  // Xvfb picks a free display number and writes it to the descriptor it is given.
  server_ =
      std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]),
                                                       "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                              "/dev/null");
  close(fds[1]);
  if (!server_->started()) {
    why_ = "Xvfb cannot be started (is the xvfb package installed?)";
    close(fds[0]);
    return;
  }
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  while (poll(&p, 1, 15000) > 0) {
    char c;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    why_ = "Xvfb did not start a display";
    return;
  }
  name_ = ":" + number;
  setenv("DISPLAY", name_.c_str(), 1);
  // With no session bus, opening SDL's video (its input-method probe) has libdbus autolaunch one
  // through the display, and several programs starting at once on one display can wait on that
  // for ever (seen: 7 of 150 starts under load). The programs under test need no bus: point them
  // at one that is not there, so the probe gives up at once. A real session bus is kept.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pinfall-tests-no-session-bus", 0);
}

VirtualDisplay::~VirtualDisplay() = default;

VirtualDisplay& display() {
  static VirtualDisplay d;
  return d;
}

}  // namespace pf::e2e
