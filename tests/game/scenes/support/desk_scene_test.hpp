// The fixture shared by the make-up and dress-up tests: a scene with a
// category bar and side desk on each test frame, design points of that
// frame, the presses its controls take, and the checks of its set-up and desk.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/headless.hpp"
#include "engine/layer.hpp"
#include "engine/menu.hpp"
#include "engine/particles.hpp"
#include "engine/sprite.hpp"
#include "support/scene_test.hpp"

namespace game::testing {

// One node of a scene's set-up, in creation order.
struct NodeRow {
    std::string file;
    double x, y;
    int z;
    bool visible = true;
    int opacity = 255;
    const eng::Sprite* member = nullptr;   // the scene's member that must point at it
};

// A thumbnail family of the side desk: its file stem and its category code.
using ThumbnailFamily = std::pair<const char*, int>;

// A thumbnail by category code and item number.
using ThumbnailRef = std::pair<int, int>;

// The ways a finger comes to rest on a desk thumbnail before the host
// cancels it.
struct CancelGesture {
    const char* what;
    bool startsOnIcon;        // pressed on the category's icon, then moved onto the thumbnail
    bool otherFingerLifts;    // a second finger lifts away from the desk meanwhile
};
inline constexpr CancelGesture kCancelGestures[] = {
    {"pressed on the thumbnail and cancelled there", false, false},
    {"pressed on the icon, moved onto the thumbnail and cancelled", true, false},
    {"cancelled on the thumbnail while another finger lifts off the desk", false, true},
};

// Appends the nine thumbnails of each family, in the order given, parked at
// 1200 on the heights 700, 525 and 340 as the set-up makes them.
template <class Scene>
void appendThumbnailRows(std::vector<NodeRow>& rows, const Scene& s, std::span<const ThumbnailFamily> families) {
    const double parkHeights[] = {700, 525, 340};
    for (const auto& [stem, code] : families)
        for (int item = 1; item <= 9; ++item)
            rows.push_back({std::string(stem) + "0" + std::to_string(item) + ".png", 1200, parkHeights[(item - 1) % 3],
                            9, true, 255,
                            s.itemThumbnail[static_cast<std::size_t>(code - 1)][static_cast<std::size_t>(item - 1)]});
}

// Runs every test on a 1080 × 1920 frame (scaleX 0.75) and on 768 × 1024.
template <class Scene>
class DeskSceneTest : public SceneTest<Scene> {
protected:
    // What the helpers below use of the fixtures they stand on.
    using SceneTest<Scene>::scene;
    using SceneTest<Scene>::sx;
    using SceneTest<Scene>::at;
    using SceneTest<Scene>::expectAt;
    using SceneTest<Scene>::centreOf;
    using GameTest::audio;
    using GameTest::driver;
    using GameTest::effectsPlayed;
    using GameTest::frames;
    using GameTest::gameLog;
    using GameTest::log;
    using GameTest::moveTo;
    using GameTest::pressAt;
    using GameTest::releaseAt;
    using GameTest::seconds;
    using GameTest::tapNode;
    using GameTest::viewPointOf;

    // A press and its release at a node's centre, then `settle` seconds.
    void tapAndSettle(const eng::Node* node, double settle = 0.25) {
        tapNode(node);
        seconds(settle);
    }

    // Category codes as the game numbers them.
    eng::Sprite* icon(int code) const { return scene->categoryIcon[static_cast<std::size_t>(code - 1)]; }
    eng::Sprite* thumbnail(int code, int item) const {
        return scene->itemThumbnail[static_cast<std::size_t>(code - 1)][static_cast<std::size_t>(item - 1)];
    }
    int page(int code) const { return scene->categoryPage[static_cast<std::size_t>(code - 1)]; }

    // The game's log lines that start with `prefix`, in order.
    std::vector<std::string> logLinesStartingWith(const char* prefix) const {
        std::vector<std::string> lines;
        for (const std::string& line : gameLog())
            if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        return lines;
    }

    // The particle systems of the layer, in draw order.
    std::vector<eng::ParticleSystem*> bursts() const {
        std::vector<eng::ParticleSystem*> systems;
        for (eng::Node* child : scene->getChildren())
            if (auto* system = dynamic_cast<eng::ParticleSystem*>(child)) systems.push_back(system);
        return systems;
    }

