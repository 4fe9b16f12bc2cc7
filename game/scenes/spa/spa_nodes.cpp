// The spa scene's 103 nodes, in creation order.
#include <iterator>

#include "engine/particles.hpp"
#include "engine/sprite.hpp"
#include "scenes/spa/spa_node_slots.hpp"

namespace game {
namespace {

using spa::design;
using spa::raw;
using spa::slot;
using spa::visibleCentre;

using node_table::particles;
using node_table::sprite;
using node_table::unscaled;

// Describes the spa scene's starting picture as constant data and builds it in one pass. Each row
// ties a scene member to an image or particle file, a spot, a stacking order and any starting
// state such as hidden, transparent, turned or scaled. buildNodes hands the table and the scene to
// the shared builder, and from then on the drags, eye treatments and page turns work through those
// members. The starting states are part of their logic, since several treatments read a node's
// opacity or box as their progress. This scale is shared by the three watch parts so that they
// stay in proportion.
constexpr double kWatchScale = 0.9;

// Some starting values carry rules. Array slots count from 1, as the treatment loops do. The eye
// targets must start opaque: dragEyeItem takes opacity 0 on both as covered and would start the
// watch at the first move. The water drops start at 0, so a towel used before any shower stops at
// drop 1. The lotion masks share order 0 with the lips and rely on coming later in the table to
// lie above them. Page 1's tools and the four masks repeat spots held in spa_pages.cpp; if the two
// differ, a node comes back somewhere else after a page turn.
constexpr node_table::Row<SpaScene> kNodes[] = {
    // The face.
    sprite(1, slot<&SpaScene::background>, "spasection_bg.png", visibleCentre(), 0),
    sprite(2, slot<&SpaScene::heroine>, "zolva_spa_character.png", design(388.009827, 350), 0),
    sprite(3, slot<&SpaScene::lips>, "spasection_lips.png", design(382.002869, 406.173828), 0),
    sprite(4, slot<&SpaScene::headTowel>, "spasection_head towel.png", design(375.014343, 639.7901), 9),
    sprite(5, slot<&SpaScene::openEyes>, "spasection_eyes_042.png", design(388.009827, 350), 5),
    sprite(6, slot<&SpaScene::closedEyes>, "zolva_close_eyes.png", design(377.011047, 548.939331), 5).hide(),
    sprite(7, slot<&SpaScene::dirtyFace>, "spasection_dirty-face.png", design(382.002869, 530.968872), 9),
    sprite(8, slot<&SpaScene::dirtyFace2>, "Spa_dirty_face_2.png", design(376.012695, 489.03772), 9).withOpacity(200),
    sprite(9, slot<&SpaScene::eyebrows>, "spasection_eyebrow.png", design(373.017639, 576.893433), 8),
    // The stray brow hairs.
    sprite(10, slot<&SpaScene::strayHairs, 1>, "cut_1.png", design(339, 583), 10),
    sprite(11, slot<&SpaScene::strayHairs, 2>, "cut_3.png", design(276, 597), 10),
    sprite(12, slot<&SpaScene::strayHairs, 3>, "cut_1.png", design(323, 593), 10),
    sprite(13, slot<&SpaScene::strayHairs, 4>, "cut_3.png", design(297, 602), 10),
    sprite(14, slot<&SpaScene::strayHairs, 5>, "cut_4.png", design(430, 587), 10),
    sprite(15, slot<&SpaScene::strayHairs, 6>, "cut_1.png", design(479, 598), 10),
    sprite(16, slot<&SpaScene::strayHairs, 7>, "cut_4.png", design(454, 602), 10),
    sprite(17, slot<&SpaScene::strayHairs, 8>, "cut_1.png", design(494, 591), 10),
    // The face masks: the soap's over everything on the face, the lotions' right above the lips.
    sprite(18, slot<&SpaScene::faceMasks, 1>, "spasection_soap_mask.png", design(383.001221, 512.998413), 100).withOpacity(0),
    sprite(19, slot<&SpaScene::faceMasks, 2>, "spasection_lotion_mask.png", design(384.997955, 518.988525), 0).withOpacity(0),
    sprite(20, slot<&SpaScene::faceMasks, 3>, "spasection_lostion-2_mask.png", design(383.999573, 517.990173), 0).withOpacity(0),
    sprite(21, slot<&SpaScene::faceMasks, 4>, "spasection_lotion-3_mask.png", design(384.997955, 517.990173), 0).withOpacity(0),
    // The tool panel with page 1 in its slots, the hand-held forms out of sight, the arrows.
    sprite(22, slot<&SpaScene::toolPanel>, "spasection_toolpanel.png", design(384, 81.706757), 10),
    sprite(23, slot<&SpaScene::soapTray>, "shop_tray.png", design(130, 90), 10),
    sprite(24, slot<&SpaScene::soapDesk>, "soap_down.png", design(130, 105), 10),
    sprite(25, slot<&SpaScene::soapDrag>, "soap_up.png", design(5000, 5000), 10),
    particles(26, slot<&SpaScene::waterSprays, 1>, "water_Shower.plist", raw(2000, 2000), 10),
    sprite(27, slot<&SpaScene::showers, 1>, "spasection_shower.png", design(384, 80), 10),
    sprite(28, slot<&SpaScene::showerHead>, "spasection_shower_back.png", design(5000, 5000), 10).hide(),
    sprite(29, slot<&SpaScene::towelDesks, 1>, "spasection_towel.png", design(638, 80), 10),
    sprite(30, slot<&SpaScene::towelDrags, 1>, "spasection_towel-1.png", design(2000, 2000), 10),
    sprite(31, slot<&SpaScene::toolArrows, &PageArrows::nextArrow>, "next_btn.png", design(714, 235), 1000),
    sprite(32, slot<&SpaScene::toolArrows, &PageArrows::prevArrow>, "prev_btn.png", design(55, 235), 1000).withOpacity(50),
    // Pages 2 to 4, parked off the right edge.
    sprite(33, slot<&SpaScene::lotionBottles, 1>, "spasection_lotion.png", design(1524, 100), 10),
    sprite(34, slot<&SpaScene::lotionAppliers, 1>, "spasection_lotion_aaply.png", design(1524, 120), 10).turned(10),
    particles(35, slot<&SpaScene::waterSprays, 2>, "water_Shower.plist", raw(2000, 2000), 10),
    sprite(36, slot<&SpaScene::showers, 2>, "spasection_shower.png", design(1524, 90), 10),
    sprite(37, slot<&SpaScene::towelDesks, 2>, "spasection_towel.png", design(1524, 80), 10),
    sprite(38, slot<&SpaScene::towelDrags, 2>, "spasection_towel-1.png", design(2000, 2000), 10),
    sprite(39, slot<&SpaScene::lotionBottles, 2>, "spasection_lotion-2.png", design(1524, 100), 10),
    sprite(40, slot<&SpaScene::lotionAppliers, 2>, "spasection_lotion-2_applier.png", design(1524, 120), 10).turned(10),
    particles(41, slot<&SpaScene::waterSprays, 3>, "water_Shower.plist", raw(2000, 2000), 10),
    sprite(42, slot<&SpaScene::showers, 3>, "spasection_shower.png", design(1524, 90), 10),
    sprite(43, slot<&SpaScene::towelDesks, 3>, "spasection_towel.png", design(1524, 80), 10),
    sprite(44, slot<&SpaScene::towelDrags, 3>, "spasection_towel-1.png", design(2000, 2000), 10),
    sprite(45, slot<&SpaScene::lotionBottles, 3>, "spasection_lotion_3.png", design(1524, 100), 10),
    sprite(46, slot<&SpaScene::lotionAppliers, 3>, "spasection_lotion-3_applier.png", design(1524, 120), 10).turned(13),
    particles(47, slot<&SpaScene::waterSprays, 4>, "water_Shower.plist", raw(2000, 2000), 10),
    sprite(48, slot<&SpaScene::showers, 4>, "spasection_shower.png", design(1524, 90), 10),
    sprite(49, slot<&SpaScene::towelDesks, 4>, "spasection_towel.png", design(1524, 80), 10),
    sprite(50, slot<&SpaScene::towelDrags, 4>, "spasection_towel-1.png", design(2000, 2000), 10),
    // Pages 5 to 7, parked the same way, with the eye overlays and dark spots among them.
    sprite(51, slot<&SpaScene::tweezers>, "spasection_twizzer_open.png", design(1524, 100), 10).turned(20),
    sprite(52, slot<&SpaScene::pimpleRemoverDesk>, "pimple_remover_on_desk.png", design(1524, 80), 10),
    sprite(53, slot<&SpaScene::pimpleHand>, "pimple_hand_02.png", design(5000, 5000), 10),
    sprite(54, slot<&SpaScene::cucumberTray>, "cuke_tray.png", design(1524, 90), 10),
    sprite(55, slot<&SpaScene::cucumberSlices, 1>, "spa_cuke.png", design(1524, 90), 10),
    sprite(56, slot<&SpaScene::cucumberSlices, 2>, "spa_cuke.png", design(1524, 90), 10),
    sprite(57, slot<&SpaScene::steamer>, "steamer.png", design(1524, 115), 10),
    unscaled(58, slot<&SpaScene::steamSmoke>, "Smoke.plist", design(562.681274, 250), 50).hide(),
    sprite(59, slot<&SpaScene::cucumberOnEyes, 1>, "cukeTake.png", design(304.129974, 514.995728), 10).hide(),
    sprite(60, slot<&SpaScene::cucumberOnEyes, 2>, "cukeTake.png", design(459.875458, 517.989746), 10).hide(),
    sprite(61, slot<&SpaScene::darkSpots, 1>, "Spa_darkspot_1.png", design(309.122559, 521.983582), 7),
    sprite(62, slot<&SpaScene::darkSpots, 2>, "Spa_darkspot_2.png", design(457.878265, 523.980286), 7),
    sprite(63, slot<&SpaScene::eyePouches, 1>, "Spa_eye_pouch_1.png", design(301.135956, 515.996033), 10).hide(),
    sprite(64, slot<&SpaScene::eyePouches, 2>, "Spa_eye_pouch_2.png", design(460.873474, 516.998047), 10).hide(),
    sprite(65, slot<&SpaScene::darkSpotTray>, "Spa_darkspot_tray.png", design(1524, 85), 10),
    sprite(66, slot<&SpaScene::darkSpotCreams, 1>, "Spa_darkspot_desk_1.png", design(1524, 95), 10),
    sprite(67, slot<&SpaScene::darkSpotCreams, 2>, "Spa_darkspot_desk_2.png", design(1524, 95), 10),
    sprite(68, slot<&SpaScene::powderDesk>, "Spa_powder_desk.png", design(1524, 110), 10),
    sprite(69, slot<&SpaScene::powderBrush>, "Spa_powder_brush.png", design(1524, 100), 10).turned(350),
    // The hit markers, under the background: only their boxes count.
    sprite(70, slot<&SpaScene::powderTip>, "dott_sprite.png", design(50000, 5000), -1),
    sprite(71, slot<&SpaScene::removerTip>, "pimple_dott.png", raw(10000, 10000), -1),
    sprite(72, slot<&SpaScene::tweezersTip>, "pimple_dott.png", raw(10000, 10000), -1),
    sprite(73, slot<&SpaScene::cucumberTargets, 1>, "pimple_dott_2.png", design(318.135925, 527.993225), -1),
    sprite(74, slot<&SpaScene::cucumberTargets, 2>, "pimple_dott_2.png", design(465.85733, 527.993225), -1),
    sprite(75, slot<&SpaScene::darkSpotTargets, 1>, "pimple_dott.png", design(261.201294, 499.021332), -1),
    sprite(76, slot<&SpaScene::darkSpotTargets, 2>, "pimple_dott.png", design(481.838867, 502.016418), -1),
    // The watch; its hand turns about its foot.
    sprite(77, slot<&SpaScene::watchFace>, "Spa_watch_main.png", design(665, 755), 20).hide().scaledBy(kWatchScale),
    sprite(78, slot<&SpaScene::watchHand>, "Spa_watch_second.png", design(667, 752), 20).hide().scaledBy(kWatchScale).aboutFoot(),
    sprite(79, slot<&SpaScene::watchCentre>, "Spa_watch_center.png", design(665, 755), 22).hide().scaledBy(kWatchScale),
    // The pimples, their shadows 5 units to the left, and the water drops.
    sprite(80, slot<&SpaScene::pimples, 1>, "pimple_01.png", design(360, 614), 9),
    sprite(81, slot<&SpaScene::pimples, 2>, "pimple_01.png", design(385, 549), 9),
    sprite(82, slot<&SpaScene::pimples, 3>, "pimple_01.png", design(445, 473), 9),
    sprite(83, slot<&SpaScene::pimples, 4>, "pimple_01.png", design(475, 399), 9),
    sprite(84, slot<&SpaScene::pimples, 5>, "pimple_01.png", design(355, 366), 9),
    sprite(85, slot<&SpaScene::pimples, 6>, "pimple_01.png", design(290, 459), 9),
    sprite(86, slot<&SpaScene::acneShadows, 1>, "acne_shadow.png", design(355, 614), 8),
    sprite(87, slot<&SpaScene::acneShadows, 2>, "acne_shadow.png", design(380, 549), 8),
    sprite(88, slot<&SpaScene::acneShadows, 3>, "acne_shadow.png", design(440, 473), 8),
    sprite(89, slot<&SpaScene::acneShadows, 4>, "acne_shadow.png", design(470, 399), 8),
    sprite(90, slot<&SpaScene::acneShadows, 5>, "acne_shadow.png", design(350, 366), 8),
    sprite(91, slot<&SpaScene::acneShadows, 6>, "acne_shadow.png", design(285, 459), 8),
    sprite(92, slot<&SpaScene::waterDrops, 1>, "water.png", design(399.074707, 612.930359), 9).withOpacity(0),
    sprite(93, slot<&SpaScene::waterDrops, 2>, "water.png", design(374.112274, 559.979736), 9).withOpacity(0),
    sprite(94, slot<&SpaScene::waterDrops, 3>, "water.png", design(392.050659, 521.077271), 9).withOpacity(0),
    sprite(95, slot<&SpaScene::waterDrops, 4>, "water.png", design(295.226685, 487.14563), 9).withOpacity(0),
    sprite(96, slot<&SpaScene::waterDrops, 5>, "water.png", design(441.975525, 476.987762), 9).withOpacity(0),
    sprite(97, slot<&SpaScene::waterDrops, 6>, "water.png", design(310.139313, 423.172638), 9).withOpacity(0),
    sprite(98, slot<&SpaScene::waterDrops, 7>, "water.png", design(366.115662, 368.276917), 9).withOpacity(0),
    sprite(99, slot<&SpaScene::waterDrops, 8>, "water.png", design(433.978882, 379.299286), 9).withOpacity(0),
    sprite(100, slot<&SpaScene::waterDrops, 9>, "water.png", design(482.82312, 427.062897), 9).withOpacity(0),
    sprite(101, slot<&SpaScene::waterDrops, 10>, "water.png", design(497.843811, 494.061615), 9).withOpacity(0),
    sprite(102, slot<&SpaScene::waterDrops, 11>, "water.png", design(395.076416, 459.049377), 9).withOpacity(0),
    sprite(103, slot<&SpaScene::waterDrops, 12>, "water.png", design(350.122406, 476.12326), 9).withOpacity(0),
};

// Stops the build when a row is added, dropped or moved without renumbering. Both halves are
// needed: the count alone would miss two swapped rows, and the numbering alone would miss a row
// cut from the end. A new node after row 17, for example, becomes 18, the old rows 18 to 103
// become 19 to 104, and the count here and in the message becomes 104. Order matters beyond
// tidiness, because nodes with equal stacking order, such as the lips and the lotion masks, depend
// on it for which one lies on top.
static_assert(node_table::numberedInOrder(kNodes) && std::size(kNodes) == 103,
              "the node table lists nodes 1 to 103 in creation order");

}  // namespace

// Has to run before any drag, eye treatment or page turn, because those use the node members
// directly without testing them for null. The table itself holds no live nodes, only member paths
// and unconverted spots, so the scene is passed along to supply both the members to fill and the
// scale that turns design units into positions. The same constant rows can therefore serve each
// new scene object, and nothing done to a node during play changes the table.
void SpaScene::buildNodes() { node_table::build<SpaScene>(*this, kNodes); }

}  // namespace game
