#pragma once
// The Next and Back arrows of the lane-environment picker: each press steps the environment on
// show, asks for an interstitial advert, shows its preview and stores it for the lane.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/asset_ref.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/type_info.hpp"
#include "engine/gui/screen_image.hpp"
#include "engine/gui/screen_label.hpp"
#include "state/button_input.hpp"

namespace pf {

// Which arrow this is.
enum class Arrows : int32_t { Next = 0, Back = 1 };
constexpr std::array<EnumName<Arrows>, 2> enum_names(Arrows) {
  return {{{Arrows::Next, "Next"}, {Arrows::Back, "Back"}}};
}

class arrow : public state::ButtonInput {
 public:
  static void describe(Describer<arrow>& d);
  arrow() : ButtonInput(state::ButtonClass::arrow) {}

  Arrows ArrowsType = Arrows::Next;     // which arrow this is
  ComponentRef<ScreenImage> gui_arrow;  // the arrow's image
  std::vector<TextureRef> level_tex2d;  // element 0 the normal look, 1 the pressed look
  SoundRef click_ArrowsSound;           // the click
  ComponentRef<ScreenImage> gui_scene;  // the environment preview
  std::vector<TextureRef> tex_scene;    // one preview per environment; its length is their number
  ComponentRef<ScreenLabel> gui_name;   // the environment's name under the preview (optional)
  std::vector<std::string> scene_names; // one name per environment

  void on_start() override;
  // The step: the environment number moves within the list, an advert is asked for, the preview
  // shows and the number is stored.
  void action_up();

 protected:
  state::ButtonParts button_parts() override {
    return {gui_arrow.get(), state::look(level_tex2d, 0), state::look(level_tex2d, 1), &click_ArrowsSound};
  }
  void button_action() override { action_up(); }

 private:
  void show();
};

}  // namespace pf
