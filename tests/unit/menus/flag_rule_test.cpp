// The flag arrows' skip rule: a step jumps over the other side's flag, and a step out of 0..5 is
// refused, so the player and the opponent never hold the same flag.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "menus/selection_arrows.hpp"

namespace pf {
namespace {

struct Move {
  click_state kind;
  int32_t p, o;
  std::optional<int32_t> to;  // the side's new number; none: refused
};

TEST(FlagSkipRule, StepsJumpTheOtherSidesFlagAndStayWithinTheSixFlags) {
  const Move cases[] = {
      {click_state::p_up, 0, 1, 2},             // the opponent's flag is jumped
      {click_state::p_up, 3, 4, 5},
      {click_state::p_up, 4, 5, std::nullopt},  // the jump would leave the row
      {click_state::p_up, 5, 0, std::nullopt},  // already the last flag
      {click_state::p_up, 4, 0, 5},
      {click_state::p_up, 1, 0, 2},
      {click_state::p_down, 2, 1, 0},
      {click_state::p_down, 1, 0, std::nullopt},
      {click_state::p_down, 0, 3, std::nullopt},
      {click_state::p_down, 3, 1, 2},
      {click_state::p_down, 5, 3, 4},
      {click_state::op_up, 4, 3, 5},
      {click_state::op_up, 5, 4, std::nullopt},
      {click_state::op_up, 0, 5, std::nullopt},
      {click_state::op_up, 0, 1, 2},
      {click_state::op_down, 1, 2, 0},
      {click_state::op_down, 0, 1, std::nullopt},
      {click_state::op_down, 4, 0, std::nullopt},
      {click_state::op_down, 2, 4, 3},
  };
  for (const Move& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << ", player " << c.p << ", opponent " << c.o);
    EXPECT_EQ(selection_arrows::skip_move(c.kind, c.p, c.o), c.to);
  }
}

TEST(FlagSkipRule, NoSequenceOfPressesMakesTheTwoFlagsEqual) {
  // Every state reachable from any two different flags, by any presses, in any order.
  std::set<std::pair<int32_t, int32_t>> seen;
  std::vector<std::pair<int32_t, int32_t>> todo;
  for (int32_t p = 0; p <= 5; ++p)
    for (int32_t o = 0; o <= 5; ++o)
      if (p != o) todo.emplace_back(p, o);
  while (!todo.empty()) {
    const auto [p, o] = todo.back();
    todo.pop_back();
    if (!seen.insert({p, o}).second) continue;
    for (const click_state kind : {click_state::p_up, click_state::p_down, click_state::op_up, click_state::op_down}) {
      const auto to = selection_arrows::skip_move(kind, p, o);
      if (!to) continue;
      const bool player = kind == click_state::p_up || kind == click_state::p_down;
      const std::pair<int32_t, int32_t> next = player ? std::pair{*to, o} : std::pair{p, *to};
      ASSERT_NE(next.first, next.second) << "from " << p << ", " << o;
      ASSERT_GE(*to, 0);
      ASSERT_LE(*to, 5);
      todo.push_back(next);
    }
  }
  EXPECT_EQ(seen.size(), 30u);  // every pair of different flags can be reached
}

}  // namespace
}  // namespace pf
