#pragma once
// The advertising service as the game's components call it: initialise with the game identifier,
// ask whether a placement is ready, show the default placement, show a banner, and the messages to
// the advert receivers (scene objects outside the game). Every call returns at once; the only
// answer the game reads is whether a placement is ready. The built-in provider lives in ads/.

#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/module.hpp"

namespace pf::state {

// A module of the frame, so a provider can draw its adverts and add its calls to the state dump.
class AdvertService : public Module {
 public:
  // Starts the service for a game identifier.
  virtual void initialize(std::string_view game_id, bool test_mode) = 0;
  // True when the placement has an advert to show; the empty name is the default placement.
  virtual bool is_ready(std::string_view placement) = 0;
  // Shows the default placement's advert (nothing when none is ready).
  virtual void show() = 0;
  // Shows a banner placement.
  virtual void show_banner(std::string_view placement) = 0;
  // Sends an advert message to the receiver object of that name when the scene has it.
  virtual void message(const Component& sender, std::string_view receiver, std::string_view operation) = 0;
  // True while a full-screen advert covers the game: the game's buttons hear nothing meanwhile.
  virtual bool covering() const = 0;
};

// The run's advertising service, or null when there is none.
AdvertService* adverts(const Component& c);
// "Show default, if ready": asks, and shows when it is.
void show_advert_if_ready(const Component& c);
// "Show default": shows without asking first.
void show_advert(const Component& c);
// An advert message to a receiver (sent directly when the run has no service).
void advert_message(const Component& c, std::string_view receiver, std::string_view operation);

}  // namespace pf::state
