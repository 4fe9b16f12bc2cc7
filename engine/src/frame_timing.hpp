// The tolerance by which timed things (actions, one-shots) count as due.
#pragma once

namespace eng::detail {

// Float frame times add up to a hair under their nominal sum (30 × 1/60 s is
// not quite 0.5 s); anything within this much of its end counts as there.
inline constexpr double kTimeTolerance = 1e-4;

}  // namespace eng::detail
