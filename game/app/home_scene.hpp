// The screen the game opens on and every settings panel's home item leads
// back to, named once for the shell and the chrome.
#pragma once

namespace eng {
class Scene;
}  // namespace eng

namespace game {

// A new home screen scene; null when it cannot be built.
eng::Scene* createHomeScene();

}  // namespace game
