// Bakes a small rig and reads it back with the game's own skeleton runtime.
#include "bake/command.h"
#include "bake/workshop.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/skeleton_file.h"

namespace zentaqo::bake {
namespace {

using rigging::indexOfName;
using rigging::Pose;

// The drawing's y points down and the puppet stands above 0, so its y values are negative; the
// skeleton counts y upwards, and (10, -30) becomes (10, 30). The arm lies between the body's own
// shapes, the hook has no shapes at all, and the feather sits inside a hidden hat.
const std::string puppet = R"x(
    <clipPath id="upper"><rect x="-50" y="-60" width="100" height="50"/></clipPath>
    <g id="body" data-pivot="0 -20" fill="#f00" clip-path="url(#upper)">
      <rect x="-10" y="-40" width="20" height="40"/>
      <g transform="translate(10 -30) scale(2)">
        <g id="arm" data-pivot="0 0"><rect id="sleeve" y="-2" width="10" height="4" fill="#00f"/></g>
      </g>
      <rect x="-2" y="-30" width="4" height="4"/>
      <g id="mouth" data-pivot="0 -36" data-box="-8 -40 16 8">
        <rect data-image="shut" y="-36" width="2" height="2"/>
        <rect data-image="open" y="-38" width="2" height="4" display="none"/>
      </g>
    </g>
    <g id="hook" data-pivot="30 -30" data-parent="arm"/>
    <g id="hat" data-pivot="0 -40" display="none">
      <g id="feather" data-pivot="0 -50"><rect y="-54" width="4" height="4" fill="#f00"/></g>
    </g>)x";

// Bakes the same puppet to a binary and a JSON skeleton before each test and reads both back. The
// helpers find animations, bones, slots and skins by name, so a test doesn't depend on their
// order.
class Rig : public Workshop {
protected:
    Rig() {
        // The kind names source and output alike, as in skel.svg and skel.skel. For mp4 only the
        // attributes are made here; the film test draws and bakes it itself.
        for (const std::string kind : {"skel", "json", "mp4"}) {
            attributes[kind] = fmt::format(
                R"(viewBox="-50 -60 100 60" data-resolution="0.5" data-rig="puppet.rig" data-out="{0}.{0}")",
                kind);
        }
        for (const std::string kind : {"skel", "json"}) {
            draw(kind + ".svg", attributes[kind], puppet);
            // The empty cell leaves the sleeve 10 wide as drawn, so short looks like the drawing
            // and long differs from it.
            write(kind + ".table", "skin | sleeve.width\nshort |\nlong | 15");
        }
        // The puppet has no tail. A shared rig may name such a part, and bake, which turns every
        // reported problem into a failure, must stay quiet about it.
        write("shared.rig", "animation Wave 2\n arm,tail rotate 0:0 linear 50%:90");
        // This Wave gives no length: it adds the mouth to the shared Wave and keeps its 2 seconds.
        write("puppet.rig", R"(include shared.rig
                               animation Wave
                                 mouth image 0.5:open 1:none
                               animation Dance 1
                                 body  bob 10
                                 body  sway 4
                                 arm   spin -720
                                 mouth scale 0:1 step 0.5:2,3
                                 body  fade 0:1 linear 1:0
                                 arm   fade 0:0.5
                               animation Greet 3
                                 hat   image 1:on)");
        bake();
        // A skeleton that can't be read stays empty, which SetUp then catches.
        binary = rigging::readBinarySkeleton(readFile(baked("skel.skel"))).value_or(binary);
        json = rigging::readJsonSkeleton(readFile(baked("json.json"))).value_or(json);
    }

    // A fatal failure in SetUp keeps the test body from running, so no test looks into an empty
    // skeleton. The check can't stand in the constructor, where gtest's ASSERT macros don't
    // compile.
    void SetUp() override { ASSERT_FALSE(binary.bones.empty() || json.bones.empty()); }

    template <typename Items>
    static int index(const Items& items, const std::string& name) {
        const std::optional<int> found = indexOfName(items, name);
        if (!found) fail("there is no {}", name);
        return *found;
    }

    // Starts from a fresh pose each time, so the result depends on this one time and not on
    // earlier calls.
    Pose pose(const std::string& animation, float time) const {
        Pose pose(binary, index(binary.skins, "short"));
        pose.apply(binary.animations[index(binary.animations, animation)], time);
        return pose;
    }

    Transform bone(const Pose& pose, const std::string& name) const {
        return pose.boneTransform(index(binary.bones, name));
    }

    Pose::Slot slot(const Pose& pose, const std::string& name) const {
        return pose.slot(index(binary.slots, name));
    }

