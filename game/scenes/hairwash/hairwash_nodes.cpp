// The hair-wash scene's 56 nodes, in creation order, and the loop that
// builds them.
#include <cstdint>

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

// Where a node stands once its slot has made it.
enum class Placement {
    OnGrid,     // at its design point, scaled by (scaleX, scaleY)
    Backdrop,   // at the raw centre of the visible area, scaled the same
    Parked,     // particles that follow a finger: raw (2000, 2000) until a drag moves them
};

struct NodeRow {
    NodeSlot member;
    const char* file;
    double x, y;   // design units
    int z;
    Placement placement = Placement::OnGrid;
    bool hidden = false;
    int opacity = 255;
    bool hinted = false;   // the first tool pulses from the start

    constexpr NodeRow hide() const { NodeRow row = *this; row.hidden = true; return row; }
    constexpr NodeRow clear() const { NodeRow row = *this; row.opacity = 0; return row; }
    constexpr NodeRow withOpacity(int value) const { NodeRow row = *this; row.opacity = value; return row; }
    constexpr NodeRow hint() const { NodeRow row = *this; row.hinted = true; return row; }
};

constexpr NodeRow sprite(NodeSlot member, const char* file, double x, double y, int z) {
    return {member, file, x, y, z};
}
constexpr NodeRow particles(NodeSlot member, const char* file, int z) {
    return {member, file, 0, 0, z, Placement::Parked};
}

using S = HairwashScene;

