// Storage of the program-wide state.
#include "app/program_state.hpp"

namespace game {

int MUSIC = 1;

int BRIDGE_HAIR = 0;
int BRIDGE_EYES = 0;
int BRIDGE_EYELINER = 0;
int BRIDGE_EYESHADOW = 0;
int BRIDGE_EYELESH = 0;
int BRIDGE_EYEBROW = 0;
int BRIDGE_BLUZER = 0;
int BRIDGE_LIPS = 0;
int BRIDGE_EARINGS = 0;
int BRIDGE_NECKLACE = 0;
int BRIDGE_HAIRBAND = 0;

}  // namespace game