    // In the skeleton's space, at rest.
    Rect pictureOf(const std::string& slotName, const std::string& skin) const {
        const Pose rest(binary, index(binary.skins, skin));
        const rigging::SlotData& data = binary.slots[index(binary.slots, slotName)];
        // The attachment is an index into the slot's list. A slot that shows nothing gives -1,
        // which at() answers with an exception.
        const rigging::Attachment& shown = data.attachments.at(slot(rest, slotName).attachment.value_or(-1));
        // The attachment's rectangle places the unit square within the bone, and the bone's
        // transform takes it on into the skeleton.
        return (rest.boneTransform(data.bone) * shown.rectangle.value_or(Transform{}))
            .apply(Rect{0, 0, 1, 1});
    }

    std::map<std::string, std::string> attributes;
    rigging::SkeletonData binary;
    rigging::SkeletonData json;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    // The tolerance lets a test write rounded values, such as 14.14 for 20 / sqrt(2).
    return distance(arg, Vec2{static_cast<float>(x), static_cast<float>(y)}) < 0.15;
}

TEST_F(Rig, PartsBecomeBonesAndSlotsWhereTheyWereDrawn) {
    std::vector<std::string> slots;
    for (const rigging::SlotData& each : binary.slots) slots.push_back(each.name);
    // A slot holds shapes drawn without a break. The arm interrupts the body, so the body's later
    // square needs a second slot, body~2, to be drawn over the arm. The hook and the hat have no
    // shapes of their own and get no slot.
    EXPECT_THAT(slots, testing::ElementsAre("body", "arm", "body~2", "mouth", "feather"));
    EXPECT_THAT(bone(Pose(binary), "arm").origin, IsAt(10, 30));
    EXPECT_THAT(bone(Pose(binary), "hook").origin, IsAt(30, 30));

    // The body reaches from y -40 to 0, but the clip ends at -10, which leaves 30 of its height,
    // from 10 to 40 in the skeleton.
    EXPECT_EQ(pictureOf("body", "default"), (Rect{-10, 10, 20, 30}));  // clipped
    EXPECT_EQ(pictureOf("mouth", "default"), (Rect{-8, 32, 16, 8}));   // boxed
    // The group's scale of 2 makes the 10x4 sleeve 20x8; the long skin's 15 becomes 30.
    EXPECT_EQ(pictureOf("arm", "short"), (Rect{10, 26, 20, 8}));
    EXPECT_EQ(pictureOf("arm", "long"), (Rect{10, 26, 30, 8}));
}

TEST_F(Rig, TheAtlasHoldsEachDifferentPictureOnceWithItsInheritedFill) {
    const rigging::Atlas atlas = rigging::readAtlas(readFile(baked("skel.atlas"))).value_or(rigging::Atlas{});
    const auto pictureName = [&](const char* name) {
        return binary.slots[index(binary.slots, name)].attachments.at(0).picture;
    };
    // Both are red 4x4 squares, one with the fill inherited from the body and one with its own, so
    // they share a picture.
    EXPECT_EQ(pictureName("feather"), pictureName("body~2"));
    const Rect body = atlas.regions.at(pictureName("body")).picture.rect;
    // The clipped body is 20x30, and data-resolution 0.5 halves it.
    EXPECT_EQ(body.size(), (Size{10, 15}));
    EXPECT_EQ(pixel(atlas.pages.at(0), body.x, body.y), 0xFFFF0000);
}

TEST_F(Rig, KeysTurnClockwiseAndAnAnimationLastsAsLongAsItSays) {
    // The turn reaches 90 degrees at 50% of 2 seconds, so at 0.5 it is at 45. The hook rests 20 to
    // the right of the arm's pivot and swings down around it by 20 / sqrt(2) each way.
    EXPECT_THAT(bone(pose("Wave", 0.5), "hook").origin, IsAt(10 + 14.14, 30 - 14.14));
    // After the last key its value holds: at 90 degrees the hook hangs 20 below the pivot.
    EXPECT_THAT(bone(pose("Wave", 1.5), "hook").origin, IsAt(10, 10));
    // Greet's only key is at 1, so the length must come from the animation line.
    EXPECT_EQ(binary.animations[index(binary.animations, "Greet")].duration, 3);
}

TEST_F(Rig, MotionsCombineSpinWholeTurnsAndJumpAtSteps) {
    // Bob and sway both move the body from its rest at (0, 20): here bob has given 5 of its 10 and
    // sway its full 4. At the end of the animation both are back at rest.
    EXPECT_THAT(bone(pose("Dance", 0.25), "body").origin, IsAt(4, 25));
    EXPECT_THAT(bone(pose("Dance", 1), "body").origin, IsAt(0, 20));
    // -720 * 0.625 = -450 degrees, one whole turn and 90 more anticlockwise, so the x axis points
    // up. Going the short way between keys would lose the whole turns.
    EXPECT_THAT(bone(pose("Dance", 0.625), "arm").xAxis, IsAt(0, 1));
    // A step keeps the old value until the very time of the next key, so the height scale jumps
    // from 1 to 3 with nothing in between.
    EXPECT_THAT(bone(pose("Dance", 0.4995), "mouth").yAxis, IsAt(0, 1));
    EXPECT_THAT(bone(pose("Dance", 0.5), "mouth").yAxis, IsAt(0, 3));
    EXPECT_NEAR(slot(pose("Dance", 0.5), "body~2").color.a, 128, 2);
    // Fades multiply down the tree: the body's 0.5 times the arm's 0.5 is 0.25, or about 64 of
    // 255.
    EXPECT_NEAR(slot(pose("Dance", 0.5), "arm").color.a, 64, 2);
}

TEST_F(Rig, ImagesSwapAndAHiddenPartHidesThoseInside) {
    // Before the first key the mouth shows what is drawn visible.
    EXPECT_EQ(slot(pose("Wave", 0.2), "mouth").attachmentName, "shut");
    EXPECT_EQ(slot(pose("Wave", 0.7), "mouth").attachmentName, "open");
    EXPECT_TRUE(slot(pose("Wave", 0.7), "mouth").attachment);
    // The key none empties the slot.
    EXPECT_FALSE(slot(pose("Wave", 1.2), "mouth").attachment);
    EXPECT_FALSE(slot(Pose(binary), "feather").attachment);
    // The feather has no keys; it appears because the hat around it is switched on at 1.
    EXPECT_TRUE(slot(pose("Greet", 1.5), "feather").attachment);
}

// Bones and slots are paired by index, so both skeletons must list them in the same order; data
// only supplies the counts and names. The comparisons are exact, without tolerance. A bone is
// tested by moving a point away from its origin, which brings in rotation and scale as well as
// position.
void expectSame(const Pose& a, const Pose& b, const rigging::SkeletonData& data) {
    EXPECT_EQ(a.box(), b.box());
    for (int i = 0; i < std::ssize(data.bones); ++i) {
        EXPECT_EQ(a.boneTransform(i).apply(Vec2{3, 7}), b.boneTransform(i).apply(Vec2{3, 7}))
            << data.bones[i].name;
    }
    for (int i = 0; i < std::ssize(data.slots); ++i) {
        EXPECT_EQ(a.slot(i).attachmentName, b.slot(i).attachmentName) << data.slots[i].name;
        EXPECT_EQ(a.slot(i).color, b.slot(i).color) << data.slots[i].name;
    }
}

TEST_F(Rig, BothEncodingsGiveTheSamePoses) {
    for (const char* skin : {"short", "long"}) {
        for (const rigging::Animation& animation : binary.animations) {
            const rigging::Animation& twin = json.animations[index(json.animations, animation.name)];
            EXPECT_EQ(twin.duration, animation.duration);
            Pose a(binary, index(binary.skins, skin));
            Pose b(json, index(json.skins, skin));
            // Steps 0 to 30 include both ends, where the first and last keys apply.
            for (int step = 0; step <= 30; ++step) {
                SCOPED_TRACE(fmt::format("{} {} step {}", skin, animation.name, step));
                a.apply(animation, animation.duration * step / 30);
                b.apply(twin, animation.duration * step / 30);
                expectSame(a, b, binary);
            }
        }
    }
}

TEST_F(Rig, AFilmPlaysTheAnimationsOneAfterTheOther) {
    draw("mp4.svg", attributes["mp4"], puppet);
    bake();
    // The arm's blue at a point of the drawing.
    const auto isBlue = [&](double time, int x, int y) {
        // Gets one frame as raw bytes, three to a pixel, with rows of 480 pixels and no header.
        const std::string frame =
            runCommand(fmt::format("ffmpeg -v error -ss {} -i {} -frames 1 -f rawvideo -pix_fmt rgb24 -",
                                   time, shellWord(baked("mp4.mp4"))));
        // The row is worked out in whole pixels before it is multiplied by 480, so a fraction
        // can't shift the column. For (25, -30) that is row 135, column 360; the 2 picks blue. The
        // cast matters where char is signed and 255 would read as -1.
        return static_cast<uint8_t>(frame.at(3 * ((y + 60) * 270 / 60 * 480 + (x + 50) * 480 / 100) + 2)) >
               200;
    };
    // At 1.5 Wave has turned the arm straight down from (10, -30), so it covers (12, -15) and no
    // longer (25, -30).
    EXPECT_FALSE(isBlue(1.5, 25, -30));
    EXPECT_TRUE(isBlue(1.5, 12, -15));
    // Wave lasts 2 seconds and Dance 1, so 5.5 falls in Greet, where the arm is at rest again.
    EXPECT_TRUE(isBlue(5.5, 25, -30));
}

}  // namespace
}  // namespace zentaqo::bake
