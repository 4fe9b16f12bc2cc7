// The stop signals' handler and its flag.
#include "stop_signals.hpp"

#include <atomic>

namespace desktop {
namespace {

// Lock-free, so the handler may touch it from any thread (SDL's audio
// thread can be the one the signal lands on).
std::atomic<int> firstStopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

void recordStopSignal(int signal) {
    int none = 0;
    firstStopSignal.compare_exchange_strong(none, signal);
}

void install(int signal, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = &recordStopSignal;
    sigemptyset(&action.sa_mask);
    // Restart: a write to the events file is not failed by the signal.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(signal, &action, &previous);
}

}  // namespace

StopSignals::StopSignals() {
    install(SIGINT, previousInterrupt_);
    install(SIGTERM, previousTerminate_);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

int StopSignals::received() { return firstStopSignal.load(); }

}  // namespace desktop
