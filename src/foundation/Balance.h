#pragma once
#include <algorithm>
#include <cstdint>

// Sums of balances, stocks and rewards that stay within their caps instead of wrapping at the
// int32 limits. The caps keep every balance printable on the counters and far from overflow:
// 999,999,999 gems or gold, 999 of each battle item.
namespace Balance {

inline constexpr int32_t kMaxGems = 999'999'999;
inline constexpr int32_t kMaxGold = 999'999'999;
inline constexpr int32_t kMaxItemStock = 999;

// `value` + `delta` held within [low, high], computed without overflow.
inline int32_t AddWithin(int32_t value, int64_t delta, int32_t low, int32_t high) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + delta, low, high));
}

// A running total that only grows (gems earned in a battle): saturates at the int32 maximum.
inline int32_t AddCapped(int32_t value, int32_t delta) {
    return AddWithin(value, delta, INT32_MIN, INT32_MAX);
}

}  // namespace Balance
