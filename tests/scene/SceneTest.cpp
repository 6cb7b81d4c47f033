/*
 * Checks how a Scene keeps its layers sorted by BG number, one layer to a number, while the active
 * layer is followed by identity and not by place. Each test starts from a default Scene, which
 * already holds BG0, and changes it through insertions, removals and moves. Places and BG numbers
 * drift apart as soon as a number is free, so layers are read back both ways.
 */
#include "scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quil {
namespace {

// The layers' BG numbers in place order, and each one's name.
std::vector<int> BgNumbers(const Scene& scene)
{
    std::vector<int> numbers;
    for (int i = 0; i < scene.layerCount(); ++i)
        numbers.push_back(scene.layer(i).bg);
    return numbers;
}

Layer NamedLayer(int bg, const std::string& name)
{
    Layer layer;
    layer.bg = bg;
    layer.properties.name = name;
    return layer;
}

TEST(SceneTest, StartsWithOneActiveLayerBg0InFront)
{
    const Scene scene;
    ASSERT_EQ(scene.layerCount(), 1);
    EXPECT_EQ(scene.activeIndex(), 0);
    EXPECT_EQ(scene.active().bg, 0);
    EXPECT_EQ(scene.active().properties, LayerProperties{});
    EXPECT_TRUE(scene.active().tiles->isEmpty());
    EXPECT_EQ(scene.layerOfBg(0), &scene.layer(0));
    EXPECT_EQ(scene.layerOfBg(1), nullptr);
}

TEST(SceneTest, AddedLayersTakeTheLowestFreeBgNumberAsPriorityUpToFour)
{
    Scene scene;
    // The gap at 1 shows that the lowest free number is chosen: addLayer gives 1, then skips the
    // taken 2 and gives 3.
    scene.insertLayer(NamedLayer(2, "border"));
    EXPECT_EQ(scene.addLayer(), 1);
    EXPECT_EQ(scene.layer(1).properties.priority, 1);
    EXPECT_EQ(scene.addLayer(), 3);
    EXPECT_EQ(scene.layer(3).properties.priority, 3);
    EXPECT_EQ(scene.addLayer(), std::nullopt);
    EXPECT_EQ(BgNumbers(scene), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(scene.layerOfBg(2)->properties.name, "border");
    EXPECT_EQ(scene.activeIndex(), 0);
}

TEST(SceneTest, InsertKeepsBgOrderAndRefusesTakenOrUnknownNumbers)
{
    Scene scene;
    EXPECT_EQ(scene.insertLayer(NamedLayer(0, "again")), std::nullopt);
    EXPECT_EQ(scene.insertLayer(NamedLayer(4, "five")), std::nullopt);
    EXPECT_EQ(scene.insertLayer(NamedLayer(-1, "none")), std::nullopt);
    // BG3 lands behind BG0 at place 1; BG1 then takes place 1 itself and pushes BG3 to place 2.
    EXPECT_EQ(scene.insertLayer(NamedLayer(3, "back")), 1);
    EXPECT_EQ(scene.insertLayer(NamedLayer(1, "middle")), 1);
    EXPECT_EQ(BgNumbers(scene), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(scene.layer(2).properties.name, "back");
}

TEST(SceneTest, TheActiveLayerStaysTheSameLayerAsOthersComeAndGo)
{
    Scene scene;
    scene.removeLayer(0);  // the last layer stays
    ASSERT_EQ(scene.layerCount(), 1);
    scene.layer(0).properties.name = "logo";
    scene.insertLayer(NamedLayer(2, "box"));
    scene.setActive(1);
    scene.setActive(7);  // no such place: unchanged
    EXPECT_EQ(scene.active().properties.name, "box");

    // The box moves from place 1 to 0 here, and back to 1 once a new BG0 goes in before it.
    scene.removeLayer(0);
    EXPECT_EQ(scene.active().properties.name, "box");
    scene.insertLayer(NamedLayer(0, "logo again"));
    EXPECT_EQ(scene.active().properties.name, "box");
    EXPECT_EQ(scene.activeIndex(), 1);

    EXPECT_TRUE(scene.removeLayer(1));  // the active one: the one now at its place, or the last
    EXPECT_EQ(scene.active().properties.name, "logo again");
    EXPECT_FALSE(scene.removeLayer(1));
}

TEST(SceneTest, MovingSwapsBgNumbersWithTheNeighbourAndTheActiveLayerFollows)
{
    Scene scene;
    scene.layer(0).properties.name = "logo";
    scene.insertLayer(NamedLayer(2, "box"));
    scene.insertLayer(NamedLayer(3, "border"));
    scene.setActive(0);

    // The numbers 0, 2 and 3 stay in use; only their holders change.
    EXPECT_TRUE(scene.moveLayer(0, 1));
    EXPECT_EQ(BgNumbers(scene), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(scene.layerOfBg(0)->properties.name, "box");
    EXPECT_EQ(scene.layerOfBg(2)->properties.name, "logo");
    EXPECT_EQ(scene.active().properties.name, "logo");
    EXPECT_EQ(scene.activeIndex(), 1);

    EXPECT_TRUE(scene.moveLayer(2, -1));
    EXPECT_EQ(scene.layerOfBg(3)->properties.name, "logo");
    EXPECT_EQ(scene.active().properties.name, "logo");

    // The first two steps lead past an end; the last is refused because it is longer than one
    // place.
    EXPECT_FALSE(scene.moveLayer(2, 1));
    EXPECT_FALSE(scene.moveLayer(0, -1));
    EXPECT_FALSE(scene.moveLayer(0, 2));
}

}  // namespace
}  // namespace quil
