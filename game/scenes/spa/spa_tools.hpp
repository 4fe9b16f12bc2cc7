// The SpaTool codes: which spa tool the player holds, 0 for none.
#pragma once

namespace game {

namespace SpaTool {
// The pick-up, drag and release tables have no row for this code, so their loops pass over it.
inline constexpr int None = 0;
inline constexpr int Soap = 1;
inline constexpr int Shower1 = 2;
inline constexpr int Towel1 = 3;
inline constexpr int Lotion1 = 4;
inline constexpr int Shower2 = 5;
inline constexpr int Towel2 = 6;
inline constexpr int Lotion2 = 7;
inline constexpr int Shower3 = 8;
inline constexpr int Towel3 = 9;
// Codes are only compared for equality, so gaps such as the missing 10 are harmless. They must
// stay distinct, because the drag and release loops stop at the first match.
inline constexpr int CucumberLeft = 11;
inline constexpr int CucumberRight = 12;
inline constexpr int Steamer = 13;
inline constexpr int DarkSpotCreamLeft = 14;
inline constexpr int DarkSpotCreamRight = 15;
inline constexpr int Powder = 16;
inline constexpr int PimpleRemover = 100;
inline constexpr int Lotion3 = 101;
inline constexpr int Shower4 = 102;
inline constexpr int Towel4 = 103;
inline constexpr int Tweezers = 999;
}  // namespace SpaTool

}  // namespace game
