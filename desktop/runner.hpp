// The desktop host: plays the game as the Android host drives the native
// library, in a window or headless under a script.
#pragma once

namespace desktop {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;   // SDL or the game could not start
inline constexpr int kExitUsage = 2;     // bad arguments, script, assets or output file
// Stopped by SIGINT or SIGTERM, after a clean teardown: 128 + the signal's
// number, as a shell reports it (130, 143).
inline constexpr int kExitSignalBase = 128;

// The whole program; returns its exit status. Once per process: the game's
// entry hook runs only once.
int runDesktop(int argc, const char* const* argv);

// Where the asset pack was built.
const char* packFolder();

}  // namespace desktop
