// The hair-wash scene's 56 nodes, in creation order.
#include <iterator>

#include "chrome/node_slot.hpp"
#include "engine/particles.hpp"
#include "engine/sprite.hpp"
#include "scenes/hairwash/hairwash_drags.hpp"

namespace game {
namespace {

using NodeSlot = game::NodeSlot<HairwashScene>;

// into<&S::background>, into<&S::pimples, 3>.
template <auto... Path>
inline constexpr NodeSlot into = nodeSlot<HairwashScene, Path...>;

using node_table::design;
using node_table::particles;
using node_table::sprite;
using node_table::visibleCentre;

// Where a finger's particle system waits until a drag moves it.
constexpr node_table::Spot kParked = node_table::raw(hairwash::kParticleParking, hairwash::kParticleParking);

using S = HairwashScene;

// Row order decides what covers what at equal z: the hair (28) and the pimples (18 to 26) all have
// z 9, and the hair draws over them because it is created later. Nodes that start hidden or at
// opacity 0 must still exist, since the drags use their pointers without a null check. A
// follower's spot here is never seen, as dragTool() moves it to the finger when it shows it. The
// panel spots of shampoo1 and shower1 are repeated in kPages, so change both: turning to page 2
// and back puts shampoo1 at that table's (230, 140).
constexpr node_table::Row<HairwashScene> kNodes[] = {
    // The heroine and her face.
    sprite(1, into<&S::background>, "spasection_bg.png", visibleCentre(), 0),
    sprite(2, into<&S::heroine>, "spasection_body.png", design(384, 450), 0),
    sprite(3, into<&S::cloth>, "cloth.png", design(393.983063, 185.535522), 0),
    sprite(4, into<&S::hairLips>, "Hair_lips.png", design(376.012695, 506.009827), 0),
    sprite(5, into<&S::openEyes>, "spasection_eyes_0412.png", design(384, 450), 5),
    sprite(6, into<&S::closedEyes>, "spasection_close-eyes.png", design(372.019257, 647.817993), 5).hide(),
    sprite(7, into<&S::eyebrows>, "spasection_eyebrow.png", design(369.0242, 676.878662), 7),
    sprite(8, into<&S::strayHairs, 1>, "cut_1.png", design(326.094666, 689.855713), 8),
    sprite(9, into<&S::strayHairs, 2>, "cut_1.png", design(301.135681, 701.835999), 8),
    sprite(10, into<&S::strayHairs, 3>, "cut_1.png", design(274.179962, 703.832703), 8),
    sprite(11, into<&S::strayHairs, 4>, "cut_5.png", design(287.158661, 682.867188), 8),
    sprite(12, into<&S::strayHairs, 5>, "cut_5.png", design(470.856903, 703.832703), 8),
    sprite(13, into<&S::strayHairs, 6>, "cut_3.png", design(446.896301, 701.835999), 8),
    sprite(14, into<&S::strayHairs, 7>, "cut_3.png", design(427.927429, 688.857361), 8),
    sprite(15, into<&S::strayHairs, 8>, "cut_6.png", design(463.868408, 685.862305), 8),
    sprite(16, into<&S::dirtyFace>, "spasection_dirty-face.png", design(377.011047, 630.968872), 9),
    sprite(17, into<&S::dirtyFace2>, "spasection_dirty-face_02.png", design(377, 600), 9),
    sprite(18, into<&S::pimples, 1>, "spasection_pimple.png", design(383.999573, 685.878662), 9),
    sprite(19, into<&S::pimples, 2>, "spasection_pimple.png", design(424.932373, 731.803284), 9),
    sprite(20, into<&S::pimples, 3>, "spasection_pimple.png", design(342.068451, 727.809814), 9),
    sprite(21, into<&S::pimples, 4>, "spasection_pimple.png", design(293.173492, 560.994507), 9),
    sprite(22, into<&S::pimples, 5>, "spasection_pimple.png", design(327.105103, 487.295898), 9),
    sprite(23, into<&S::pimples, 6>, "spasection_pimple.png", design(391.986481, 461.24762), 9),
    sprite(24, into<&S::pimples, 7>, "spasection_pimple.png", design(454.883179, 502.180389), 9),
    sprite(25, into<&S::pimples, 8>, "spasection_pimple.png", design(469.858582, 573.063965), 9),
    sprite(26, into<&S::pimples, 9>, "spasection_pimple.png", design(391.078094, 597.087372), 9),

    // The hair; the overlays of the wash sets and of the dryer follow with their tools.
    sprite(27, into<&S::headTowel>, "towel01.png", design(380.005859, 794.535156), 11).hide(),
    sprite(28, into<&S::hair>, "Hair.png", design(373.017639, 541.950806), 9),
    sprite(29, into<&S::hairStray>, "hairStray.png", design(373.017639, 541.950806), 10),

    // The tools, wash set by wash set; pages 2 to 4 wait off the left edge.
    sprite(30, into<&S::shampoo1>, "01_shampoo1.png", design(230, 140), 15),
    sprite(31, into<&S::shower1>, "spasection_shower.png", design(540, 95), 15),
    sprite(32, into<&S::showerHead1>, "spasection_shower_back.png", design(540, 95), 10).hide(),
    particles(33, into<&S::waterSpray1>, "water_Shower.plist", kParked, 10),
    sprite(34, into<&S::hand1>, "hand.png", design(540, 95), 20).hide(),
    sprite(35, into<&S::lather1>, "Mask_01.png", design(372.019257, 542.949158), 11).withOpacity(0),
    sprite(36, into<&S::shampoo2>, "02_shampoo2.png", design(-230, 140), 15),
    sprite(37, into<&S::shower2>, "spasection_shower.png", design(-540, 95), 15),
    sprite(38, into<&S::showerHead2>, "spasection_shower_back.png", design(-540, 95), 10).hide(),
    particles(39, into<&S::waterSpray2>, "water_Shower.plist", kParked, 10),
    sprite(40, into<&S::hand2>, "hand.png", design(540, 95), 20).hide(),
    sprite(41, into<&S::lather2>, "Mask_02.png", design(372.019257, 542.949158), 11).withOpacity(0),
    sprite(42, into<&S::conditioner>, "conditioner.png", design(-230, 140), 15),
    sprite(43, into<&S::shower3>, "spasection_shower.png", design(-540, 95), 15),
    sprite(44, into<&S::showerHead3>, "spasection_shower_back.png", design(-540, 95), 10).hide(),
    particles(45, into<&S::waterSpray3>, "water_Shower.plist", kParked, 10),
    sprite(46, into<&S::hand3>, "hand.png", design(540, 95), 20).hide(),
    sprite(47, into<&S::conditionerCoat>, "hair_conditioner.png", design(377.011047, 543.947571), 11).withOpacity(0),
    sprite(48, into<&S::dryerDesk>, "dryer_desk.png", design(-250, 110), 15),
    sprite(49, into<&S::dryHair>, "hair001.png", design(372.019257, 541.950806), 10).withOpacity(0),
    sprite(50, into<&S::dryer>, "dryer.png", design(250, 110), 15).hide(),
    particles(51, into<&S::dryerAir>, "Drayr.plist", kParked, 17),
    sprite(52, into<&S::towelDesk>, "spasection_towel.png", design(-534, 98), 15),
    sprite(53, into<&S::towelDrag>, "spasection_towel-1.png", design(534, 98), 15).hide(),

    // The panel and its arrows.
    sprite(54, into<&S::toolPanel>, "spasection_toolpanel.png", design(384, 83), 10),
    sprite(55, into<&S::toolArrows, &PageArrows::nextArrow>, "next_btn.png", design(714, 235), 100),
    sprite(56, into<&S::toolArrows, &PageArrows::prevArrow>, "prev_btn.png", design(55, 235), 100).withOpacity(50),
};

// Both halves are checked at compile time, so a row that is dropped, added or out of sequence
// stops the build instead of quietly changing the stacking. The count is needed besides the
// numbering, because a table cut short after row 55 would still be in order. To insert a node
// after row 29, renumber the old rows 30 to 56 as 31 to 57, and raise the 56 in the condition and
// in the message.
static_assert(node_table::numberedInOrder(kNodes) && std::size(kNodes) == 56,
              "the node table lists nodes 1 to 56 in creation order");

}  // namespace

// init() calls this after readDesignGrid(), because the table's spots are in design units, and
// before finishSetUp(). Until it has run, the node members are null, so nothing that touches a
// sprite may come earlier. waterAnim and lastCelebration have no row and stay null here, which is
// why releaseTool() tests waterAnim before hiding it.
void HairwashScene::buildNodes() {
    // Each row's slot names the member that receives the new node. The indexed slots start at 1:
    // rows 8 to 15 fill strayHairs[1] to [8] and rows 18 to 26 fill pimples[1] to [9], so element
    // 0 of both arrays stays null and a loop over them must begin at 1. The arrows' slots reach
    // through toolArrows into its own members. The hint below has to follow this call, since
    // shampoo1 is set by row 30.
    node_table::build<HairwashScene>(*this, kNodes);
    // The first tool pulses from the start.
    hintTool(shampoo1);
}

}  // namespace game
