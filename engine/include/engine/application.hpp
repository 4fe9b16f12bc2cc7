// The application object and the library-load hook: the seams a platform
// host drives.
#pragma once

namespace eng {

class Application {
public:
    // Registers this object as the one application of the process.
    Application();
    virtual ~Application();
    static Application* instance();

    virtual void initGLContextAttributes() {}
    virtual bool onLaunchFinished() = 0;
    virtual void onEnteredBackground() = 0;
    virtual void onWillEnterForeground() = 0;
};

// The platform calls this once when it loads the game's library, handing
// over the host's native-interface environment (null on the desktop). It
// calls the game's entry hook, gameEntryHook().
void onLibraryLoaded(void* hostEnvironment);

}  // namespace eng

// Defined by the game: its native entry hook.
extern "C" void gameEntryHook(void* hostEnvironment);
