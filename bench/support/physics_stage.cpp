/*
 * Sets up a physics scene in a known state and steps it by hand, so that a benchmark times only
 * what it means to. Each scenario goes through load, which throws away the previous engine, then
 * adds pins from a template and takes one step to build their shapes. Pointers to objects or
 * bodies from an earlier scenario are therefore dead after the next one. A setup that fails ends
 * the process and is not reported to the caller.
 */
#include "support/physics_stage.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/asset_catalog.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game_types.hpp"

namespace pf::bench {

namespace {

constexpr float kBallSpeed = 150.0f;      // units per second along the lane, as a firm throw
constexpr float kHeadPinZ = 294.35f;      // the head pin of the game's rack
// The sum is 2.585, so a head-on ball touches the head pin when its centre is at z = 294.35 -
// 2.585 = 291.765.
constexpr float kReach = 1.635f + 0.95f;  // ball radius and the pin's widest radius
constexpr float kRackSpacing = 20.0f;     // racks on the wide deck, centre to centre

// Exits with status 1, since the scenarios return nothing and a half-built stage would give
// meaningless timings.
[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "physics stage: %s\n", why.c_str());
  std::exit(1);
}

}  // namespace

PhysicsStage::PhysicsStage() {
  register_game_types(types_);
}

PhysicsStage::~PhysicsStage() = default;

void PhysicsStage::load(const char* fixture) {
  // A new engine each time, so nothing of the previous stage lingers.
  engine_.reset();
  engine_ = std::make_unique<Engine>(types_);
  // Both loaders below hold on to this catalog, so it has to be registered before them.
  auto& catalog = engine_->systems().add(std::make_unique<AssetCatalog>(
      std::vector<std::filesystem::path>{PINFALL_BENCH_FIXTURES, PINFALL_ASSET_DIR}));
  // Registered under the interface type, which is the key the error paths use to fetch
  // last_error().
  engine_->systems().add<SceneSource>(std::make_unique<SceneLoader>(catalog));
  engine_->systems().add<TemplateFactory>(std::make_unique<TemplateLoader>(catalog));
  engine_->add_module(std::make_unique<PhysicsModule>());
  const std::string path = std::string(PINFALL_BENCH_FIXTURES) + "/" + fixture;
  if (!engine_->load_scene_now({path, -1})) fail(engine_->systems().get<SceneSource>().last_error());
}

// Looked up on each call because the world belongs to the current scene, which load replaces.
PhysicsWorld& PhysicsStage::world() const {
  auto* world = engine_->scene()->systems().find<PhysicsWorld>();
  if (!world) fail("the scene has no physics world");
  return *world;
}

void PhysicsStage::step() {
  world().advance(world().fixed_step());
}

// Before their first step: the pins join the world awake.
void PhysicsStage::wake_pins() {
  std::vector<Object*> all;
  engine_->scene()->collect(all);
  for (Object* o : all)
    if (auto* b = o->get_component<RigidBody>(); b && o->tag() == "Pin") b->starts_asleep = false;
}

void PhysicsStage::rack_standing(Pins pins, const std::string& rack) {
  load("pin_deck.json");
  if (!engine_->instantiate(rack, Vec3(0.0f), Quat(1, 0, 0, 0)))
    fail(engine_->systems().get<TemplateFactory>().last_error());
  if (pins == Pins::Awake) wake_pins();
  step();
}

void PhysicsStage::ball_at_rack(const std::string& rack, float x) {
  rack_standing(Pins::AsRacked, rack);
  Object* ball = engine_->scene()->find_any("bowlingBall");
  auto* body = ball ? ball->get_component<RigidBody>() : nullptr;
  if (!body) fail("no ball");
  // Only x changes; the height and the distance from the pins stay as the fixture set them.
  ball->set_position(Vec3(x, ball->position().y, ball->position().z));
  body->set_velocity(Vec3(0.0f, 0.0f, kBallSpeed));
  // Compares z alone, so an off-centre ball stops slightly short of contact: at x = 0.6 the
  // centres touch about 2.51 apart in z, not 2.585. The count ends the loop after 1000 steps if
  // the ball never gets that far.
  for (int i = 0; i < 1000 && ball->position().z < kHeadPinZ - kReach; ++i) step();
}

void PhysicsStage::pins_on_deck(int pins) {
  load("wide_deck.json");
  // Rounds up to whole racks, then to the smallest square grid that holds them: 23 pins need 3
  // racks on a grid of side 2. With 0 pins there are no racks and the loop, with its division by
  // side, never runs.
  const int racks = (pins + 9) / 10;
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(racks))));
  for (int r = 0; r < racks; ++r) {
    // Centres the grid on the origin: with side 2 the columns lie at x = -10 and 10, and rack 2
    // starts the second row at x = -10, z = 10.
    const float x = (static_cast<float>(r % side) - static_cast<float>(side - 1) / 2) * kRackSpacing;
    const float z = (static_cast<float>(r / side) - static_cast<float>(side - 1) / 2) * kRackSpacing;
    if (!engine_->instantiate("Pins", Vec3(x, 0.0f, z), Quat(1, 0, 0, 0)))
      fail(engine_->systems().get<TemplateFactory>().last_error());
  }
  // A count that is not a whole number of racks: the last rack keeps only its first pins.
  std::vector<Object*> all;
  engine_->scene()->collect(all);
  int kept = 0;
  // Counts pins in the order collected and destroys those past the count: for 23 pins, the last 7
  // of 30.
  for (Object* o : all)
    if (o->tag() == "Pin" && ++kept > pins) engine_->scene()->destroy(*o);
  // Done before the first step, so the surplus pins take no part in it.
  engine_->scene()->remove_destroyed();
  wake_pins();
  step();
}

// Counts objects in the scene that carry a RigidBody, so the ball and any other body count along
// with the pins.
int PhysicsStage::bodies() const {
  std::vector<Object*> all;
  engine_->scene()->collect(all);
  int n = 0;
  for (Object* o : all)
    if (o->get_component<RigidBody>()) ++n;
  return n;
}

// The scene owns these bodies; the pointers must not be kept across another scenario.
std::vector<RigidBody*> PhysicsStage::pin_bodies() const {
  std::vector<Object*> all;
  engine_->scene()->collect(all);
  std::vector<RigidBody*> pins;
  for (Object* o : all)
    if (auto* b = o->get_component<RigidBody>(); b && o->tag() == "Pin") pins.push_back(b);
  return pins;
}

int PhysicsStage::awake_bodies() const {
  std::vector<Object*> all;
  engine_->scene()->collect(all);
  int n = 0;
  for (Object* o : all)
    if (auto* b = o->get_component<RigidBody>(); b && !b->is_sleeping()) ++n;
  return n;
}

}  // namespace pf::bench
