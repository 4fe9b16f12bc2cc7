// The tolerance by which timed things (actions, one-shots) count as due.
#pragma once

#include <cstdint>

namespace eng::detail {

// Float frame times add up to a hair under their nominal sum (30 × 1/60 s is
// not quite 0.5 s); anything within this much of its end counts as there.
inline constexpr double kTimeTolerance = 1e-4;

// Numbers the moments nodes start running. A pass notes the last number
// when it begins, so the actions and one-shots of a node that joins the
// scene during the pass (a call-function adding it, say) first count in the
// next frame's advance, whatever their place in the lists.
std::uint64_t newEntrySerial();
std::uint64_t lastEntrySerial();

}  // namespace eng::detail