    // The set-up's nodes, given in creation order, are the layer's children
    // in draw order, with the settings menu last.
    void expectChildrenInDrawOrder(std::vector<NodeRow> rows) {
        // Children draw by z, then by creation: the creation order shows in the
        // draw order of each z. The settings menu, at z 1000, comes last.
        std::stable_sort(rows.begin(), rows.end(), [](const NodeRow& a, const NodeRow& b) { return a.z < b.z; });
        const std::vector<eng::Node*>& children = scene->getChildren();
        ASSERT_EQ(children.size(), rows.size() + 1);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const NodeRow& row = rows[i];
            SCOPED_TRACE(row.file + " at draw index " + std::to_string(i));
            auto* sprite = dynamic_cast<eng::Sprite*>(children[i]);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->imageFile(), row.file);
            EXPECT_FLOAT_EQ(sprite->getPositionX(), static_cast<float>(row.x * sx()));
            EXPECT_FLOAT_EQ(sprite->getPositionY(), static_cast<float>(row.y));
            EXPECT_EQ(sprite->getLocalZOrder(), row.z);
            EXPECT_EQ(sprite->isVisible(), row.visible);
            EXPECT_EQ(sprite->getOpacity(), row.opacity);
            EXPECT_FLOAT_EQ(sprite->getScaleX(), sx());
            EXPECT_FLOAT_EQ(sprite->getScaleY(), 1);
            if (row.member) {
                EXPECT_EQ(row.member, sprite) << "the scene's member points at this node";
            }
        }
        EXPECT_EQ(children.back(), scene->settingsMenu);
        EXPECT_EQ(scene->settingsMenu->getLocalZOrder(), 1000);
    }

    // The desk slid in with the arrows' opacities the other way round: they
    // take the page-1 look at once.
    void slideDeskInFromTheOtherLook() {
        scene->deskUpArrow->setOpacity(255);
        scene->deskDownArrow->setOpacity(100);
        scene->SideDeskIn();
        EXPECT_EQ(scene->deskUpArrow->getOpacity(), 100) << "at once";
        EXPECT_EQ(scene->deskDownArrow->getOpacity(), 255);
    }

    // The desk panel at rest at x `deskX`, its arrows beside it.
    void expectDeskIn(double deskX) {
        expectAt(scene->sideDesk, at(deskX, 522), "desk in");
        expectAt(scene->deskUpArrow, at(709.465027, 800), "up arrow in");
        expectAt(scene->deskDownArrow, at(709.465027, 243), "down arrow in");
    }
    void expectDeskOut() {
        expectAt(scene->sideDesk, at(1200, 522), "desk out");
        expectAt(scene->deskUpArrow, at(1200, 808), "up arrow out");
        expectAt(scene->deskDownArrow, at(1200, 250), "down arrow out");
    }

    // Presses each desk arrow in turn, down first: each pulses while held
    // and gives the tap sound.
    void pressBothDeskArrowsHeld() {
        for (eng::Sprite* arrow : {scene->deskDownArrow, scene->deskUpArrow}) {
            audio().clear();
            const eng::Rect box = arrow->getBoundingBox();
            pressAt({box.midX(), box.midY()});
            seconds(0.2);
            EXPECT_GT(arrow->getScaleX(), sx() * 1.02f);
            releaseAt({box.midX(), box.midY()});
            seconds(0.25);
            EXPECT_THAT(effectsPlayed(), ::testing::ElementsAre("Tap_Sound.mp3"));
        }
    }

    // --- several fingers ---------------------------------------------------------------
    // Where a node stands `fraction` of the way along a slide, on this frame,
    // kept 8 units inside the screen's edges: a finger cannot land beyond them.
    eng::Vec2 alongSlide(DesignPoint from, DesignPoint to, double fraction) const {
        const eng::Vec2 point = at(from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction);
        const float margin = at(8, 0).x;
        return {std::clamp(point.x, margin, scene->visibleSize.width - margin), point.y};
    }
    // A desk arrow `framesIn` frames into its 0.2 s slide out (0: still in).
    eng::Vec2 deskArrowLeaving(const eng::Sprite* arrow, int framesIn) const {
        const bool down = arrow == scene->deskDownArrow;
        return alongSlide({709.465027, down ? 243.0 : 800.0}, {1200, down ? 250.0 : 808.0}, framesIn / 12.0);
    }
    // Checked right after the frame that dispatched a touch at `point`.
    void expectLandedOn(const eng::Node* node, eng::Vec2 point, const std::string& what) const {
        EXPECT_TRUE(node->getBoundingBox().containsPoint(point)) << what << ": the finger lands on it";
    }
    // Queues a touch for the next frame: touches queued together arrive in one frame.
    using TouchPhase = void (eng::HeadlessDriver::*)(float x, float y, int id);
    void queueTouch(TouchPhase phase, eng::Vec2 layerPoint, int id) {
        const eng::Vec2 view = viewPointOf(layerPoint);
        (driver.get()->*phase)(view.x, view.y, id);
    }

    // The thumbnails standing anywhere but in the park column, in category
    // and item order.
    std::vector<ThumbnailRef> thumbnailsOffThePark() const {
        std::vector<ThumbnailRef> off;
        for (int code = 1; code <= static_cast<int>(scene->itemThumbnail.size()); ++code)
            for (int item = 1; item <= 9; ++item)
                if (std::abs(thumbnail(code, item)->getPositionX() - at(1200, 0).x) > 1e-3) off.emplace_back(code, item);
        return off;
    }
    static std::vector<ThumbnailRef> firstPageOf(int code) { return {{code, 1}, {code, 2}, {code, 3}}; }

    // A bar turn, and nothing the other fingers did with it: only its sounds
    // played, the desk is out, and no thumbnail stands where it was.
    void expectTheTurnAlone() {
        EXPECT_THAT(effectsPlayed(), ::testing::ElementsAre("Tap_Sound.mp3", "Slide.mp3")) << "the turn's sounds alone";
        EXPECT_THAT(thumbnailsOffThePark(), ::testing::IsEmpty()) << "no thumbnail left where the desk was";
        expectDeskOut();
    }

    // The bar turned by `barArrow` (finger 1), then both desk arrows pressed
    // by fingers of their own, the down arrow first or last: all in the
    // turn's frame, or one a frame later each as they slide out. Sound and
    // log are cleared first; the arrows are checked for a pulse 0.1 s after
    // the last press; then every finger lifts and the scene settles.
    void turnAndPressDeskArrows(eng::Sprite* barArrow, bool inTheTurnsFrame, bool downFirst) {
        audio().clear();
        log().clear();
        eng::Sprite* const arrows[] = {downFirst ? scene->deskDownArrow : scene->deskUpArrow,
                                       downFirst ? scene->deskUpArrow : scene->deskDownArrow};
        eng::Vec2 points[2];
        queueTouch(&eng::HeadlessDriver::touchDown, centreOf(barArrow), 1);
        if (!inTheTurnsFrame) frames(1);
        for (int i = 0; i < 2; ++i) {
            points[i] = deskArrowLeaving(arrows[i], inTheTurnsFrame ? 0 : i + 1);
            queueTouch(&eng::HeadlessDriver::touchDown, points[i], 2 + i);
            if (inTheTurnsFrame) continue;
            frames(1);
            expectLandedOn(arrows[i], points[i], "desk arrow " + std::to_string(i + 1));
        }
        if (inTheTurnsFrame) {
            frames(1);
            for (int i = 0; i < 2; ++i) expectLandedOn(arrows[i], points[i], "desk arrow " + std::to_string(i + 1));
        }
        seconds(0.1);
        EXPECT_FLOAT_EQ(scene->deskDownArrow->getScaleX(), sx()) << "no pulse";
        EXPECT_FLOAT_EQ(scene->deskUpArrow->getScaleX(), sx()) << "no pulse";
        for (int id = 1; id <= 3; ++id) queueTouch(&eng::HeadlessDriver::touchUp, at(300, 500), id);
        frames(1);
        seconds(0.3);
    }

    // The bar turned by `barArrow` (finger 1) while thumbnail `item` of
    // `code` stands in the desk slot `slot`; a frame later, a lift lands on
    // it on its way out to `cleared`: the turning finger's own lift, or that
    // of a finger resting on the thumbnail from before the turn. The sound is
    // cleared after the turn's press; the scene settles after the lift.
    void liftOnThumbnailLeavingWithTheTurn(eng::Sprite* barArrow, int code, int item, DesignPoint slot,
                                           DesignPoint cleared, bool restingFinger) {
        const int lifting = restingFinger ? 2 : 1;
        if (restingFinger) pressAt(centreOf(thumbnail(code, item)), lifting);
        pressAt(centreOf(barArrow), 1);
        audio().clear();
        const eng::Vec2 lift = alongSlide(slot, cleared, 1 / 12.0);
        releaseAt(lift, lifting);
        expectLandedOn(thumbnail(code, item), lift, "the thumbnail, leaving");
        if (restingFinger) releaseAt(at(300, 500), 1);
        seconds(0.3);
    }

    // A gesture of kCancelGestures on a thumbnail of the category the desk
    // shows. Sound and log are cleared just before the cancel; then 0.2 s.
    void cancelOnThumbnail(const CancelGesture& gesture, int code, int item) {
        const eng::Vec2 onThumbnail = centreOf(thumbnail(code, item));
        if (gesture.startsOnIcon) {
            pressAt(centreOf(icon(code)), 1);
            seconds(0.25);
            moveTo(onThumbnail, 1);
        } else {
            pressAt(onThumbnail, 1);
        }
        if (gesture.otherFingerLifts) pressAt(at(300, 500), 2);
        audio().clear();
        log().clear();
        queueTouch(&eng::HeadlessDriver::touchCancel, onThumbnail, 1);
        if (gesture.otherFingerLifts) queueTouch(&eng::HeadlessDriver::touchUp, at(300, 500), 2);
        frames(1);
        seconds(0.2);
    }
    // After such a gesture: the thumbnail does not pulse, no burst has come
    // since `burstsBefore`, no sound plays and only the other finger's lift
    // writes its "X==>" line.
    void expectCancelAppliedNothing(const CancelGesture& gesture, int code, int item, std::size_t burstsBefore) {
        EXPECT_FLOAT_EQ(thumbnail(code, item)->getScaleX(), sx()) << "no pulse";
        EXPECT_EQ(bursts().size(), burstsBefore);
        EXPECT_THAT(effectsPlayed(), ::testing::IsEmpty());
        if (gesture.otherFingerLifts) {
            char line[64];
            std::snprintf(line, sizeof line, "X==>%f,Y==%f", static_cast<double>(at(300, 500).x), 500.0);
            EXPECT_THAT(logLinesStartingWith("X==>"), ::testing::ElementsAre(line));
        } else {
            EXPECT_THAT(logLinesStartingWith("X==>"), ::testing::IsEmpty());
        }
    }

};


}  // namespace game::testing
