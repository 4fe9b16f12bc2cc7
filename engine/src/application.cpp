// The application object's registration and the library-load hook.
#include "engine/application.hpp"

#include <cassert>

namespace eng {
namespace {

Application* registeredApplication = nullptr;
bool entryHookCalled = false;

}  // namespace

Application::Application() {
    assert(!registeredApplication && "one application object per process");
    registeredApplication = this;
}

Application::~Application() {
    if (registeredApplication == this) registeredApplication = nullptr;
}

Application* Application::instance() { return registeredApplication; }

void onLibraryLoaded(void* hostEnvironment) {
    // A host may load the library more than once per process; the game
    // enters once.
    if (entryHookCalled) return;
    entryHookCalled = true;
    gameEntryHook(hostEnvironment);
}

}  // namespace eng
