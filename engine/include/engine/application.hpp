// The application object and the library-load hook: the seams a platform
// host drives.
#pragma once

namespace eng {

// The platform calls the hooks; the game overrides them.
class Application {
public:
    // Registers this object as the one application of the process; the
    // destructor unregisters it.
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // The registered application, or null.
    static Application* instance();

    // Hands the GL view's static setter the attributes the game wants; the
    // window back end honours them when it creates its context.
    virtual void initGLContextAttributes() {}
    virtual bool onLaunchFinished() = 0;
    virtual void onEnteredBackground() = 0;
    virtual void onWillEnterForeground() = 0;
};

// The platform calls this when it loads the game's library, handing over
// the host's native-interface environment (null on the desktop). It calls
// the game's entry hook, gameEntryHook(), once per process: later calls do
// nothing.
void onLibraryLoaded(void* hostEnvironment);

}  // namespace eng

// Defined by the game (a test double in the engine's own tests): its native
// entry hook. A strong reference on purpose, so a program that loads the
// engine without a game fails to link instead of starting silently.
extern "C" void gameEntryHook(void* hostEnvironment);
