// The spa tool panel's pages: where each tool stands and waits, the twelve
// page transitions, and the page arrows that run them.
#include <iterator>

#include "engine/actions.hpp"
#include "engine/sprite.hpp"
#include "scenes/spa/spa_node_slots.hpp"

namespace game {
namespace {

using spa::design;
using spa::slot;
using spa::Spot;

// Slides the tool panel from one page to a neighbouring one and swaps the face masks along with
// it. An arrow press arrives as old and new page indexes, turnPage looks up the matching row in
// the transition table, and runTransition moves the tools and places the masks; the Remove and
// Return methods reach the same rows by fixed index. Tools glide for this half second, while masks
// jump at once. The turns also read cucumberDone and darkSpotDone, which the eye treatments set
// when their watch ends.
constexpr float kTurnSeconds = 0.5f;

// A tool of a page: its slot while the page is shown, where it waits after
// a turn to the next page (left) and after a turn back (right).
struct PageTool {
    // Counts from 1 and is compared with a transition's fromPage and toPage.
    int page;
    spa::NodeSlot tool;
    // A park is left empty where no turn can use it: page 1 is never left backwards, so it has no
    // rightPark, and page 7 is never left forwards, so it has no leftPark. A new page after 7
    // would need page 7's leftPark filled in.
    Spot slotSpot, leftPark, rightPark;
};

// A tool stays where its last turn parked it, so it returns from that side: page 2 goes to x -500
// on the turn to page 3 and slides back in from the left on the turn back.
constexpr PageTool kPageTools[] = {
    {1, slot<&SpaScene::soapTray>, design(130, 90), design(-500, 90), {}},
    {1, slot<&SpaScene::soapDesk>, design(130, 105), design(-500, 95), {}},
    {1, slot<&SpaScene::showers, 1>, design(384, 80), design(-500, 80), {}},
    {1, slot<&SpaScene::towelDesks, 1>, design(638, 80), design(-500, 80), {}},

    {2, slot<&SpaScene::lotionBottles, 1>, design(130, 100), design(-500, 100), design(1524, 100)},
    {2, slot<&SpaScene::lotionAppliers, 1>, design(200, 120), design(-500, 120), design(1524, 120)},
    {2, slot<&SpaScene::showers, 2>, design(384, 80), design(-500, 80), design(1524, 80)},
    {2, slot<&SpaScene::towelDesks, 2>, design(638, 80), design(-500, 80), design(1524, 80)},

    {3, slot<&SpaScene::lotionBottles, 2>, design(130, 100), design(-500, 100), design(1524, 100)},
    {3, slot<&SpaScene::lotionAppliers, 2>, design(200, 120), design(-500, 120), design(1524, 120)},
    {3, slot<&SpaScene::showers, 3>, design(384, 80), design(-500, 80), design(1524, 80)},
    {3, slot<&SpaScene::towelDesks, 3>, design(638, 80), design(-500, 80), design(1524, 80)},

    {4, slot<&SpaScene::lotionBottles, 3>, design(130, 100), design(-500, 100), design(1536, 100)},
    {4, slot<&SpaScene::lotionAppliers, 3>, design(200, 120), design(-500, 120), design(1536, 120)},
    {4, slot<&SpaScene::showers, 4>, design(384, 80), design(-500, 80), design(1536, 80)},
    {4, slot<&SpaScene::towelDesks, 4>, design(638, 80), design(-500, 80), design(1536, 80)},

    {5, slot<&SpaScene::tweezers>, design(220, 80), design(-500, 80), design(1536, 80)},
    {5, slot<&SpaScene::pimpleRemoverDesk>, design(570, 100), design(-500, 100), design(1536, 100)},

    {6, slot<&SpaScene::cucumberTray>, design(230, 90), design(-500, 90), design(1524, 90)},
    {6, slot<&SpaScene::cucumberSlices, 1>, design(180, 90), design(-500, 90), design(1524, 90)},
    {6, slot<&SpaScene::cucumberSlices, 2>, design(280, 90), design(-500, 90), design(1524, 90)},
    {6, slot<&SpaScene::powderDesk>, design(560, 110), design(-500, 110), design(1524, 110)},
    {6, slot<&SpaScene::powderBrush>, design(600, 100), design(-500, 100), design(1524, 100)},

    {7, slot<&SpaScene::darkSpotTray>, design(200, 85), {}, design(1524, 85)},
    {7, slot<&SpaScene::darkSpotCreams, 1>, design(150, 95), {}, design(1524, 95)},
    {7, slot<&SpaScene::darkSpotCreams, 2>, design(250, 95), {}, design(1524, 95)},
    {7, slot<&SpaScene::steamer>, design(565, 115), {}, design(1524, 115)},
};

// The face spot of each cleansing page's mask, where the set-up lays it.
constexpr Spot kMaskFaceSpots[] = {
    {}, design(383.001221, 512.998413), design(384.997955, 518.988525),
    design(383.999573, 517.990173), design(384.997955, 517.990173),
};

// A mask placed at once, and made transparent, by a turn; mask 0 is none.
struct MaskPlacement {
    // Index into faceMasks. Because 0 means none, an empty {} can fill an unused place in a
    // transition's pair.
    int mask;
    Spot spot;
};

// What a turn does first, before the tools move.
enum class FirstStep { None, HideCucumbersOnceDone, HideCreamsOnceDone };

// The pair holds the masks of the page left and the page reached. Pages 5 to 7 have no mask, so
// the turn 4 to 5 fills one place and 5 to 6 fills neither.
struct Transition {
    int fromPage, toPage;
    MaskPlacement masks[2];
    FirstStep firstStep;
};

// Remove_Phase_1 .. Remove_Phase_5, then Return_Phase_1 .. Return_Phase_5.
constexpr Transition kTransitions[] = {
    {1, 2, {{1, design(-500, 512.998413)}, {2, kMaskFaceSpots[2]}}, FirstStep::None},
    {2, 3, {{2, design(-500, 518.988525)}, {3, kMaskFaceSpots[3]}}, FirstStep::None},
    {3, 4, {{3, design(-500, 517.990173)}, {4, kMaskFaceSpots[4]}}, FirstStep::None},
    {4, 5, {{4, design(-500, 517.990173)}, {}}, FirstStep::None},
    {5, 6, {}, FirstStep::HideCucumbersOnceDone},
    {6, 7, {}, FirstStep::HideCreamsOnceDone},
    {2, 1, {{1, kMaskFaceSpots[1]}, {2, design(1385, 518.988525)}}, FirstStep::None},
    {3, 2, {{2, kMaskFaceSpots[2]}, {3, design(1385, 517.990173)}}, FirstStep::None},
    {4, 3, {{3, kMaskFaceSpots[3]}, {4, design(-500, 517.990173)}}, FirstStep::None},
    {5, 4, {{4, kMaskFaceSpots[4]}, {}}, FirstStep::None},
    {6, 5, {}, FirstStep::HideCucumbersOnceDone},
    {7, 6, {}, FirstStep::HideCreamsOnceDone},
};

// These values index kTransitions, so both lists must keep the same order. kRemovePhase3_1 is 3,
// the turn 4 to 5, and kReturnPhase1 is 6, the turn 2 to 1.
enum TransitionRow {
    kRemovePhase1, kRemovePhase2, kRemovePhase3, kRemovePhase3_1, kRemovePhase4, kRemovePhase5,
    kReturnPhase1, kReturnPhase2, kReturnPhase3, kReturnPhase3_1, kReturnPhase4, kReturnPhase5,
};


}  // namespace

void SpaScene::Remove_Phase_1() { runTransition(kRemovePhase1); }
void SpaScene::Remove_Phase_2() { runTransition(kRemovePhase2); }
void SpaScene::Remove_Phase_3() { runTransition(kRemovePhase3); }
// The numbers slip by one from here: 3_1 is the turn 4 to 5, so phase 4 is 5 to 6 and phase 5 is 6
// to 7.
void SpaScene::Remove_Phase_3_1() { runTransition(kRemovePhase3_1); }
void SpaScene::Remove_Phase_4() { runTransition(kRemovePhase4); }
void SpaScene::Remove_Phase_5() { runTransition(kRemovePhase5); }
void SpaScene::Return_Phase_1() { runTransition(kReturnPhase1); }
void SpaScene::Return_Phase_2() { runTransition(kReturnPhase2); }
void SpaScene::Return_Phase_3() { runTransition(kReturnPhase3); }
void SpaScene::Return_Phase_3_1() { runTransition(kReturnPhase3_1); }
void SpaScene::Return_Phase_4() { runTransition(kReturnPhase4); }
void SpaScene::Return_Phase_5() { runTransition(kReturnPhase5); }

// The row is used unchecked and must lie between 0 and 11. The page on show is not checked either:
// the row alone decides which tools move.
void SpaScene::runTransition(int row) {
    const Transition& turn = kTransitions[row];
    const bool forward = turn.toPage > turn.fromPage;

    // Laid items have scale 0 for good; the turn keeps them unseen.
    const bool hideCucumbers = turn.firstStep == FirstStep::HideCucumbersOnceDone && cucumberDone == 1;
    // Creams not yet used keep their scale, since at scale 0 they could be neither seen nor picked
    // up.
    const bool hideCreams = turn.firstStep == FirstStep::HideCreamsOnceDone && darkSpotDone == 1;
    for (int side = 1; side <= 2; ++side) {
        if (hideCucumbers) cucumberSlices[side]->setScale(0);
        if (hideCreams) darkSpotCreams[side]->setScale(0);
    }

    // Both pages' tools start moving in the same call, so one set leaves as the other arrives.
    // Tools of the other five pages are not touched and stay parked.
    for (const PageTool& tool : kPageTools) {
        if (tool.page == turn.fromPage)
            runToolMove(tool.tool.of(*this),
                        eng::MoveTo::create(kTurnSeconds, (forward ? tool.leftPark : tool.rightPark).on(*this)));
        else if (tool.page == turn.toPage)
            runToolMove(tool.tool.of(*this), eng::MoveTo::create(kTurnSeconds, tool.slotSpot.on(*this)));
    }

    // A page that comes back starts again from a transparent mask.
    for (const MaskPlacement& placement : turn.masks) {
        if (placement.mask == 0) continue;
        faceMasks[placement.mask]->setPosition(placement.spot.on(*this));
        // Only the mask's opacity is reset. maskDone keeps its value, so a cream already finished
        // still counts when dragShower checks that every mask is done.
        faceMasks[placement.mask]->setOpacity(0);
    }
}

// A pair without a row, such as 1 to 3, does nothing. Each pair appears once in the table, so at
// most one transition runs.
void SpaScene::turnPage(int fromPage, int toPage) {
    for (int row = 0; row < static_cast<int>(std::size(kTransitions)); ++row)
        if (kTransitions[row].fromPage == fromPage && kTransitions[row].toPage == toPage) runTransition(row);
}

void SpaScene::pressPageArrows() {
    // The arrows count pages from 0 and the tables from 1, hence the added ones: a step from index
    // 0 to 1 becomes turnPage(1, 2), which runs row 0.
    toolArrows.handlePress(
        *this, [this](int oldIndex, int newIndex) { turnPage(oldIndex + 1, newIndex + 1); },
        [this] { TapSound2(); });
}

}  // namespace game
