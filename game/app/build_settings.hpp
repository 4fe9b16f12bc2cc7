// Settings of the build (CMake cache variables), not literals in the code.
#pragma once

namespace game {

// Slash-form class path of the host activity that carries "openURL".
inline constexpr const char* kHostActivityClass = HOST_ACTIVITY_CLASS;
// The ad-unit identifier that the activity select sends the host.
inline constexpr const char* kAdUnitId = AD_UNIT_ID;

}  // namespace game
