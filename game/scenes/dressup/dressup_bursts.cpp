// The dress-up item bursts, one per kind of item, and the item sound.
#include "scenes/dressup/dress_up_scene.hpp"

namespace game {

// One burst: one or two systems of a file at design points, placed in
// order, with the factor k of their scale.
struct DressBurst {
    const char* plistFile;
    // How many of the points are used, counted from the first. It must not exceed 2, the size of
    // the array, because placeBurst indexes by it.
    int systems;
    std::array<DesignPoint, 2> points;
    double k;
};

namespace {

constexpr const char* kItemSound = "MakeUp_Items.mp3";
// Shared by five bursts: necklace, hair band, flowers, veil and shoes.
constexpr const char* kBlueStars = "star_blue.plist";

// Only one point is given, so the second is zero-filled; with a system count of 1 it is never
// placed.
constexpr DressBurst kDressBurst{"dress_change_part.plist", 1, {{{356.045471, 594.863892}}}, 1};
constexpr DressBurst kHairBurst{"Hair_partical.plist", 1, {{{359.040588, 838.463745}}}, 1};
constexpr DressBurst kNecklaceBurst{kBlueStars, 1, {{{391.986481, 700.690125}}}, 1};
constexpr DressBurst kHairBandBurst{kBlueStars, 1, {{{392.984833, 873.406433}}}, 1};
// A pair at one height, about 91 design units apart in x, and the only burst here with a factor
// other than 1.
constexpr DressBurst kEarringsBurst{"star_earring.plist", 2, {{{346.06192, 778.562195}, {436.912689, 778.562195}}},
                                    1.7};
constexpr DressBurst kFlowersBurst{kBlueStars, 2, {{{339.073395, 341.280426}, {383.999573, 212.491959}}}, 1};
constexpr DressBurst kVeilBurst{kBlueStars, 2, {{{568.696228, 887.383423}, {434.915955, 506.009827}}}, 1};
constexpr DressBurst kShoesBurst{kBlueStars, 2, {{{255.211121, 308.334534}, {383.999573, 60.741215}}}, 1};

}  // namespace

void DressUpScene::placeBurst(const DressBurst& burst) {
    for (int i = 0; i < burst.systems; ++i) {
        const DesignPoint& point = burst.points[static_cast<std::size_t>(i)];
        // The points stay in design units in the table and are converted only here, when the burst
        // is placed, so one table serves every screen size.
        placeParticle(burst.plistFile, design(point.x, point.y), burst.k);
    }
}

void DressUpScene::Particaldress() { placeBurst(kDressBurst); }
void DressUpScene::Particalhair() { placeBurst(kHairBurst); }
void DressUpScene::ParticalNeckless() { placeBurst(kNecklaceBurst); }
void DressUpScene::Particalbreclet() { placeBurst(kHairBandBurst); }
void DressUpScene::ParticalFace() { placeBurst(kEarringsBurst); }
void DressUpScene::ParticalSox() { placeBurst(kFlowersBurst); }
void DressUpScene::ParticalBag() { placeBurst(kVeilBurst); }
void DressUpScene::ParticalShoe() { placeBurst(kShoesBurst); }

// Kept apart from the bursts: placing one plays no sound here, so a caller that wants both calls
// both.
void DressUpScene::Item_Sound() { PlaySound(kItemSound); }

}  // namespace game
