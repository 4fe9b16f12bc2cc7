// The program-wide state: the sound switch and the make-up look. Nothing
// else outlives a scene.
#pragma once

namespace game {

// 1: sound on, 0: off. 1 at start, never stored; written only by the
// settings panel's music item.
extern int MUSIC;

// The MakeupLook: per make-up category, the chosen item 1..9, or 0 for none.
// Cleared by the make-up set-up, written by its items, read by dress-up.
extern int BRIDGE_HAIR;
extern int BRIDGE_EYES;
extern int BRIDGE_EYELINER;
extern int BRIDGE_EYESHADOW;
extern int BRIDGE_EYELESH;
extern int BRIDGE_EYEBROW;
extern int BRIDGE_BLUZER;
extern int BRIDGE_LIPS;
extern int BRIDGE_EARINGS;
extern int BRIDGE_NECKLACE;
extern int BRIDGE_HAIRBAND;

}  // namespace game
