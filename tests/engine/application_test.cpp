// The application object's registration and the library-load hook.
#include "engine/application.hpp"

#include <gtest/gtest.h>

namespace {

int entryCalls = 0;
void* entryEnvironment = nullptr;

}  // namespace

// The engine's tests stand in for the game's native entry hook.
extern "C" void gameEntryHook(void* hostEnvironment) {
    ++entryCalls;
    entryEnvironment = hostEnvironment;
}

namespace eng {
namespace {

class TestApplication : public Application {
public:
    bool onLaunchFinished() override { return true; }
    void onEnteredBackground() override {}
    void onWillEnterForeground() override {}
};

TEST(Application, TheConstructorRegistersTheOneInstanceAndTheDestructorUnregistersIt) {
    EXPECT_EQ(Application::instance(), nullptr);
    {
        TestApplication app;
        EXPECT_EQ(Application::instance(), &app);
    }
    EXPECT_EQ(Application::instance(), nullptr);
}

TEST(Application, TheLibraryLoadHookCallsTheGameEntryOnceWithTheHostEnvironment) {
    int host = 0;
    onLibraryLoaded(&host);
    onLibraryLoaded(nullptr);
    EXPECT_EQ(entryCalls, 1);
    EXPECT_EQ(entryEnvironment, &host);
}

}  // namespace
}  // namespace eng
