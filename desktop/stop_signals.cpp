// The stop signals' handler and its flag.
#include "stop_signals.hpp"

#include <atomic>

namespace desktop {
namespace {

// Lock-free, so the handler may touch it from any thread (SDL's audio
// thread can be the one the signal lands on).
std::atomic<int> firstStopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

void onStopSignal(int signal) {
    int none = 0;
    if (firstStopSignal.compare_exchange_strong(none, signal)) return;
    // A stop signal after the first, of either kind: the default action,
    // which ends the process once this handler returns and unblocks it.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

}  // namespace

StopSignals::StopSignals() {
    struct sigaction action {};
    action.sa_handler = &onStopSignal;
    // Each blocks the other while its handler runs, so two arriving together
    // on one thread take turns and the second finds the first recorded.
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals) sigaddset(&action.sa_mask, signal);
    // Restart: a write to the events file is not failed by the signal.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &previous_[i]);
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
}

int StopSignals::received() { return firstStopSignal.load(); }

}  // namespace desktop
