// The hair-wash tool panel's four pages: where each tool stands on the
// panel and where it waits off screen, and the arrows that turn the pages.
#include "engine/sprite.hpp"
#include "scenes/hairwash/hairwash_scene.hpp"

namespace game {
namespace {

struct Point {
    double x, y;
};

// A tool of a page: its spot on the panel, where it waits after the panel
// turns on to the next page (left of the screen) and after it turns back
// (right of the screen).
struct PageTool {
    eng::Sprite* HairwashScene::*icon;
    Point onPanel, leftOfScreen, rightOfScreen;
};

struct PageRow {
    PageTool left, right;
};

// Pages 1 to 4. Page 1 never leaves to the right, page 4 never to the left.
constexpr PageRow kPages[] = {
    {{&HairwashScene::shampoo1, {230, 140}, {-230, 140}, {}},
     {&HairwashScene::shower1, {540, 95}, {-540, 95}, {}}},
    {{&HairwashScene::shampoo2, {230, 140}, {-230, 140}, {1500, 140}},
     {&HairwashScene::shower2, {540, 95}, {-540, 95}, {1500, 95}}},
    {{&HairwashScene::conditioner, {230, 140}, {-230, 140}, {1500, 140}},
     {&HairwashScene::shower3, {540, 95}, {-540, 95}, {1500, 95}}},
    {{&HairwashScene::dryerDesk, {250, 110}, {}, {1500, 110}},
     {&HairwashScene::towelDesk, {534, 98}, {}, {1500, 98}}},
};

}  // namespace

void HairwashScene::pressPageArrows() {
    toolArrows.handlePress(
        *this, [this](int oldPage, int newPage) { showToolPage(oldPage, newPage); }, [this] { TapSound2(); });
}

void HairwashScene::showToolPage(int oldPage, int newPage) {
    const bool turningOn = newPage > oldPage;
    const PageRow& leaving = kPages[oldPage - 1];
    const PageRow& arriving = kPages[newPage - 1];
    // Tools move at once: a page turn is a re-positioning, not a slide.
    for (const PageTool& tool : {leaving.left, leaving.right}) {
        const Point spot = turningOn ? tool.leftOfScreen : tool.rightOfScreen;
        (this->*tool.icon)->setPosition(design(spot.x, spot.y));
    }
    for (const PageTool& tool : {arriving.left, arriving.right})
        (this->*tool.icon)->setPosition(design(tool.onPanel.x, tool.onPanel.y));
}

}  // namespace game