constexpr NodeRow kNodes[] = {
    // The heroine and her face.
    {into<&S::background>, "spasection_bg.png", 0, 0, 0, Placement::Backdrop},                  // 1
    sprite(into<&S::heroine>, "spasection_body.png", 384, 450, 0),                               // 2
    sprite(into<&S::cloth>, "cloth.png", 393.983063, 185.535522, 0),                             // 3
    sprite(into<&S::hairLips>, "Hair_lips.png", 376.012695, 506.009827, 0),                      // 4
    sprite(into<&S::openEyes>, "spasection_eyes_0412.png", 384, 450, 5),                         // 5
    sprite(into<&S::closedEyes>, "spasection_close-eyes.png", 372.019257, 647.817993, 5).hide(), // 6
    sprite(into<&S::eyebrows>, "spasection_eyebrow.png", 369.0242, 676.878662, 7),               // 7
    sprite(into<&S::strayHairs, 1>, "cut_1.png", 326.094666, 689.855713, 8),                     // 8
    sprite(into<&S::strayHairs, 2>, "cut_1.png", 301.135681, 701.835999, 8),
    sprite(into<&S::strayHairs, 3>, "cut_1.png", 274.179962, 703.832703, 8),
    sprite(into<&S::strayHairs, 4>, "cut_5.png", 287.158661, 682.867188, 8),
    sprite(into<&S::strayHairs, 5>, "cut_5.png", 470.856903, 703.832703, 8),
    sprite(into<&S::strayHairs, 6>, "cut_3.png", 446.896301, 701.835999, 8),
    sprite(into<&S::strayHairs, 7>, "cut_3.png", 427.927429, 688.857361, 8),
    sprite(into<&S::strayHairs, 8>, "cut_6.png", 463.868408, 685.862305, 8),                     // 15
    sprite(into<&S::dirtyFace>, "spasection_dirty-face.png", 377.011047, 630.968872, 9),         // 16
    sprite(into<&S::dirtyFace2>, "spasection_dirty-face_02.png", 377, 600, 9),                   // 17
    sprite(into<&S::pimples, 1>, "spasection_pimple.png", 383.999573, 685.878662, 9),            // 18
    sprite(into<&S::pimples, 2>, "spasection_pimple.png", 424.932373, 731.803284, 9),
    sprite(into<&S::pimples, 3>, "spasection_pimple.png", 342.068451, 727.809814, 9),
    sprite(into<&S::pimples, 4>, "spasection_pimple.png", 293.173492, 560.994507, 9),
    sprite(into<&S::pimples, 5>, "spasection_pimple.png", 327.105103, 487.295898, 9),
    sprite(into<&S::pimples, 6>, "spasection_pimple.png", 391.986481, 461.24762, 9),
    sprite(into<&S::pimples, 7>, "spasection_pimple.png", 454.883179, 502.180389, 9),
    sprite(into<&S::pimples, 8>, "spasection_pimple.png", 469.858582, 573.063965, 9),
    sprite(into<&S::pimples, 9>, "spasection_pimple.png", 391.078094, 597.087372, 9),            // 26

    // The hair; the overlays of the wash sets and of the dryer follow with their tools.
    sprite(into<&S::headTowel>, "towel01.png", 380.005859, 794.535156, 11).hide(),               // 27
    sprite(into<&S::hair>, "Hair.png", 373.017639, 541.950806, 9),                               // 28
    sprite(into<&S::hairStray>, "hairStray.png", 373.017639, 541.950806, 10),                    // 29

    // The tools, wash set by wash set; pages 2 to 4 wait off the left edge.
    sprite(into<&S::shampoo1>, "01_shampoo1.png", 230, 140, 15).hint(),                          // 30
    sprite(into<&S::shower1>, "spasection_shower.png", 540, 95, 15),                             // 31
    sprite(into<&S::showerHead1>, "spasection_shower_back.png", 540, 95, 10).hide(),             // 32
    particles(into<&S::waterSpray1>, "water_Shower.plist", 10),                                  // 33
    sprite(into<&S::hand1>, "hand.png", 540, 95, 20).hide(),                                     // 34
    sprite(into<&S::lather1>, "Mask_01.png", 372.019257, 542.949158, 11).clear(),                // 35
    sprite(into<&S::shampoo2>, "02_shampoo2.png", -230, 140, 15),                                // 36
    sprite(into<&S::shower2>, "spasection_shower.png", -540, 95, 15),                            // 37
    sprite(into<&S::showerHead2>, "spasection_shower_back.png", -540, 95, 10).hide(),            // 38
    particles(into<&S::waterSpray2>, "water_Shower.plist", 10),                                  // 39
    sprite(into<&S::hand2>, "hand.png", 540, 95, 20).hide(),                                     // 40
    sprite(into<&S::lather2>, "Mask_02.png", 372.019257, 542.949158, 11).clear(),                // 41
    sprite(into<&S::conditioner>, "conditioner.png", -230, 140, 15),                             // 42
    sprite(into<&S::shower3>, "spasection_shower.png", -540, 95, 15),                            // 43
    sprite(into<&S::showerHead3>, "spasection_shower_back.png", -540, 95, 10).hide(),            // 44
    particles(into<&S::waterSpray3>, "water_Shower.plist", 10),                                  // 45
    sprite(into<&S::hand3>, "hand.png", 540, 95, 20).hide(),                                     // 46
    sprite(into<&S::conditionerCoat>, "hair_conditioner.png", 377.011047, 543.947571, 11).clear(),  // 47
    sprite(into<&S::dryerDesk>, "dryer_desk.png", -250, 110, 15),                                // 48
    sprite(into<&S::dryHair>, "hair001.png", 372.019257, 541.950806, 10).clear(),                // 49
    sprite(into<&S::dryer>, "dryer.png", 250, 110, 15).hide(),                                   // 50
    particles(into<&S::dryerAir>, "Drayr.plist", 17),                                            // 51
    sprite(into<&S::towelDesk>, "spasection_towel.png", -534, 98, 15),                           // 52
    sprite(into<&S::towelDrag>, "spasection_towel-1.png", 534, 98, 15).hide(),                   // 53

    // The panel and its arrows.
    sprite(into<&S::toolPanel>, "spasection_toolpanel.png", 384, 83, 10),                        // 54
    sprite(into<&S::toolArrows, &PageArrows::nextArrow>, "next_btn.png", 714, 235, 100),  // 55
    sprite(into<&S::toolArrows, &PageArrows::prevArrow>, "prev_btn.png", 55, 235, 100).withOpacity(50),  // 56
};

}  // namespace

void HairwashScene::buildNodes() {
    for (const NodeRow& row : kNodes) {
        eng::Node* node = row.member.create(*this, row.file);
        switch (row.placement) {
            case Placement::Parked:
                node->setPosition(hairwash::kParticleParking, hairwash::kParticleParking);
                // Uniform, from the width alone, so the spray keeps its shape on any screen.
                node->setScale(scaleX);
                break;
            case Placement::Backdrop:
            case Placement::OnGrid:
                node->setPosition(row.placement == Placement::Backdrop ? rawCentre() : design(row.x, row.y));
                node->setScaleX(scaleX);
                node->setScaleY(scaleY);
                break;
        }
        addChild(node, row.z);
        node->setVisible(!row.hidden);
        node->setOpacity(static_cast<std::uint8_t>(row.opacity));
        if (row.hinted) hintTool(node);
    }
}

}  // namespace game
