// The default text forms of values: True/False, decimal integers, the shortest float that reads back.
#include "engine/core/text_form.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace pf {
namespace {

TEST(TextFormTest, WritesDefaultForms) {
  EXPECT_EQ(text_of(true), "True");
  EXPECT_EQ(text_of(false), "False");
  EXPECT_EQ(text_of(int32_t{0}), "0");
  EXPECT_EQ(text_of(int32_t{-42}), "-42");
  EXPECT_EQ(text_of(std::numeric_limits<int32_t>::min()), "-2147483648");
  struct Case {
    float value;
    const char* text;
  };
  const Case floats[] = {
      {7.914799f, "7.914799"},     {8.0f, "8"}, {0.5f, "0.5"},   {0.1f, "0.1"},
      {-2.25f, "-2.25"},           {0.0f, "0"}, {300.0f, "300"}, {123456.7f, "123456.7"},
      {1.0f / 3.0f, "0.33333334"},
  };
  for (const auto& c : floats) EXPECT_EQ(text_of(c.value), c.text) << c.text;
  EXPECT_EQ(text_of(0.1), "0.1");
  EXPECT_EQ(text_of(2.5), "2.5");
}

}  // namespace
}  // namespace pf
