/*
 * Reads one sample skeleton from its JSON and its binary form and expects the same poses from
 * both, then checks that damaged or impossible input is refused or at least poses to finite
 * numbers. Each parameterised test parses its sample afresh, poses it at a given time and compares
 * bones, meshes, slots and boxes. The atlas tests at the end do the like for picture regions,
 * mapping points of a picture to pixels of its page.
 */
#include "engine/skeleton/skeleton_file.h"

#include <random>

#include "engine/skeleton/atlas.h"
#include "engine/skeleton/pose.h"
#include "support/near.h"
#include "support/sample_skeleton.h"

namespace zentaqo::rigging {
namespace {

using testing::ElementsAre;

struct Encoding {
    const char* name;
    std::string sample;
    std::optional<SkeletonData> (*read)(std::string_view);

    // Without this, a failing test would print the parameter as raw bytes instead of its name.
    friend void PrintTo(const Encoding& encoding, std::ostream* out) { *out << encoding.name; }
};

class SkeletonFile : public testing::TestWithParam<Encoding> {
protected:
    // These are positions in the sample's lists of bones, slots and skins, so they must follow any
    // reordering there, in both encodings.
    static constexpr int hand = 2;
    static constexpr int card = 0;
    static constexpr int cloth = 1;
    static constexpr int bigSkin = 1;

    const Animation& animation(const char* name) const {
        // An unknown name becomes -1, which is out of range for at() and throws, so a misspelt
        // name fails the test.
        return data.animations.at(indexOfName(data.animations, name).value_or(-1));
    }
    Pose posed(const char* name, float time, int skin = SkeletonData::defaultSkin) const {
        // Starts from a new pose each time, so nothing carries over from an animation applied
        // earlier.
        Pose pose(data, skin);
        pose.apply(animation(name), time);
        return pose;
    }
    Vec2 handAt(const char* name, float time) const { return posed(name, time).boneTransform(hand).origin; }
    std::vector<Vec2> flagOf(const Pose& pose) const {
        return pose.meshVertices(
            cloth, *data.slots[cloth].attachments.at(pose.slot(cloth).attachment.value_or(-1)).mesh);
    }

