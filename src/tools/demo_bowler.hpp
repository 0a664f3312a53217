#pragma once
// The demo bowler: goes from the main menu to the lane by the menus' real buttons (Play, next, one
// or two players), plays whole games through the real input path (press on the ball, drag it
// sideways, swipe toward the pins, release over the far lane), with a little aim noise, and after
// each game goes back to the main menu by the game-over window's button. Its first balls are hooks
// (a bowed swipe from the right, into the pocket), its spare balls straight. It learns its aim from
// where its balls arrive, as a bowler does. After every ball it prints the pins and
// the scorecard; after every game one line starting with "game over", checked against its own count.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "tools/swipe.hpp"

namespace pf {

class Runtime;
class Object;
class Scene;

class DemoBowler {
 public:
  struct Options {
    int games = 0;          // stop the run after this many games (0: play on)
    int players = 1;        // 1 or 2
    uint32_t seed = 2026;   // the aim noise
    bool print = true;      // balls and scorecards to standard output
    std::optional<std::filesystem::path> screenshots;  // a screenshot after every bowling frame, here
  };
  explicit DemoBowler(Options options);

  // Called after every frame: reads the lane and queues the next input events.
  void after_frame(Runtime& runtime);

  // Games finished, and whether every finished game's card matched the balls the bowler saw.
  int games_done() const { return games_done_; }
  bool all_consistent() const { return all_consistent_; }
  // Strikes and first balls bowled, over all games (for the strike rate).
  int strikes() const { return strikes_; }
  int first_balls() const { return first_balls_; }
  // Spares made, and second balls bowled at a rack the first ball left standing.
  int spares() const { return spares_; }
  int spare_chances() const { return spare_chances_; }

 private:
  enum class Phase { WaitReady, Swipe, Rolling, WaitScore, GameOver, LeaveLane };
  struct Card {  // one player's record as the score keeper holds it
    std::vector<int> r1, r2, rt;
    int total = 0;
    int rounds = 0;
  };
  struct Lane {
    Object* ball = nullptr;
    Object* keeper = nullptr;  // "Cube"
    bool over = false;         // a game-over window is showing
  };
  Lane look(Runtime& rt) const;
  // Where a reset puts the ball (the lane's throw holds it), or the ball's own place until it does.
  Vec3 ball_rest(const Object* ball) const;
  Card card(Runtime& rt, int player) const;
  int current_player(Runtime& rt) const;
  void plan_throw(Runtime& rt, const Lane& lane);
  void report_ball(Runtime& rt);
  void screenshot(Runtime& rt, int frame);
  void finish_game(Runtime& rt);
  // On a screen without the lane: presses the button that leads on toward it.
  void walk_menus(Runtime& rt, Scene& scene);
  // Presses and releases a button's screen image, as a mouse or (on a phone) a finger does.
  bool press_button(Runtime& rt, Scene& scene, const std::string& name);
  void release_button(Runtime& rt);

  Options options_;
  std::mt19937 rng_;
  Phase phase_ = Phase::WaitReady;
  int wait_frames_ = 0;
  size_t step_ = 0;
  std::vector<PointerStep> steps_;  // the throw under way
  Vec3 ball_start_{0};
  float drag_x_ = 0;         // where the ball is slid to
  Vec3 release_{0};          // where the pointer lets go
  bool hook_ = false;        // this ball is a hook
  float aim_correction_ = 0; // learnt from earlier straight balls: release x offset
  float hook_correction_ = 0;  // learnt from earlier hooks: release x offset
  std::optional<float> arrival_x_;  // where the last ball crossed the head pin's line
  Vec3 last_ball_{0};               // the ball's place a frame ago, while it rolls
  float release_noise_ = 0;         // how far this hook's release strays from the planned one
  float intended_x_ = 0;
  int thrower_ = 1;
  Card before_;
  std::vector<std::vector<int>> balls_;  // per player, pins of each ball, in order
  uint64_t scene_ = 0;            // the serial of the previous frame's scene
  // What the last look found by name, kept while the scene and its structure stay the same (no
  // object made, removed, renamed or switched on or off) and none of it is being destroyed; and
  // the ball's reset place once the throw has set it, which it does once as it starts.
  struct Sight {
    uint64_t scene = 0;
    uint64_t epoch = 0;
    Object* ball = nullptr;
    Object* keeper = nullptr;
    Object* over[2] = {nullptr, nullptr};
    std::optional<Vec3> rest;
  };
  mutable Sight sight_;
  int menu_wait_ = 0;             // frames before the next press on a menu screen
  std::optional<Vec2> release_at_;  // a pressed button, released on the next frame
  int games_done_ = 0;
  bool all_consistent_ = true;
  int strikes_ = 0;
  int first_balls_ = 0;
  int spares_ = 0;
  int spare_chances_ = 0;
};

}  // namespace pf
