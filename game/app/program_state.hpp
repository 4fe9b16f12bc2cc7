// The program-wide state: the sound switch and the make-up look, and the
// table that names them for whatever walks them all. Nothing else outlives
// a scene.
#pragma once

#include <span>

namespace game {

// 1: sound on, 0: off. 1 at start, never stored; written only by the
// settings panel's music item.
inline int MUSIC = 1;

// The MakeupLook: per make-up category, the chosen item 1..9, or 0 for none.
// Cleared by the make-up set-up, written by its items, read by dress-up.
inline int BRIDGE_HAIR = 0;
inline int BRIDGE_EYES = 0;
inline int BRIDGE_EYELINER = 0;
inline int BRIDGE_EYESHADOW = 0;
inline int BRIDGE_EYELESH = 0;
inline int BRIDGE_EYEBROW = 0;
inline int BRIDGE_BLUZER = 0;
inline int BRIDGE_LIPS = 0;
inline int BRIDGE_EARINGS = 0;
inline int BRIDGE_NECKLACE = 0;
inline int BRIDGE_HAIRBAND = 0;

// One program-wide value and its name.
struct ProgramValue {
    const char* name;
    int* value;
};

// MUSIC, then the MakeupLook in make-up category order (1 to 11).
inline constexpr ProgramValue kProgramState[] = {
    {"MUSIC", &MUSIC},
    {"BRIDGE_HAIR", &BRIDGE_HAIR},
    {"BRIDGE_EYES", &BRIDGE_EYES},
    {"BRIDGE_EYELINER", &BRIDGE_EYELINER},
    {"BRIDGE_EYESHADOW", &BRIDGE_EYESHADOW},
    {"BRIDGE_EYELESH", &BRIDGE_EYELESH},
    {"BRIDGE_EYEBROW", &BRIDGE_EYEBROW},
    {"BRIDGE_BLUZER", &BRIDGE_BLUZER},
    {"BRIDGE_LIPS", &BRIDGE_LIPS},
    {"BRIDGE_EARINGS", &BRIDGE_EARINGS},
    {"BRIDGE_NECKLACE", &BRIDGE_NECKLACE},
    {"BRIDGE_HAIRBAND", &BRIDGE_HAIRBAND},
};

// The MakeupLook alone.
inline constexpr std::span<const ProgramValue> kMakeupLook = std::span(kProgramState).subspan<1>();

}  // namespace game
