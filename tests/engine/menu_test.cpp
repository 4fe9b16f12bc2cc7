// Image menu items and menus: layout, images, hit tests, and presses that
// the menu claims or leaves to the layer below.
#include "engine/menu.hpp"

#include <gtest/gtest.h>

#include "engine/director.hpp"
#include "engine/headless.hpp"
#include "engine/layer.hpp"
#include "engine/sprite.hpp"
#include "support/engine_test_support.hpp"

namespace eng {
namespace {

using testing::attachRecorder;
using testing::EventLog;
using testing::kImage100x50;
using testing::kImage40x40;

// A 1080 × 1920 frame: the visible centre is (288, 512), not (384, 512).
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        layer = testing::runSceneWithOneLayer();
        attachRecorder(layer, "layer", log);
    }

    // An item whose presses are logged as "item <name>".
    ImageMenuItem* item(const std::string& name, Vec2 offset, const char* normal = kImage100x50,
                        const char* pressed = kImage40x40) {
        ImageMenuItem* created =
            ImageMenuItem::create(normal, pressed, [this, name](MenuItem*) { log.push_back("item " + name); });
        created->setPosition(offset);
        return created;
    }
    Menu* addMenu(std::initializer_list<MenuItem*> items) {
        Menu* menu = Menu::create(items);
        layer->addChild(menu, 10);
        return menu;
    }
    // View coordinates of a point given as an offset from the visible centre (GL, y up).
    static Vec2 atOffset(float dx, float dy) { return {288 + dx, 1024 - (512 + dy)}; }
    EventLog takeLog() { return std::exchange(log, {}); }

    EventLog log;
    HeadlessDriver driver{testing::headlessRun({1080, 1920}, {testing::kImageFixtures})};
    Layer* layer = nullptr;
};

TEST_F(MenuTest, AMenuStandsAtTheVisibleCentreAndItsItemsAreOffsets) {
    ImageMenuItem* a = item("a", {-100, 200});
    Menu* menu = addMenu({a});
    EXPECT_EQ(menu->getPosition(), (Vec2{288, 512}));
    EXPECT_EQ(a->getContentSize(), (Size{100, 50}));
    EXPECT_EQ(a->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    // The item's box, in the menu's space, is centred on its offset.
    EXPECT_EQ(a->getBoundingBox(), (Rect{-150, 175, 100, 50}));
    EXPECT_EQ(menu->itemAt({288 - 100, 512 + 200}), a);
    EXPECT_EQ(menu->itemAt({288, 512}), nullptr);
}

TEST_F(MenuTest, ANewNormalImageKeepsPlaceScaleTagAndStateAndResizesTheHitBox) {
    ImageMenuItem* a = item("a", {10, 20}, kImage100x50, kImage100x50);
    a->setScale(2);
    a->setTag(1003);
    a->setEnabled(false);
    a->setNormalImage(kImage40x40);
    EXPECT_EQ(a->getContentSize(), (Size{40, 40}));
    EXPECT_EQ(a->getPosition(), (Vec2{10, 20}));
    EXPECT_EQ(a->getScaleX(), 2);
    EXPECT_EQ(a->getTag(), 1003);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_EQ(a->getBoundingBox(), (Rect{-30, -20, 80, 80}));
    EXPECT_EQ(a->normalImage()->imageFile(), kImage40x40);
    EXPECT_EQ(a->pressedImage()->imageFile(), kImage100x50);
}

TEST_F(MenuTest, ItemsShowThePressedImageOnlyWhileSelected) {
    testing::RecordingRenderer renderer;
    Director::instance().setRenderer(&renderer);
    ImageMenuItem* a = item("a", {0, 0});
    addMenu({a});

    driver.touchDown(atOffset(0, 0).x, atOffset(0, 0).y);
    driver.step();
    EXPECT_EQ(renderer.textures, (std::vector<std::string>{kImage40x40}));
    driver.touchMove(atOffset(0, 100).x, atOffset(0, 100).y);   // off the item
    driver.step();
    EXPECT_EQ(renderer.textures, (std::vector<std::string>{kImage100x50}));
    driver.touchUp(atOffset(0, 100).x, atOffset(0, 100).y);
    driver.step();

    a->setEnabled(false);   // no disabled image: the normal one
    driver.step();
    EXPECT_EQ(renderer.textures, (std::vector<std::string>{kImage100x50}));
}

TEST_F(MenuTest, TheMenuClaimsOnlyPressesOnEnabledItemsAndFiresOnReleaseOverThem) {
    struct Case {
        const char* what;
        Vec2 press, release;   // offsets from the centre; the item is 100 × 50 at (0, 0)
        bool enabled;
        EventLog expected;
    };
    const Case cases[] = {
        {"tap on the item", {0, 0}, {10, 5}, true, {"item a"}},
        {"tap on the box's corner", {50, 25}, {-50, -25}, true, {"item a"}},
        {"release elsewhere", {0, 0}, {0, 100}, true, {}},
        {"press elsewhere", {0, 100}, {0, 0}, true, {"layer began 0", "layer ended 0"}},
        {"press on a disabled item", {0, 0}, {0, 0}, false, {"layer began 0", "layer ended 0"}},
    };
    ImageMenuItem* a = item("a", {0, 0});
    addMenu({a});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        a->setEnabled(c.enabled);
        driver.touchDown(atOffset(c.press.x, c.press.y).x, atOffset(c.press.x, c.press.y).y);
        driver.step();
        driver.touchUp(atOffset(c.release.x, c.release.y).x, atOffset(c.release.x, c.release.y).y);
        driver.step();
        EXPECT_EQ(takeLog(), c.expected);
        EXPECT_FALSE(a->isSelected());
    }
}

