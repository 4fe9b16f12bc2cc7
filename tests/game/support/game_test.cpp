// The game tests' fixture: a headless engine per test, touches in layer
// coordinates, and the process's Java host.
#include "support/game_test.hpp"

#include "app/program_state.hpp"
#include "chrome/screen.hpp"
#include "engine/director.hpp"
#include "engine/layer.hpp"
#include "support/java_host.hpp"

namespace game::testing {
namespace {

// One Java VM for the whole test process; a VM cannot be started twice in
// one process, so it is never destroyed.
class JavaVmEnvironment : public ::testing::Environment {
public:
    void SetUp() override { JavaHost::boot(); }
};

[[maybe_unused]] ::testing::Environment* const javaVmEnvironment =
    ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);

}  // namespace

void GameTest::SetUp() {
    MUSIC = 1;
    for (const ProgramValue& category : kMakeupLook) *category.value = 0;
    // Commands of an earlier test in the same process are not this test's.
    JavaHost::takeCommands();
}

void GameTest::TearDown() { driver.reset(); }

void GameTest::startEngine(eng::Size frame, std::vector<std::string> extraAssetFolders, bool createView) {
    std::vector<std::string> folders = std::move(extraAssetFolders);
    folders.push_back(MAKEOVER_PACK_DIR);
    driver.reset();
    driver = std::make_unique<eng::HeadlessDriver>(
        eng::HeadlessConfig{frame, {DESIGN_WIDTH, DESIGN_HEIGHT}, std::move(folders), createView});
}

std::string GameTest::fixtureFolder(const char* name) { return std::string(MAKEOVER_GAME_FIXTURES) + "/" + name; }

void GameTest::runScene(eng::Scene* scene) { eng::Director::instance().runWithScene(scene); }

eng::Layer* GameTest::runningLayer() const {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (auto* fade = dynamic_cast<eng::FadeTransition*>(scene)) scene = fade->incoming();
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<eng::Layer*>(child)) return layer;
    return nullptr;
}

eng::Vec2 GameTest::viewPointOf(eng::Vec2 layerPoint) {
    return {layerPoint.x, eng::Director::instance().visibleSize().height - layerPoint.y};
}

void GameTest::pressAt(eng::Vec2 layerPoint, int id) {
    const eng::Vec2 view = viewPointOf(layerPoint);
    driver->touchDown(view.x, view.y, id);
    driver->step();
}

void GameTest::moveTo(eng::Vec2 layerPoint, int id) {
    const eng::Vec2 view = viewPointOf(layerPoint);
    driver->touchMove(view.x, view.y, id);
    driver->step();
}

void GameTest::releaseAt(eng::Vec2 layerPoint, int id) {
    const eng::Vec2 view = viewPointOf(layerPoint);
    driver->touchUp(view.x, view.y, id);
    driver->step();
}

void GameTest::cancelAt(eng::Vec2 layerPoint, int id) {
    const eng::Vec2 view = viewPointOf(layerPoint);
    driver->touchCancel(view.x, view.y, id);
    driver->step();
}

void GameTest::tapAt(eng::Vec2 layerPoint, int id) {
    pressAt(layerPoint, id);
    releaseAt(layerPoint, id);
}

void GameTest::tapNode(const eng::Node* node, int id) {
    // The box is in the parent's space (a menu item's parent is its menu);
    // the layer stands at the origin, so world space is layer space.
    const eng::Rect box = node->getBoundingBox();
    const eng::Vec2 centre{box.midX(), box.midY()};
    tapAt(node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre, id);
}

std::vector<std::string> GameTest::gameLog() const { return driver->log().texts(); }

std::vector<std::string> GameTest::effectsPlayed() const { return driver->audio().effectsPlayed(); }

}  // namespace game::testing
