#include "support/carry_lane.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "engine/app/runtime.hpp"
#include "engine/core/class_value.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game_types.hpp"
#include "lane/throwAllBall.hpp"
#include "tools/component_field.hpp"

namespace pf::bench {

namespace {
constexpr float kUnitsPerMetre = 15.0f;
constexpr float kHeadPinZ = 294.35f;
constexpr float kTouchingHeadPin = kHeadPinZ - 1.635f - 0.9075f;  // ball radius and the pin's belly
constexpr float kLastThreeMetres = kTouchingHeadPin - 3.0f * kUnitsPerMetre;
constexpr float kLaneHalfWidth = 8.0f;
constexpr float kBallRadius = 1.635f;
constexpr int kScoredAfterFrames = 4 * 60 + 30;  // the reset comes 4 s after the release
constexpr int kFlightFrames = 3;                 // the head pin's first flight, before it meets others
constexpr int kSideFlightFrames = 2;             // the 2 or 3 pin's heading once the ball has let it go

// A heading off the lane's axis, degrees, toward the head pin's side (-x) positive.
float heading_degrees(const Vec3& v) {
  return std::atan2(-v.x, v.z) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace

CarryLane::CarryLane(const std::filesystem::path& data_dir) {
  register_game_types(types_);
  RunOptions options;
  options.headless = true;
  options.scene = "GamePlay";
  options.data_dir = data_dir;
  options.log_level = "warn";
  // Lane values to try: a folder of scene, template or material files searched before the game's.
  if (const char* dir = std::getenv("PINFALL_CARRY_ASSETS")) options.asset_dirs.push_back(dir);
  runtime_ = std::make_unique<Runtime>(types_, options);
}

CarryLane::~CarryLane() {
  runtime_.reset();
  ClassValueBase::reset_all();
}

bool CarryLane::start() {
  return runtime_->start() == kExitOk;
}

void CarryLane::frames(int n) {
  for (int i = 0; i < n; ++i) runtime_->frame(runtime_->fixed_dt());
}

Object* CarryLane::find(const std::string& name) const {
  Scene* scene = runtime_->engine().scene();
  return scene ? scene->find_any(name) : nullptr;
}

BallResult CarryLane::bowl(float start_x, const Vec3& release, float bow) {
  runtime_->engine().load_scene("GamePlay");
  frames(20);
  BallResult r;
  Object* ball = find("bowlingBall");
  if (!ball) return r;
  ball_rest_ = ball->position();
  for (const PointerStep& s : swipe_steps({ball_rest_, start_x, release, bow})) {
    feed_pointer_step(*runtime_, s);
    frames(1);
  }
  // The throw took on the frame of the release.
  auto* body = ball->get_component<RigidBody>();
  const auto* thrower = ball->get_component<throwAllBall>();
  r.side_spin = thrower ? thrower->last_hook() : 0;
  const float dt = runtime_->fixed_dt();
  bool touched = false, sampled = false;
  Vec3 last = ball->position();
  Vec3 last_v = body->velocity();
  // The head pin's flight: the frame it was first struck, the ball's heading before it.
  const Object* head_pin = find("Bowling_Pin_1");
  const RigidBody* head_body = head_pin ? head_pin->get_component<RigidBody>() : nullptr;
  int struck_at = 0;
  Vec3 v_before(0);
  // The 2 and 3 pins: the frame each was first struck.
  struct Side {
    const RigidBody* body;
    float outward;  // -1 for the 2 pin (toward -x), 1 for the 3
    int struck_at = 0;
    float* heading;
    float* speed;
  };
  const auto body_of = [&](const char* name) {
    const Object* pin = find(name);
    return pin ? pin->get_component<RigidBody>() : nullptr;
  };
  Side sides[] = {{body_of("Bowling_Pin_2"), -1, 0, &r.two_heading, &r.two_speed},
                  {body_of("Bowling_Pin_3"), 1, 0, &r.three_heading, &r.three_speed}};
  const bool trace = std::getenv("PINFALL_CARRY_TRACE") != nullptr;
  for (int f = 1; f <= kScoredAfterFrames; ++f) {
    frames(1);
    const Vec3 p = ball->position();
    if (p.z < last.z - 10) break;  // the reset put it back
    const Vec3 v = body->velocity();
    if (head_body && struck_at == 0 && glm::length(head_body->velocity()) > 0.5f * kUnitsPerMetre) {
      struck_at = f;
      v_before = last_v;
    }
    if (struck_at > 0 && f <= struck_at + kFlightFrames) {
      // The head pin's fastest over its first frames against the ball's speed as it met it; the
      // ball's heading once past it against its heading before.
      r.head_pin_speed_ratio = std::max(
          r.head_pin_speed_ratio, glm::length(head_body->velocity()) / std::max(1e-3f, glm::length(v_before)));
      if (f == struck_at + 1) {
        r.deflection_degrees = heading_degrees(v) - heading_degrees(v_before);
        r.head_pin_heading = heading_degrees(head_body->velocity());
      }
    }
    for (Side& side : sides) {
      if (!side.body) continue;
      const Vec3 w = side.body->velocity();
      if (side.struck_at == 0 && glm::length(w) > 0.5f * kUnitsPerMetre) side.struck_at = f;
      if (side.struck_at > 0 && f == side.struck_at + kSideFlightFrames) {
        *side.heading = -side.outward * heading_degrees(w);
        *side.speed = glm::length(w) / kUnitsPerMetre;
      }
    }
    if (trace && struck_at > 0 && f <= struck_at + 60) trace_frame(f - struck_at, p);
    if (f == 1) r.speed_mps = glm::length(v) / kUnitsPerMetre;  // after the throw's first step
    if (!touched) {
      r.lift_cm = std::max(r.lift_cm, (p.y - ball_rest_.y) / kUnitsPerMetre * 100);
      if (p.z >= kLastThreeMetres && p.z < kTouchingHeadPin - kBallRadius && std::abs(p.x) < kLaneHalfWidth) {
        const Vec3 w = body->angular_velocity();
        const Vec3 slip = v + glm::cross(w, Vec3(0, -kBallRadius, 0));
        const float ratio = glm::length(slip) / std::max(1e-3f, glm::length(v));
        r.worst_slip_last_3m = sampled ? std::max(r.worst_slip_last_3m, ratio) : ratio;
        sampled = true;
      }
      if (p.z >= kTouchingHeadPin) {
        touched = true;
        r.seconds_to_head_pin = static_cast<float>(f) * dt;
        // Where the path crosses the head pin's line, from the last frame before any pin was met.
        const float ahead = (kHeadPinZ - last.z) / std::max(1e-3f, last_v.z);
        r.x_at_pins = last.x + last_v.x * ahead;
        r.entry_degrees = heading_degrees(last_v);
        r.reached_pins = std::abs(last.x) < kLaneHalfWidth;
      }
    }
    last = p;
    last_v = v;
  }
  frames(30);
  const nlohmann::json first = field_of(find("Cube"), "set_socre", "p1_r_1");
  r.down = first.is_array() && !first.empty() && first[0].is_number() ? first[0].get<int>() : 0;
  if (r.down != 10)
    for (int n = 1; n <= 10; ++n)
      if (find("Bowling_Pin_" + std::to_string(n))) r.standing.push_back(n);
  if (std::getenv("PINFALL_CARRY_VERBOSE")) {
    // Pins that were still falling when the lane counted: down two seconds later.
    frames(120);
    int late = 0;
    for (int n : r.standing)
      if (const Object* pin = find("Bowling_Pin_" + std::to_string(n)))
        late += (pin->rotation() * Vec3(0, 1, 0)).y < 0.7f ? 1 : 0;
    std::fprintf(stderr,
                 "start %.2f release (%.2f, %.1f) bow %.1f: spin %.1f, %.2f m/s, x %.2f, %.1f deg, %.2f s, slip %.2f, "
                 "head pin %.2fx the ball at %.1f deg, deflected %.1f deg, 2 pin %.1f m/s at %.0f deg, 3 pin %.1f m/s at "
                 "%.0f deg, %d down, %d late, %s\n",
                 start_x, release.x, release.z, bow, r.side_spin, r.speed_mps, r.x_at_pins, r.entry_degrees,
                 r.seconds_to_head_pin, r.worst_slip_last_3m, r.head_pin_speed_ratio, r.head_pin_heading, r.deflection_degrees,
                 r.two_speed, r.two_heading, r.three_speed, r.three_heading, r.down,
                 late, leave_name(r.standing).c_str());
  }
  return r;
}

void CarryLane::trace_frame(int frame, const Vec3& ball) const {
  std::fprintf(stderr, "  %+3d ball (%6.2f, %7.2f)", frame, ball.x, ball.z);
  for (int n = 1; n <= 10; ++n) {
    const Object* pin = find("Bowling_Pin_" + std::to_string(n));
    if (!pin) continue;
    const Vec3 p = pin->position();
    const float tilt = std::acos(std::clamp((pin->rotation() * Vec3(0, 1, 0)).y, -1.0f, 1.0f));
    std::fprintf(stderr, " %d(%.2f,%.2f,%.2f,%.0f)", n, p.x, p.y - ball_rest_.y + kBallRadius, p.z,
                 tilt * 180.0f / std::numbers::pi_v<float>);
  }
  std::fprintf(stderr, "\n");
}

std::string leave_name(const std::vector<int>& standing) {
  if (standing.empty()) return "strike";
  std::string s;
  for (int n : standing) {
    if (!s.empty()) s += '-';
    s += std::to_string(n);
  }
  return s;
}

bool is_split(const std::vector<int>& standing) {
  bool up[11] = {};
  for (int n : standing)
    if (n >= 1 && n <= 10) up[n] = true;
  if (up[1] || standing.size() < 2) return false;
  // Neighbours diagonally, front pin then the pin behind it.
  constexpr int kDiagonal[][2] = {{1, 2}, {1, 3}, {2, 4}, {2, 5}, {3, 5}, {3, 6},
                                  {4, 7}, {4, 8}, {5, 8}, {5, 9}, {6, 9}, {6, 10}};
  // Neighbours in a row, and the pin ahead of both.
  constexpr int kBeside[][3] = {{2, 3, 1}, {4, 5, 2}, {5, 6, 3}, {7, 8, 4}, {8, 9, 5}, {9, 10, 6}};
  int group[11];
  for (int n = 0; n <= 10; ++n) group[n] = n;
  const auto root = [&](int n) {
    while (group[n] != n) n = group[n];
    return n;
  };
  const auto join = [&](int a, int b) {
    if (up[a] && up[b]) group[root(a)] = root(b);
  };
  for (const auto& d : kDiagonal) join(d[0], d[1]);
  for (const auto& b : kBeside)
    if (up[b[2]]) join(b[0], b[1]);
  int groups = 0;
  for (int n = 1; n <= 10; ++n) groups += up[n] && root(n) == n ? 1 : 0;
  return groups > 1;
}

}  // namespace pf::bench