TEST_F(MenuTest, MovesKeepTheItemSelectedOnlyWhileOverItAndCancelOnlyUnselects) {
    ImageMenuItem* a = item("a", {0, 0});
    addMenu({a});
    const Vec2 on = atOffset(0, 0), off = atOffset(200, 0);
    const std::pair<Vec2, bool> moves[] = {{off, false}, {on, true}, {off, false}, {on, true}};
    driver.touchDown(on.x, on.y);
    driver.step();
    for (auto [to, selected] : moves) {
        driver.touchMove(to.x, to.y);
        driver.step();
        EXPECT_EQ(a->isSelected(), selected);
    }
    driver.touchUp(on.x, on.y);   // back over it at the end: fires
    driver.step();
    EXPECT_EQ(takeLog(), (EventLog{"item a"}));

    driver.touchDown(on.x, on.y);
    driver.touchCancel(on.x, on.y);
    driver.step();
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(takeLog(), EventLog{});
}

TEST_F(MenuTest, TheTopmostVisibleEnabledItemTakesThePress) {
    ImageMenuItem* under = item("under", {0, 0});
    ImageMenuItem* over = item("over", {20, 0});
    ImageMenuItem* hidden = item("hidden", {0, 0});
    hidden->setVisible(false);
    addMenu({under, over, hidden});
    const Vec2 both = atOffset(0, 0);
    driver.tap(both.x, both.y);
    over->setEnabled(false);
    driver.tap(both.x, both.y);
    EXPECT_EQ(takeLog(), (EventLog{"item over", "item under"}));
}

TEST_F(MenuTest, APressWhoseEndWasDroppedWhilePausedNoLongerHoldsTheMenu) {
    ImageMenuItem* a = item("a", {0, 0});
    Menu* menu = addMenu({a});
    const Vec2 on = atOffset(0, 0);
    driver.touchDown(on.x, on.y, 0);
    driver.step();
    menu->pauseTouchListeners();
    driver.touchUp(on.x, on.y, 0);   // dropped for good
    driver.step();
    menu->resumeTouchListeners();
    driver.touchDown(on.x, on.y, 1);   // a finger of another id holds the item afresh
    driver.step();
    EXPECT_TRUE(a->isSelected());
    driver.touchUp(on.x, on.y, 1);
    driver.step();
    EXPECT_EQ(takeLog(), (EventLog{"item a"}));
    EXPECT_FALSE(a->isSelected());
}

// While finger 1 holds item a, finger 2 presses elsewhere. On an item (b,
// or a itself) the menu claims the press, so the layer below never sees
// it, and selects and runs nothing; finger 1's item runs at its lift.
// Elsewhere the press goes on to the layer.
TEST_F(MenuTest, ASecondFingerOnAnItemIsClaimedAndLeavesTheFirstFingersItem) {
    enum class Order { SecondLiftsFirst, SecondLiftsLast, BothPressesInOneFrame };
    struct Case {
        const char* what;
        Vec2 second;   // offset of finger 2's press from the centre
        Order order;
        EventLog expected;
    };
    const Case cases[] = {
        {"on b, lifting first", {0, 100}, Order::SecondLiftsFirst, {"item a"}},
        {"on b, lifting last", {0, 100}, Order::SecondLiftsLast, {"item a"}},
        {"on b, pressed in the same frame", {0, 100}, Order::BothPressesInOneFrame, {"item a"}},
        {"on a itself", {10, 0}, Order::SecondLiftsFirst, {"item a"}},
        {"off every item", {0, 300}, Order::SecondLiftsFirst,
         {"layer began 2", "layer moved 2", "layer ended 2", "item a"}},
    };
    ImageMenuItem* a = item("a", {0, 0});
    ImageMenuItem* b = item("b", {0, 100});
    addMenu({a, b});
    const Vec2 first = atOffset(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec2 second = atOffset(c.second.x, c.second.y);
        driver.touchDown(first.x, first.y, 1);
        if (c.order != Order::BothPressesInOneFrame) driver.step();
        driver.touchDown(second.x, second.y, 2);
        driver.step();
        EXPECT_TRUE(a->isSelected());
        EXPECT_FALSE(b->isSelected());

        if (c.order == Order::SecondLiftsLast) {
            driver.touchUp(first.x, first.y, 1);
            driver.step();
            EXPECT_EQ(log.back(), "item a");
            EXPECT_FALSE(a->isSelected());
        }
        driver.touchMove(first.x, first.y, 2);   // over a: finger 2 still holds nothing
        driver.touchUp(first.x, first.y, 2);
        driver.step();
        EXPECT_FALSE(b->isSelected());
        if (c.order != Order::SecondLiftsLast) {
            EXPECT_TRUE(a->isSelected()) << "finger 1 still holds its item";
            driver.touchUp(first.x, first.y, 1);
            driver.step();
        }
        EXPECT_EQ(takeLog(), c.expected);
        EXPECT_FALSE(a->isSelected());
    }
}

TEST_F(MenuTest, AnItemCallbackMayReplaceTheScene) {
    ImageMenuItem* a = ImageMenuItem::create(kImage100x50, kImage100x50, [](MenuItem*) {
        Director::instance().replaceScene(Scene::create());
    });
    addMenu({a});
    driver.tap(288, 512);
    EXPECT_EQ(Director::instance().runningScene()->getChildren().size(), 0u);
    EXPECT_EQ(Director::instance().eventDispatcher().listenerCount(), 0u);
}

}  // namespace
}  // namespace eng
