// Layers and scenes: the base set-up and its failure through the test seam.
#include "engine/layer.hpp"

#include <gtest/gtest.h>

#include "engine/director.hpp"
#include "engine/headless.hpp"
#include "support/engine_test_support.hpp"

namespace eng {
namespace {

TEST(LayerTest, ABaseSetUpCoversTheVisibleAreaAndFailsOnlyAsOftenAsTheSeamSays) {
    HeadlessDriver driver{testing::headlessRun({1080, 1920})};
    failNextLayerInits(2);
    EXPECT_NE(Scene::create(), nullptr) << "a scene's set-up is not a layer's";
    EXPECT_EQ(Layer::create(), nullptr);
    EXPECT_EQ(Layer::create(), nullptr);
    Layer* layer = Layer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getContentSize(), (Size{576, 1024}));
}

}  // namespace
}  // namespace eng
