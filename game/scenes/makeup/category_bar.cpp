// The make-up category bar: five pages of category icons turned by the bar
// arrows, and the icons that pick a category for the side desk.
#include <array>

#include "engine/actions.hpp"
#include "engine/sprite.hpp"
#include "scenes/makeup/make_up_scene.hpp"

namespace game {

// One page change's icon slides, and the flag it writes.
struct BarPhase {
    int leavingPage;
    int enteringPage;
    int flagPage;
    int flagValue;
};

namespace {

constexpr float kIconSlideSeconds = 0.1f;

// Forward, phase k takes the bar from page k − 1 to k; back, from k to k − 1.
constexpr BarPhase kRemovePhases[] = {{0, 1, 1, 1}, {1, 2, 2, 1}, {2, 3, 3, 1}, {3, 4, 4, 1}};
constexpr BarPhase kReturnPhases[] = {{1, 0, 1, 0}, {2, 1, 1, 1}, {3, 2, 2, 1}, {4, 3, 3, 1}};

// What a page change runs besides the desk going out: its phase and the
// clears of the categories on the page just left, in this order.
struct BarPageChange {
    void (MakeUpScene::*phase)();
    std::array<MakeupCategory, 3> clears;   // None ends the list
};
constexpr MakeupCategory kEnd = MakeupCategory::None;
// By the page reached going forward, 1..4.
constexpr BarPageChange kForwardChanges[] = {
    {&MakeUpScene::Remove_Phase_1, {MakeupCategory::Hair, MakeupCategory::EyeLenses, kEnd}},
    {&MakeUpScene::Remove_Phase_2, {MakeupCategory::Eyeliner, MakeupCategory::EyeShadow, kEnd}},
    {&MakeUpScene::Remove_Phase_3, {MakeupCategory::Eyelash, MakeupCategory::Eyebrow, kEnd}},
    {&MakeUpScene::Remove_Phase_4, {MakeupCategory::Blush, MakeupCategory::Lips, MakeupCategory::Earrings}},
};
// By the page reached going back, 0..3.
constexpr BarPageChange kBackChanges[] = {
    {&MakeUpScene::Return_Phase_1, {MakeupCategory::Eyeliner, MakeupCategory::EyeShadow, kEnd}},
    {&MakeUpScene::Return_Phase_2, {MakeupCategory::Eyelash, MakeupCategory::Eyebrow, kEnd}},
    {&MakeUpScene::Return_Phase_3, {MakeupCategory::Lips, MakeupCategory::Blush, MakeupCategory::Earrings}},
    {&MakeUpScene::Return_Phase_4, {MakeupCategory::Necklace, MakeupCategory::HairBand, kEnd}},
};

}  // namespace

void MakeUpScene::Remove_Phase_1() { runBarPhase(kRemovePhases[0]); }
void MakeUpScene::Remove_Phase_2() { runBarPhase(kRemovePhases[1]); }
void MakeUpScene::Remove_Phase_3() { runBarPhase(kRemovePhases[2]); }
void MakeUpScene::Remove_Phase_4() { runBarPhase(kRemovePhases[3]); }
void MakeUpScene::Return_Phase_1() { runBarPhase(kReturnPhases[0]); }
void MakeUpScene::Return_Phase_2() { runBarPhase(kReturnPhases[1]); }
void MakeUpScene::Return_Phase_3() { runBarPhase(kReturnPhases[2]); }
void MakeUpScene::Return_Phase_4() { runBarPhase(kReturnPhases[3]); }

void MakeUpScene::runBarPhase(const BarPhase& phase) {
    const bool forward = phase.enteringPage > phase.leavingPage;
    for (const MakeupCategoryRow& row : kMakeupCategories) {
        DesignPoint spot;
        if (row.barPage == phase.enteringPage)
            spot = row.iconOnScreen;
        else if (row.barPage == phase.leavingPage)
            spot = forward ? row.iconLeftParked : row.iconRightParked;
        else
            continue;
        categoryIcon[at(row.category)]->runAction(eng::MoveTo::create(kIconSlideSeconds, design(spot.x, spot.y)));
    }
    barPageActive[static_cast<std::size_t>(phase.flagPage - 1)] = phase.flagValue;
}

void MakeUpScene::pressBarArrows() {
    // The tap sound comes first on every hit, also one that only clamps.
    categoryBarArrows.handlePress(
        *this, [this](int oldPage, int newPage) { changeBarPage(oldPage, newPage); }, {}, [this] { Tool_Sound(); });
}

void MakeUpScene::changeBarPage(int oldPage, int newPage) {
    const bool forward = newPage > oldPage;
    // Going back keeps the current category, though its thumbnails leave.
    if (forward) currentCategory = 0;
    categoryPage.fill(0);
    const BarPageChange& change =
        forward ? kForwardChanges[static_cast<std::size_t>(newPage - 1)] : kBackChanges[static_cast<std::size_t>(newPage)];
    (this->*change.phase)();
    for (MakeupCategory category : change.clears)
        if (category != kEnd) clearCategory(category);
    SideDeskOut();
    for (std::size_t i = 0; i < barPageActive.size(); ++i)
        barPageActive[i] = static_cast<int>(i) + 1 == newPage ? 1 : 0;
}

void MakeUpScene::pressCategoryIcons() {
    // The bar page is read as each test runs: a page change earlier in this
    // press already decides which icons it can reach.
    for (const MakeupCategoryRow& row : kMakeupCategories) pressCategoryIcon(row.category);
}

}  // namespace game
