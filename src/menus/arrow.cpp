/*
 * Steps an environment number held in shared state, so the Next and Back buttons work on the same
 * value. Starting reads it from the settings; a press moves it, shows the result and writes it
 * back, so the next start resumes there.
 */
#include "menus/arrow.hpp"

#include "state/advert_service.hpp"
#include "state/class_values.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"

namespace pf {

void arrow::describe(Describer<arrow>& d) {
  d.field("ArrowsType", &arrow::ArrowsType)
      .field("gui_arrow", &arrow::gui_arrow)
      .field("level_tex2d", &arrow::level_tex2d)
      .field("click_ArrowsSound", &arrow::click_ArrowsSound)
      .field("gui_scene", &arrow::gui_scene)
      .field("tex_scene", &arrow::tex_scene)
      .field("gui_name", &arrow::gui_name)
      .field("scene_names", &arrow::scene_names);
  d.op("action_up", &arrow::action_up).op("btn_sound", &arrow::btn_sound);
}

void arrow::on_start() {
  state::arrow::level_no = state::settings(*this).get_int(state::keys::evirnment);
  show();
}

void arrow::action_up() {
  int32_t n = state::arrow::level_no;
  const auto count = static_cast<int32_t>(tex_scene.size());
  // The ends do not wrap: with 4 previews, Next on 3 stays on 3 and Back on 0 stays on 0. The
  // advert request and the store still follow.
  if (ArrowsType == Arrows::Back) {
    if (n > 0) --n;
  } else if (n < count - 1) {
    ++n;
  }
  state::arrow::level_no = n;
  state::advert_message(*this, "GameObjectAds", "ShowInterstitial");
  show();
  state::settings(*this).set_int(state::keys::evirnment, n);
}

void arrow::show() {
  const int32_t n = state::arrow::level_no;
  // A stored number beyond the list (a damaged store) keeps the preview the scene shows.
  if (n < 0 || static_cast<size_t>(n) >= tex_scene.size()) return;
  if (ScreenImage* preview = gui_scene.get()) preview->set_texture(tex_scene[static_cast<size_t>(n)]);
  // With fewer names than previews, the label keeps its earlier text.
  if (ScreenLabel* name = gui_name.get(); name && static_cast<size_t>(n) < scene_names.size())
    name->set_text(scene_names[static_cast<size_t>(n)]);
}

}  // namespace pf
