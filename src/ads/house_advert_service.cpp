#include "ads/house_advert_service.hpp"

#include <spdlog/spdlog.h>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"
#include "engine/store/stored_settings.hpp"
#include "state/keys.hpp"

namespace pf {

bool HouseAdvertService::house_adverts_on() const {
  auto* settings = engine_.systems().find<store::StoredSettings>();
  return settings && settings->store().get_int(state::keys::house_adverts) == 1;
}

void HouseAdvertService::record(nlohmann::json call) {
  call["frame"] = engine_.time().frame;
  std::string line = "advert " + call["call"].get<std::string>();
  for (const char* key : {"placement", "object", "operation"})
    if (call.contains(key)) {
      // Appended in two steps: GCC 12's -O3 sees a false overlap in " " + std::string&&.
      line += ' ';
      line += call[key].get<std::string>();
    }
  spdlog::debug("{}", line);
  calls_.push_back(std::move(call));
}

void HouseAdvertService::initialize(std::string_view game_id, bool test_mode) {
  initialized_ = true;
  record({{"call", "initialize"}, {"game_id", std::string(game_id)}, {"test_mode", test_mode}});
}

bool HouseAdvertService::is_ready(std::string_view placement) {
  const bool ready = initialized_ && house_adverts_on();
  record({{"call", "is_ready"}, {"placement", std::string(placement)}, {"ready", ready}});
  return ready;
}

void HouseAdvertService::show() {
  const bool shown = initialized_ && house_adverts_on() && !showing_;
  record({{"call", "show"}, {"shown", shown}});
  if (!shown) return;
  showing_ = true;
  if (Scene* scene = engine_.scene()) put_up(*scene);
}

void HouseAdvertService::show_banner(std::string_view placement) {
  record({{"call", "show_banner"}, {"placement", std::string(placement)}});
}

void HouseAdvertService::message(const Component& sender, std::string_view receiver, std::string_view operation) {
  const bool sent = sender.scene().send_message(receiver, operation);
  record({{"call", "message"}, {"object", std::string(receiver)}, {"operation", std::string(operation)}, {"sent", sent}});
}

void HouseAdvertService::close() {
  if (!showing_) return;
  showing_ = false;
  if (Object* o = shown_.get()) o->scene().destroy(*o);
  shown_ = {};
  record({{"call", "closed"}});
}

void HouseAdvertService::put_up(Scene& scene) {
  if (const Object* shown = shown_.get(); shown && &shown->scene() == &scene) return;
  Object* o = engine_.instantiate(kTemplate, Vec3(0), Quat(1, 0, 0, 0));
  if (!o) {
    // Without its picture the advert cannot cover anything: the game goes on as if none was ready.
    showing_ = false;
    engine_.log().write(engine_.time().frame, "advert: the house advert cannot be shown");
    return;
  }
  shown_ = o->ref();
}

void HouseAdvertService::begin_frame(Scene& scene) {
  if (!showing_) return;
  // The back key belongs to the advert while it covers the game: a press closes it as its close
  // button does, and no part of that press (nor of one begun beneath) reaches the game.
  if (auto* input = engine_.systems().find<Input>(); input && input->key_held(kBackKey)) {
    const bool pressed = input->key_down(kBackKey);
    input->claim_key(kBackKey);
    if (pressed) {
      close();
      return;
    }
  }
  put_up(scene);
}

void HouseAdvertService::dump(nlohmann::json& dump) {
  auto& out = dump["adverts"];
  if (!out.is_array()) out = nlohmann::json::array();
  for (auto& c : calls_) out.push_back(std::move(c));
  calls_ = nlohmann::json::array();
}

void install_house_adverts(Engine& engine) {
  engine.add_module(std::unique_ptr<state::AdvertService>(std::make_unique<HouseAdvertService>(engine)));
}

}  // namespace pf
