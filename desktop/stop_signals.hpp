// SIGINT and SIGTERM as a request to stop: the handler only records the
// signal, and the frame loop, which reads it, finishes its frame, tears the
// game down and exits with 128 + the signal's number.
#pragma once

#include <csignal>
#include <iterator>

namespace desktop {

class StopSignals {
public:
    // Installs the handlers. Any stop signal after the first, SIGINT or
    // SIGTERM, ends the process at once, so a second Ctrl-C ends a run that
    // does not stop.
    StopSignals();
    // Puts back the handlers that were there before.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // 0, or the number of the first stop signal that came.
    static int received();

    static constexpr int kSignals[] = {SIGINT, SIGTERM};

private:
    struct sigaction previous_[std::size(kSignals)] {};   // in the order of kSignals
};

}  // namespace desktop
