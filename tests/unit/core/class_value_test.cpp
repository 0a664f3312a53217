// Class-wide values: found by name, set from data-file values, put back by reset_all().
#include "engine/core/class_value.hpp"

#include <gtest/gtest.h>

#include "harness.hpp"
#include "kinds.hpp"

namespace pf::test {
namespace {

// Values defined at namespace scope can be found by name, and the tests change them by assignment
// or from Json. They live as long as the program, so what one test writes is still there for the
// next until reset_all() puts the load values back.
ClassValue<Mood> mood_value{"ClassValueTest.mood", Mood::Eager};
ClassValue<float> float_value{"ClassValueTest.speed", 0.5f};

TEST(ClassValueTest, IsFoundByNameAndReadAndWrittenAsInAFile) {
  ClassValueBase::reset_all();
  ASSERT_EQ(ClassValueBase::find("ClassValueTest.mood"), &mood_value);
  EXPECT_EQ(ClassValueBase::find("ClassValueTest.none"), nullptr);
  EXPECT_EQ(mood_value.to_json(), Json("Eager"));
  ClassValueBase::find("ClassValueTest.mood")->from_json(Json("Sleepy"));
  EXPECT_EQ(mood_value.get(), Mood::Sleepy);
  // The throw leaves the value as it was, so Sleepy still stands afterwards.
  EXPECT_THROW(mood_value.from_json(Json("Angry")), DataError);
  EXPECT_EQ(mood_value.get(), Mood::Sleepy);
  EXPECT_THROW(Probe::counter.from_json(Json("seven")), DataError);
  // Widened to double, this float would print further digits; the dump must give the short
  // decimal.
  float_value = 7.914799f;
  EXPECT_EQ(float_value.to_json().dump(), "7.914799");
}

TEST(ClassValueTest, ResetAllPutsEveryValueBackToItsValueAtLoad) {
  mood_value = Mood::Calm;
  float_value = 3.0f;
  Probe::counter = 12;
  ClassValueBase::reset_all();
  EXPECT_EQ(mood_value.get(), Mood::Eager);
  EXPECT_EQ(float_value.get(), 0.5f);
  EXPECT_EQ(Probe::counter.get(), 0);
}

TEST(ClassValueTest, SurvivesTheSceneEnding) {
  Harness h;
  h.code_scene();
  Probe& p = h.probe_object("Counter");
  p.bump();
  p.bump();
  h.code_scene("Next");
  // The bumped Probe ended with its scene, but the count belongs to the class.
  EXPECT_EQ(Probe::counter.get(), 2);
}

}  // namespace
}  // namespace pf::test
