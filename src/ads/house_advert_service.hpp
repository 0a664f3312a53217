#pragma once
// The built-in advertising service. It records every call for the state dump ("adverts") and the
// log, and never waits for anything. With the stored setting "house_adverts" at 1 it has an advert
// ready for every placement once initialised, and showing the default placement puts the game's
// own full-screen house advert over whatever is on the screen (a scene load does not end it) until
// its close button or the back key is pressed; meanwhile the game beneath hears neither its buttons
// nor the back key. Without the setting it is never ready and shows nothing, as a network with no
// advert to give.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/object_ref.hpp"
#include "state/advert_service.hpp"

namespace pf {

class Engine;

class HouseAdvertService final : public state::AdvertService {
 public:
  // The template of the house advert.
  static constexpr const char* kTemplate = "HouseAdvert";

  explicit HouseAdvertService(Engine& engine) : engine_(engine) {}

  void initialize(std::string_view game_id, bool test_mode) override;
  bool is_ready(std::string_view placement) override;
  void show() override;
  void show_banner(std::string_view placement) override;
  void message(const Component& sender, std::string_view receiver, std::string_view operation) override;
  bool covering() const override { return showing_; }

  // The house advert's close button: the advert goes, the game is as it was.
  void close();

  // Module: the back key closes the house advert; else it stays, also over a scene that was loaded
  // while it showed.
  void begin_frame(Scene& scene) override;
  // Module: the calls since the previous dump.
  void dump(nlohmann::json& dump) override;

 private:
  bool house_adverts_on() const;
  void record(nlohmann::json call);
  void put_up(Scene& scene);

  Engine& engine_;
  bool initialized_ = false;
  bool showing_ = false;
  ObjectRef shown_;  // the house advert in the current scene
  nlohmann::json calls_ = nlohmann::json::array();
};

// Installs the built-in service in a run's engine.
void install_house_adverts(Engine& engine);

}  // namespace pf
