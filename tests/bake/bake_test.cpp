/*
 * Bakes small source trees in a temporary workshop and checks what is made, kept, removed or
 * reported. A test writes sources, calls `bake` for the number of outputs made, or `bakeAssets`
 * for the problems, and then reads the baked files. `options` carries over from one bake to the
 * next within a test.
 */
#include "bake/workshop.h"

namespace zentaqo::bake {
namespace {

using Bake = Workshop;
using testing::HasSubstr;

const std::string square = R"(<rect id="square" width="10" height="10" fill="#f00"/>)";

TEST_F(Bake, RunsAgainOnlyWhatAChangeReaches) {
    draw("common/parts.svg", "", square + R"(<circle id="unused" r="1"/>)");
    drawPicture("a/borrower.svg", "borrower.png", R"(<use href="../common/parts.svg#square"/>)");
    drawPicture("a/own.svg", "own_{}.png", square);
    write("a/own.table", "name | #f00\n0 | #0f0\n1 | #00f");
    // One picture comes from the borrower and two from the rows of own.table, own_0.png and
    // own_1.png.
    EXPECT_EQ(bake(), 3);
    EXPECT_EQ(bake(), 0);

    draw("common/parts.svg", "", square + R"(<circle id="unused" r="2"/>)");
    // The borrower uses only the square, so a change to another shape in the same file does not
    // reach it.
    EXPECT_EQ(bake(), 0);
    draw("common/parts.svg", "", replaced(square, "#f00", "#ff0"));
    // own.svg has its own copy of the square and is left alone.
    EXPECT_EQ(bake(), 1);
    EXPECT_EQ(pixel("borrower.png", 5, 5), 0xFFFFFF00);

    write("a/own.table", "name | #f00\n0 | #0f0\n1 | #0ff");
    // Only row 1 changed, so own_0.png is not made again.
    EXPECT_EQ(bake(), 1);
    remove(baked("own_0.png"));
    EXPECT_EQ(bake(), 1);
    options.baker = "a newer one";
    // A different baker makes every earlier result out of date, though no source changed.
    EXPECT_EQ(bake(), 3);
}

TEST_F(Bake, RemovesWhatNoSourceMakesAnyMoreButNotWhatItLeftOutOrCouldNotRead) {
    drawPicture("a/a.svg", "old.png", square);
    drawPicture("b/b.svg", "b.png", square);
    bake();
    drawPicture("a/a.svg", "new.png", square);
    drawPicture("b/b.svg", "b.png", "");
    options.only = {options.art / "a"};
    // a.svg now names new.png, so old.png has no source left. b.svg was emptied too, but it is
    // outside `only`, and its red picture stays.
    EXPECT_EQ(bake(), 1);
    EXPECT_FALSE(exists(baked("old.png")));
    EXPECT_EQ(pixel("b.png", 5, 5), 0xFFFF0000);

    write("b/b.svg", "<svg");
    bake();
    EXPECT_TRUE(exists(baked("b.png")));
}

TEST_F(Bake, NamesAWrongSourceAndItsReasonEveryTimeAndBakesTheOthers) {
    struct Case {
        Path file;
        std::string text;
        std::string reason;
    };
    const auto svg = [](const std::string& out, const std::string& shapes) {
        return fmt::format(R"(<svg viewBox="0 0 9 9" width="9" height="9" data-out="{}">{}</svg>)", out,
                           shapes);
    };
    const std::vector<Case> cases{
        {"x.svg", "<svg>\n<g></svg>", "line 2"},
        {"x.svg", svg("good.png", ""), "already made by"},
        {"x.svg", svg("../x.png", ""), "not inside the asset tree"},
        {"x.svg", svg("x.png", R"(<use href="good.svg#nose"/>)"), R"(good.svg has no "nose")"},
        {"x.svg", svg("x.png", R"(<use href="x.svg#a"/>)"), "borrows from itself"},
        {"x.svg", svg("x.skel", R"(<g id="a" data-pivot="0 0" data-parent="a"/>)"),
         "does not lead to the root"},
        {"x.table", "name | show\n\na | hat", R"(x.table:3: nothing has the id "hat")"},
        {"x.rig", "animation Run 1\nlge bob 2", R"(x.rig:2: the drawing has no part "lge")"},
        {"x.rig", "animation Run 1\nleg rotate 0:0 2:9", "x.rig:2: the time 2 is outside"},
        {"x.rig", "include x.rig", "go round in a circle"},
        {"x.particles", "out x.plist\npicture a.png\ncount 1\nduration 1\nsped 2",
         R"("sped" is not a setting)"},
        {"x.sounds", "out | play | pitch | for\nx.mp3 | tuba | C4 | 1", R"(x.sounds:2: "tuba" is not an)"},
    };
    for (const Case& wrong : cases) {
        SCOPED_TRACE(wrong.text);
        remove_all(folder);
        drawPicture("good.svg", "good.png", square);
        // The rig cases need a valid drawing with a part called "leg"; the x.svg cases overwrite
        // it.
        write("x.svg", svg("x.skel", R"(<g id="leg" data-pivot="0 0"/>)"));
        write(wrong.file, wrong.text);
        // The second attempt shows that a failed source is not remembered as done.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const std::vector<Problem> problems = bakeAssets(options).problems;
            ASSERT_EQ(problems.size(), 1);
            EXPECT_EQ(problems[0].source.stem(), "x");
            EXPECT_THAT(problems[0].reason, HasSubstr(wrong.reason));
        }
        EXPECT_TRUE(exists(baked("good.png")));
    }
}

TEST_F(Bake, ParticleSettingsBecomeTheDefinitionsKeys) {
    write("rain.particles",
          "out res/effect/rain.plist\npicture res/drop.png\ncount 30\nduration forever\n"
          "life 0.6 ~0.2\ngravity 5 -300\ncolour #FF0033 ~#00000033\nblend add");
    bake();
    const std::string definition = readFile(baked("res/effect/rain.plist"));
    // The picture's path is made relative to the definition's folder, and "forever" becomes -1. A
    // "~" gives the variance. Hex 33 is 51 of 255, so 0.2, and a colour without alpha gets 1.
    for (const char* entry :
         {">textureFileName</key><string>../drop.png<", ">duration</key><real>-1<",
          ">particleLifespanVariance</key><real>0.2<", ">gravityy</key><real>-300<",
          ">startColorBlue</key><real>0.2<", ">startColorAlpha</key><real>1<",
          ">startColorVarianceAlpha</key><real>0.2<", ">blendFuncDestination</key><integer>1<"}) {
        EXPECT_THAT(definition, HasSubstr(entry));
    }
}

}  // namespace
}  // namespace zentaqo::bake