    // Throws if the sample cannot be read, which fails the test before its body starts.
    SkeletonData data = GetParam().read(GetParam().sample).value();
};

INSTANTIATE_TEST_SUITE_P(Both, SkeletonFile,
                         testing::Values(Encoding{"json", sampleSkeleton, readJsonSkeleton},
                                         Encoding{"binary", sampleInBinary(), readBinarySkeleton}));

TEST_P(SkeletonFile, SetUpPoseFollowsTheBonesAndTheSkin) {
    EXPECT_THAT(Pose(data).boneTransform(hand).origin, isAt(10, 40));
    EXPECT_THAT(Pose(data).box(), isBox(0, 20, 20, 40));
    EXPECT_THAT(Pose(data, bigSkin).box(), isBox(-30, 40, 80, 20));
    EXPECT_EQ(data.slots[cloth].blend, Blend::Additive);
}

TEST_P(SkeletonFile, BoneKeysFollowTheirCurves) {
    // The hand is 40 away from the arm's origin at 10, 0. Half way through a quarter turn it is 45
    // degrees round, about 28.3 along each axis.
    const float diagonal = 40 * std::sqrt(0.5f);
    EXPECT_THAT(handAt("Idle", 0.5f), isAt(10 + diagonal, diagonal)) << "turns the short way, steps later";
    EXPECT_THAT(handAt("Idle", 1), isAt(150, 0));
    // Half way along this Bezier, an eighth of the time has passed and half of the change is done.
    EXPECT_THAT(handAt("Idle_EB", 0.0625f), isAt(10, 60));
    // Time 9 lies far beyond the last key. The hand's distance from 10, 0 has grown from 40
    // through 60 to 80 and stays there.
    EXPECT_THAT(handAt("Idle_EB", 9), isAt(90, 0)) << "sheared, and holding the last keys";
}

TEST_P(SkeletonFile, MeshesAreWeightedAndLinkedOnesShareTheDeform) {
    EXPECT_THAT(flagOf(posed("Wave", 0)), ElementsAre(isAt(0, 0), isAt(30, 0), isAt(10, 20)));
    // The tip rises evenly, from 20 at the start to 24 at half a second and 28 at one second. The
    // big skin's linked mesh gets the same 28.
    EXPECT_THAT(flagOf(posed("Wave", 0.5f)).back(), isAt(10, 24));
    EXPECT_THAT(flagOf(posed("Wave", 1, bigSkin)).back(), isAt(10, 28));
}

TEST_P(SkeletonFile, SlotKeysSetColourAttachmentAndOrderUntilWithdrawn) {
    EXPECT_EQ(animation("Wave").duration, 2) << "an event that is not played still counts";
    EXPECT_THAT(posed("Wave", 0.4f).drawOrder(), ElementsAre(card, cloth));
    // Half way from white to red 255 with all else zero, alpha included; by one second the card
    // has faded out.
    EXPECT_EQ(posed("Wave", 0.5f).slot(card).color, (Color{255, 128, 128, 128}));

    Pose pose = posed("Wave", 1.5f);
    EXPECT_THAT(pose.drawOrder(), ElementsAre(cloth, card));
    // Only the flag is left in the box: 30 wide, and 28 high through the deform.
    EXPECT_THAT(pose.box(), isBox(0, 0, 30, 28));

    // Withdrawing puts back what the animation had keyed, so order, colour and box equal those of
    // the set-up pose.
    pose.withdraw(animation("Wave"));
    EXPECT_THAT(pose.drawOrder(), ElementsAre(card, cloth));
    EXPECT_EQ(pose.slot(card).color, white);
    EXPECT_THAT(pose.box(), isBox(0, 20, 20, 40));
}

TEST_P(SkeletonFile, RefusesEveryTruncationAndOtherVersions) {
    std::string file = GetParam().sample;
    // Every proper prefix has to fail, so the samples must not end in anything a reader could do
    // without, such as a trailing newline in the JSON.
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_FALSE(GetParam().read(file.substr(0, size))) << size;
    EXPECT_FALSE(GetParam().read(file.replace(file.find("3.8"), 3, "4.1")));
}

TEST_P(SkeletonFile, WhatIsReadFromADamagedFileHasFinitePoses) {
    const std::string& sample = GetParam().sample;
    for (unsigned seed = 0; seed < 2000; ++seed) {
        // Seeding with the loop counter makes a reported seed enough to repeat the failure.
        std::mt19937 random(seed);
        std::string file = sample;
        // Even seeds put in a random byte, odd ones a byte from elsewhere in the sample, which
        // suits the format better and so has a better chance of getting past the reader.
        file[random() % file.size()] =
            seed % 2 == 0 ? static_cast<char>(random()) : sample[random() % sample.size()];
        const auto damaged = GetParam().read(file);
        if (!damaged) continue;
        // Relies on the reader to return at least one skin, or the remainder would divide by zero.
        Pose pose(*damaged, static_cast<int>(seed % damaged->skins.size()));
        for (const Animation& each : damaged->animations) {
            pose.apply(each, each.duration * 0.4f);
            // The sum is finite only if both terms are, so one check catches an infinity or a NaN
            // in either.
            ASSERT_TRUE(std::isfinite(pose.box().width + pose.box().height)) << "seed " << seed;
        }
    }
}

TEST(SkeletonRules, RefuseWhatCouldNotBePosed) {
    const std::pair<std::string, std::string> faults[] = {
        {R"("parent": "root")", R"("parent": "hand")"},
        {R"("x": 10)", R"("x": 1e30)"},
        {R"("triangles": [0, 1, 2])", R"("triangles": [0, 1, 3])"},
        {"0.5, 2, 0, 0, 0.5", "0.5, 3, 0, 0, 0.5"},
        {R"("parent": "flag")", R"("parent": "flag", "skin": "big")"},
        {R"("offset": 6)", R"("offset": 8)"},
        {R"("offset": -1)", R"("offset": 1)"},
        {R"("offset": -1})", R"("offset": -1}, {"slot": "card", "offset": 0})"},
        {R"({"angle": 0})", R"({"time": 2})"},
    };
    for (const auto& [sound, broken] : faults) {
        std::string file = sampleSkeleton;
        // Each fault goes alone into a fresh copy. If the sample no longer contains the sound
        // text, find() gives npos and replace() throws, so an outdated entry cannot pass
        // unnoticed.
        EXPECT_FALSE(readJsonSkeleton(file.replace(file.find(sound), sound.size(), broken))) << broken;
    }
}

TEST(SkeletonRules, AChainOfHugeScalesStaysFinite) {
    SkeletonData data{.bones = {{.name = "root"}}};
    // Round n adds bone n + 1 as a child of bone n. Seven of these scales multiplied make 1e42,
    // already past the largest float of about 3.4e38, so a plain product would overflow.
    for (int parent = 0; parent < 10; ++parent)
        data.bones.push_back({"", parent, {{1, 1}, 30, {1e6f, 1e6f}}});
    EXPECT_TRUE(std::isfinite(Pose(data).boneTransform(10).origin.x));
}

TEST(AtlasFile, FindsTrimmedAndTurnedPicturesOnTheirPages) {
    const Atlas atlas = readAtlas(std::string(sampleAtlas) +
                                  "\r\nsecond.png\r\nformat: RGBA8888\r\nlast\r\n"
                                  "rotate: 180\r\nxy: 1,2\r\nsize: 3,4\r\norig: 3,4\r\noffset: 0,0")
                            .value_or(Atlas{});
    // An unreadable atlas has turned into an empty one by now, and this assertion stops the test
    // before at() can throw.
    ASSERT_THAT(atlas.pages, ElementsAre("page.png", "second.png"));
    EXPECT_EQ(atlas.regions.at("last").page, 1);
    // Turned by 180 degrees, the picture's first corner lies at the far end of its region: 1 + 3
    // and 2 + 4.
    EXPECT_THAT(atlas.regions.at("last").picture.toPixels().apply(Vec2{0, 0}), isAt(4, 6));

    const Transform turned = atlas.regions.at("turned").picture.toPixels();
    EXPECT_THAT(turned.apply(Vec2{0.1f, 0.3f}), isAt(50, 30))
        << "the top left of what is kept lies bottom left";
    // Across the picture runs up the page and down the picture runs right: 0.5 more across moves
    // 10 pixels up, 0.6 more down moves 6 to the right.
    EXPECT_THAT(turned.apply(Vec2{0.6f, 0.9f}), isAt(56, 20));
}

TEST(AtlasFile, RefusesMissingAndImpossibleFields) {
    for (const std::string broken :
         {"  xy: 0", "  xy: 99999999999, 0", "  orig: 0, 0", "  rotate: maybe", "\nstray"}) {
        // Text added at the end falls into the sample's last region, except for the stray name,
        // which opens a region without fields.
        EXPECT_FALSE(readAtlas(sampleAtlas + broken)) << broken;
    }
}

}  // namespace
}  // namespace zentaqo::rigging
