/*
 * Builds small trees of nodes in a bare scene and reads back their boxes, positions, handles or
 * draw list. Pictures are written to files before the sprites that show them, since a sprite takes
 * its size from its picture. The draw list holds six vertices for each sprite here, which lets the
 * tests find a sprite by index.
 */
#include "engine/button.h"
#include "engine/label.h"
#include "engine/layers.h"
#include "engine/sprite.h"
#include "engine/video_node.h"
#include "support/bare_engine.h"
#include "support/near.h"

namespace zentaqo {
namespace {

using Nodes = BareEngine;

TEST_F(Nodes, ChildrenCountFromTheCornerOfATurnedAndScaledParent) {
    writePicture("a.png", 100, 40);
    auto& parent = scene().add<Sprite>({}, "a.png");
    parent.setPosition({500, 300});
    parent.setScale(2);
    parent.setRotation(90);

    // Local points count from the corner, turning and scaling from the centre at 50, 20. So 100,
    // 20 lies 50 to the right, doubled to 100, and the clockwise quarter turn takes it down from
    // 300 to 200.
    EXPECT_THAT(parent.toWorld({100, 20}), IsAt(500, 200));  // its right edge points down
    EXPECT_THAT(parent.toLocal({540, 400}), IsAt(0, 40));
    EXPECT_THAT(parent.boundingBox().origin(), IsAt(460, 200));
    EXPECT_THAT(parent.boundingBox().at(1, 1), IsAt(540, 400));

    parent.setScale(0);
    // A scale of zero cannot be undone by division, so the answer is a fixed 0, 0 instead of an
    // infinite or undefined point.
    EXPECT_THAT(parent.toLocal({540, 400}), IsAt(0, 0));
}

TEST_F(Nodes, DrawByZThenInOrderOfAddingWithNegativeZUnderTheParent) {
    writePicture("a.png", 10, 10);
    const auto addAt = [](Node& parent, int z, std::uint8_t mark) -> Node& {
        auto& sprite = parent.add<Sprite>({z}, "a.png");
        sprite.setPosition({50, 50});
        // The red channel serves as the sprite's mark, to be read back from the vertices in
        // drawing order.
        sprite.setColor({mark, 0, 0});
        return sprite;
    };
    Node& parent = addAt(scene(), 0, 2);
    addAt(parent, 5, 5);
    Node& lifted = addAt(parent, 0, 3);
    addAt(parent, 0, 4);
    addAt(parent, -1, 1);
    // Coming back to z 0 must restore the place by order of adding, before mark 4. Sorting by the
    // latest change would put it after.
    lifted.setZ(9);
    lifted.setZ(0);

    const DrawList& list = engine.buildDrawList();
    std::vector<int> marks;
    for (std::size_t i = 0; i < list.vertices().size(); i += 6) marks.push_back(list.vertices()[i].color.r);
    EXPECT_THAT(marks, testing::ElementsAre(1, 2, 3, 4, 5));
    // All five sprites show the same picture, so they can share one batch.
    EXPECT_EQ(list.batches().size(), 1u);
}

TEST_F(Nodes, PicturesTextButtonsAndVideosStandOnTheirCentreAndTheRestOnTheirCorner) {
    writePicture("a.png", 10, 10);
    const std::pair<Node*, Vec2> cases[] = {
        {&scene().add<Sprite>({}, "a.png"), {95, 95}},
        {&scene().add<Button>({}, "a.png"), {95, 95}},
        {&scene().add<Label>({}, "7", "absent.ttf", TextStyle{100}), {95, 95}},
        {&scene().add<VideoNode>({}, "absent.mp4", Size{10, 10}), {95, 95}},
        {&scene().add<ColorLayer>({}, Color{1, 2, 3}, Size{10, 10}), {100, 100}},
        {&scene().add({}), {100, 100}},
    };
    for (const auto& [node, corner] : cases) {
        // Gives each kind the same size, whatever its content: half of 10 below 100 makes 95 for
        // the centred ones.
        node->setContentSize({10, 10});
        node->setPosition({100, 100});
        EXPECT_THAT(node->boundingBox().origin(), IsAt(corner.x, corner.y)) << testing::PrintToString(corner);
    }
}

TEST_F(Nodes, OpacityTintAndMirroringStayWithTheirNode) {
    writePicture("a.png", 10, 10);
    writePicture("b.png", 4, 4);
    auto& parent = scene().add<Sprite>({}, "a.png");
    parent.setPosition({100, 100});
    parent.setOpacity(128);
    parent.setColor({10, 20, 30});
    parent.setFlippedX(true);
    // The child is 4 wide and centred on 2, so it spans 95 to 99 in the world. Mirrored with its
    // parent it would span 101 to 105.
    parent.add<Sprite>({}, "b.png").setPosition({2, 5});

    const auto& corners = engine.buildDrawList().vertices();
    ASSERT_EQ(corners.size(), 12u);
    EXPECT_THAT(corners[0].position, IsAt(105, 95)) << "the parent's picture is mirrored";
    EXPECT_THAT(corners[1].position, IsAt(95, 95));
    EXPECT_EQ(corners[0].color.a, 128);
    // The colour is multiplied by the opacity, so red 10 at 128 of 255 comes out near 5.
    EXPECT_LT(corners[0].color.r, 10);
    for (std::size_t i = 6; i < corners.size(); ++i) {
        EXPECT_EQ(corners[i].color, white) << "the child keeps its own looks";
        EXPECT_GE(corners[i].position.x, 95) << "and its place";
        EXPECT_LE(corners[i].position.x, 99);
    }
}

TEST_F(Nodes, ZeroIsARealTagAndNoTagIsTheDefault) {
    scene().add({});
    EXPECT_EQ(scene().childByTag(0), nullptr);
    Node& tagged = scene().add({.tag = 0});
    EXPECT_EQ(scene().childByTag(0), &tagged);
}

TEST_F(Nodes, AHandleEmptiesAsSoonAsAnAncestorIsRemoved) {
    Node& parent = scene().add({});
    const Handle<Node> handle = parent.add({});
    EXPECT_TRUE(handle);
    parent.remove();
    // The handle must be empty right after the removal, without waiting for a frame, and stay so
    // once a frame has passed.
    EXPECT_FALSE(handle);
    run(0.1f);
    EXPECT_FALSE(handle);
}

TEST_F(Nodes, ANewPictureBringsItsSizeAndKeepsTheScale) {
    writePicture("a.png", 10, 10);
    writePicture("b.png", 30, 20);
    auto& sprite = scene().add<Sprite>({}, "a.png");
    sprite.setScale(2);
    sprite.setPicture("b.png");
    EXPECT_EQ(sprite.boundingBox().size(), (Size{60, 40}));
}

}  // namespace
}  // namespace zentaqo
