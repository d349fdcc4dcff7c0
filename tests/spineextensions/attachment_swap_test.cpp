/*
 * Puts a frame of a sprite sheet in place of what a skeleton's slot shows, and checks the
 * positions, texture coordinates and texture that are drawn. `swap` applies the fixture's frame to
 * the sample node, and `drawsSheet` and `drawn` then look at a newly built draw list.
 */
#include "spineextensions/sprite_frame_attachment_loader.h"
#include "support/sample_rig.h"

namespace zentaqo::spineextensions {
namespace {

using testing::Contains;

class AttachmentSwap : public SampleRig {
protected:
    AttachmentSwap() {
        writePicture("sheet.png", 512, 256);
        // In the 512 x 256 sheet this spans u from 64/512 = 0.125 to 192/512 = 0.375, and v from
        // 32/256 to 96/256, the same range.
        frame = {
            .texture = engine.assets().texture("sheet.png"), .rect = {64, 32, 128, 64}, .size = {128, 64}};
    }

    void swap(const std::string& slot) { SpriteFrameAttachmentLoader::replaceAttachment(&node, slot, frame); }
    bool drawsSheet() {
        return std::ranges::any_of(engine.buildDrawList().batches(), [&](const Batch& batch) {
            return batch.state.texture == frame.texture->gpu();
        });
    }

    SpriteFrame frame;
};

TEST_F(AttachmentSwap, ARegionKeepsItsPlaceOnThisNodeAloneUntilItIsKeyed) {
    addSample();
    swap("card");
    node.loop("Idle").advance(1);
    EXPECT_TRUE(drawsSheet());
    EXPECT_THAT(drawn(), Contains(shows(isAt(0, 20), isAt(0.125f, 0.125f))));
    EXPECT_THAT(drawn(), Contains(shows(isAt(20, 60), isAt(0.375f, 0.375f))));
    EXPECT_THAT(drawn(), Contains(shows(isAt(20, 60), isAt(0.2f, 0.1f)))) << "the other node";

    const long holders = frame.texture.use_count();
    // Wave keys the card's attachment, if only at 1.5 s. From its very start the sheet is gone,
    // and the node has let go of the texture.
    node.playOnce("Wave");
    EXPECT_FALSE(drawsSheet());
    EXPECT_EQ(frame.texture.use_count(), holders - 1);
}

TEST_F(AttachmentSwap, AMeshKeepsItsDeformAndMapsOntoATurnedFrame) {
    node.playOnce("Wave").advance(2);
    frame.rotated = true;
    swap("cloth");
    // Turned, the frame takes 64 x 128 pixels, so u runs down from 0.125 to 0.625 and v leftwards
    // from 0.25 to 0.125. Wave's deform moves the hand's share of the last vertex up by 8 x 2 =
    // 16, and its weight of a half turns y 20 into 28.
    EXPECT_THAT(drawn(), testing::ElementsAre(shows(isAt(0, 0), isAt(0.25f, 0.125f)),
                                              shows(isAt(30, 0), isAt(0.25f, 0.625f)),
                                              shows(isAt(10, 28), isAt(0.125f, 0.125f))));
}

TEST_F(AttachmentSwap, NothingChangesWithoutASlotAnAttachmentOrAPicture) {
    // `hat` is no slot of the sample, and `cloth` has no attachment until Wave gives it one.
    for (const char* slot : {"", "hat", "cloth"}) swap(slot);
    SpriteFrameAttachmentLoader::replaceAttachment(nullptr, "card", frame);
    SpriteFrameAttachmentLoader::replaceAttachment(&node, "card", {});
    EXPECT_FALSE(drawsSheet());
    EXPECT_THAT(drawn(), Contains(shows(isAt(20, 60), isAt(0.2f, 0.1f))));
}

}  // namespace
}  // namespace zentaqo::spineextensions
