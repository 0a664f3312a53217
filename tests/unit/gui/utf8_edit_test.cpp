// One-line editing keeps UTF-8 whole and counts characters, not bytes.
#include "engine/gui/utf8_edit.hpp"

#include <gtest/gtest.h>

namespace pf::utf8 {
namespace {

// The limit counts characters, and 0 means there is none.
struct AppendCase {
  const char* name;
  std::string start, typed;
  int limit;
  std::string expected;
};

class Append : public ::testing::TestWithParam<AppendCase> {};

// With limit 5, "abcd" leaves room for one character: the two-byte one fits although the text
// grows to 6 bytes, and after the four-byte one the "x" is refused. Invalid bytes are dropped
// without using up room, and valid text after them is still added. Some literals are split in two
// because a hex escape would otherwise swallow a following letter such as "b", "c" or "d".
INSTANTIATE_TEST_SUITE_P(Cases, Append,
                         ::testing::Values(AppendCase{"NoLimit", "", "hello world", 0, "hello world"},
                                           AppendCase{"CutAtTheLimit", "abc", "defgh", 5, "abcde"},
                                           AppendCase{"FullRefusesAll", "abcde", "f", 5, "abcde"},
                                           AppendCase{"TwoByteCountsOnce", "abcd", "\xC3\xA9", 5,
                                                      "abcd\xC3\xA9"},
                                           AppendCase{"FourByteCountsOnce", "abcd", "\xF0\x9F\x8E\xB3x", 5,
                                                      "abcd\xF0\x9F\x8E\xB3"},
                                           AppendCase{"TruncatedSequenceDropped", "", "a\xE2\x82", 5, "a"},
                                           AppendCase{"StrayContinuationDropped", "",
                                                      "\x80"
                                                      "b",
                                                      5, "b"},
                                           AppendCase{"OverlongFormDropped", "",
                                                      "\xC0\xAF"
                                                      "c",
                                                      5, "c"},
                                           AppendCase{"SurrogateDropped", "",
                                                      "\xED\xA0\x80"
                                                      "d",
                                                      5, "d"},
                                           AppendCase{"DeleteCharacterDropped", "",
                                                      "a\x7F"
                                                      "b",
                                                      5, "ab"},
                                           AppendCase{"LongerStartKeptAsIs", "abcdefg", "h", 5, "abcdefg"}),
                         [](const auto& p) { return std::string(p.param.name); });

// A start already past the limit is left alone: seven characters with limit 5 stay seven, and
// nothing is added.
TEST_P(Append, AddsWholeCharactersUpToTheLimit) {
  // A copy, because append_limited edits the string in place and the parameter is const.
  std::string text = GetParam().start;
  append_limited(text, GetParam().typed, GetParam().limit);
  EXPECT_EQ(text, GetParam().expected);
}

// The string is 1 + 2 + 4 bytes, so each call must remove a different number of bytes to stay on a
// character boundary.
TEST(Erase, RemovesTheLastCharacterWhole) {
  std::string text = "a\xC3\xA9\xF0\x9F\x8E\xB3";
  EXPECT_TRUE(erase_last(text));
  EXPECT_EQ(text, "a\xC3\xA9");
  EXPECT_TRUE(erase_last(text));
  EXPECT_EQ(text, "a");
  EXPECT_TRUE(erase_last(text));
  // The third call emptied the string. Erasing from an empty one returns false, which tells a
  // caller that nothing changed.
  EXPECT_FALSE(erase_last(text));
  EXPECT_EQ(length("a\xC3\xA9\xF0\x9F\x8E\xB3"), 3);
}

}  // namespace
}  // namespace pf::utf8
