/*
 * Drives one side's flag number from a press through storage to the animated picture. The two
 * current numbers are class-wide values shared by the arrows, and on_start() loads them from the
 * settings, so it has to run before a press is judged. A press reaches action_up() through
 * ButtonInput, which changes and stores the number at once but only starts the out clip.
 * on_update() finishes the job over later frames, swapping the picture between the two clips. The
 * animation state belongs to each arrow object, not to the side.
 */
#include "menus/selection_arrows.hpp"

#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "state/class_values.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"

namespace pf {

// Flag numbers run from 0 to 5, so flages_texture2d needs six pictures; with fewer, show() keeps
// the old picture for the uncovered numbers.
static constexpr int32_t kLastFlag = 5;

void selection_arrows::describe(Describer<selection_arrows>& d) {
  d.field("BtnType", &selection_arrows::BtnType)
      .field("playerflages_guitexture", &selection_arrows::playerflages_guitexture)
      .field("oppontflages_guitexture", &selection_arrows::oppontflages_guitexture)
      .field("flages_texture2d", &selection_arrows::flages_texture2d)
      .field("click_BtnSound", &selection_arrows::click_BtnSound)
      .field("swipeSound", &selection_arrows::swipeSound)
      .field("state_player", &selection_arrows::state_player)
      .field("state_oppont", &selection_arrows::state_oppont);
  d.op("action_up", &selection_arrows::action_up).op("swipe_sound", &selection_arrows::swipe_sound);
}

// For p_up with p = 0 and o = 1, the next flag is taken, so the result is 2. With p = 4 and o = 5
// the jump lands on 6, and with p_down, p = 1 and o = 0 it lands on -1; both give none, as the
// numbers do not wrap around.
std::optional<int32_t> selection_arrows::skip_move(click_state kind, int32_t p, int32_t o) {
  const bool up = kind == click_state::p_up || kind == click_state::op_up;
  const bool player = kind == click_state::p_up || kind == click_state::p_down;
  const int32_t mine = player ? p : o;
  const int32_t other = player ? o : p;
  const int32_t step = up ? 1 : -1;
  // The other side's flag is jumped over.
  const int32_t to = mine + step == other ? mine + 2 * step : mine + step;
  if (to < 0 || to > kLastFlag) return std::nullopt;
  return to;
}

static void play_clip(const Component& c, std::string_view path, std::string_view clip) {
  if (Object* o = c.find(path).get())
    if (auto* a = o->get_component<Animation>()) a->play(clip);
}

// A missing object or Animation counts as not playing, so on_update() moves on instead of waiting
// forever for a clip that cannot end.
static bool clip_playing(const Component& c, std::string_view path, std::string_view clip) {
  const Object* o = c.find(path).get();
  const auto* a = o ? o->get_component<Animation>() : nullptr;
  return a && a->is_playing(clip);
}

void selection_arrows::show(ComponentRef<ScreenImage>& image, int32_t flag) {
  // A stored number the pictures do not cover leaves the picture as it is.
  if (flag < 0 || static_cast<size_t>(flag) >= flages_texture2d.size()) return;
  if (ScreenImage* i = image.get()) i->set_texture(flages_texture2d[static_cast<size_t>(flag)]);
}

void selection_arrows::on_start() {
  swipe_sound();
  auto& store = state::settings(*this);
  state::selection_arrows::p_flage_no = 0;
  // Only the player's key is tested, because both are written together here. The defaults 0 and 1
  // differ, so the sides start on different flags.
  if (!store.has_key(state::keys::playerteam)) {
    store.set_int(state::keys::playerteam, 0);
    store.set_int(state::keys::oppentsteam, 1);
  }
  state::selection_arrows::p_flage_no = store.get_int(state::keys::playerteam);
  state::selection_arrows::op_flage_no = store.get_int(state::keys::oppentsteam);
  show(playerflages_guitexture, state::selection_arrows::p_flage_no);
  show(oppontflages_guitexture, state::selection_arrows::op_flage_no);
}

void selection_arrows::action_up() {
  if (BtnType == click_state::p_up || BtnType == click_state::op_up) log("up");
  const bool player = BtnType == click_state::p_up || BtnType == click_state::p_down;
  // A press during this arrow's own animation is dropped, not queued.
  if (player ? state_player != click_state_player::Default : state_oppont != click_state_oppont::Default) return;
  const auto to = skip_move(BtnType, state::selection_arrows::p_flage_no, state::selection_arrows::op_flage_no);
  if (!to) return;
  auto& store = state::settings(*this);
  if (player) {
    // The number changes now, while the old picture is still on screen. A press for the other side
    // during the animation therefore already skips the new flag.
    state::selection_arrows::p_flage_no = *to;
    store.set_int(state::keys::playerteam, *to);
    state_player = click_state_player::up;
  } else {
    state::selection_arrows::op_flage_no = *to;
    store.set_int(state::keys::oppentsteam, *to);
    state_oppont = click_state_oppont::up;
  }
  if (BtnType == click_state::p_up) send_message("flag", "resetflage");
  if (player)
    play_clip(*this, "selectionmenu/player", "player_out");
  else
    play_clip(*this, "selectionmenu/opponent", "opponent_out");
}

void selection_arrows::on_update() {
  // The row of this class turns the touch loop off, so presses arrive through on_pointer_up() and
  // not from here.
  ButtonInput::on_update();
  // Each side makes at most one transition per update: up to down when the out clip has ended,
  // then down to Default when the in clip has ended. The picture is swapped between the clips,
  // while the flag is out.
  if (state_player == click_state_player::down && !clip_playing(*this, "selectionmenu/player", "player_in")) {
    state_player = click_state_player::Default;
  } else if (state_player == click_state_player::up && !clip_playing(*this, "selectionmenu/player", "player_out")) {
    show(playerflages_guitexture, state::selection_arrows::p_flage_no);
    play_clip(*this, "selectionmenu/player", "player_in");
    state_player = click_state_player::down;
  }
  if (state_oppont == click_state_oppont::down && !clip_playing(*this, "selectionmenu/opponent", "opponent_in")) {
    state_oppont = click_state_oppont::Default;
  } else if (state_oppont == click_state_oppont::up &&
             !clip_playing(*this, "selectionmenu/opponent", "opponent_out")) {
    show(oppontflages_guitexture, state::selection_arrows::op_flage_no);
    play_clip(*this, "selectionmenu/opponent", "opponent_in");
    state_oppont = click_state_oppont::down;
  }
}

void selection_arrows::swipe_sound() {
  // on_start() runs on every arrow of the panel, so the test for p_up keeps the swipe from
  // sounding once per arrow.
  if (BtnType != click_state::p_up || !state::sound_on(*this)) return;
  if (auto* source = object().get_component<AudioSource>()) source->play_one_shot(swipeSound);
}

}  // namespace pf
