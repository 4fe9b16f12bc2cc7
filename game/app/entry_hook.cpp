// The native entry hook: the first game code that runs when the host loads the library.
#include "app/game_application.hpp"
#include "engine/application.hpp"
#include "engine/log.hpp"

extern "C" void gameEntryHook(void* /*hostEnvironment*/) {
    eng::logWithTag(eng::LogPriority::Debug, "main", "gameEntryHook: creating the application");
    // Registers itself with the platform and lives until the process ends.
    new game::GameApplication();
}
