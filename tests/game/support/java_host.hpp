// The game tests' Java host: one in-process Java VM per test process, and
// the host activity class that receives the game's commands.
#pragma once

#include <string>
#include <vector>

namespace game::testing {

class JavaHost {
public:
    // Starts the VM once for the process (never destroyed) and hands it to
    // the host bridge. The host class is not on the VM's class path.
    static void boot();
    // Defines the host activity class in the VM, so the bridge finds it from
    // now on. Until then every command meets a host without "openURL".
    static void install();
    static bool installed();
    // The commands the host class received since the last call, in order.
    static std::vector<std::string> takeCommands();
    // Called on the frame-loop thread at the moment the host receives each
    // command, inside the game's call; null stops the calls.
    using CommandObserver = void (*)(const char* command);
    static void setCommandObserver(CommandObserver observer);
};

}  // namespace game::testing
