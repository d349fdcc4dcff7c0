/*
 * Bakes small SVG sources in a scratch folder and checks single pixels of the PNGs that come out.
 * Each test writes its sources first, then calls bake, and only then reads the results, since
 * pixel and baked look in the asset folder that bake fills. The shapes are blocks of plain colour,
 * so a point well inside a block shows whether the right shape was drawn there.
 */
#include <pugixml.hpp>

#include "bake/workshop.h"

namespace zentaqo::bake {
namespace {

using Picture = Workshop;

constexpr uint32_t red = 0xFFFF0000;
constexpr uint32_t green = 0xFF00FF00;
constexpr uint32_t blue = 0xFF0000FF;

TEST_F(Picture, BorrowsAcrossFoldersWithoutMixingUpIds) {
    const auto paint = [](const char* colour) {
        return fmt::format(R"(<linearGradient id="paint"><stop stop-color="{}"/></linearGradient>)", colour);
    };
    // Each file that holds this tile has its own gradient called paint, red in a/a.svg and green
    // in far/inner.svg. A borrowed tile must keep the gradient of the file it came from.
    const std::string tile = R"x(<rect id="tile" width="5" height="5" fill="url(#paint)"/>)x";
    draw("far/inner.svg", R"(width="5" height="5")", paint("#0f0") + tile);
    draw("common/parts.svg", "", R"(<use id="lent" href="../far/inner.svg#tile"/>)");
    drawPicture("a/a.svg", "a.png", paint("#f00") + tile + R"(
        <use href="../common/parts.svg#lent" y="5"/>
        <image href="../far/inner.svg" x="10" width="10" height="10"/>)");
    bake();
    EXPECT_EQ(pixel("a.png", 2, 2), red);
    EXPECT_EQ(pixel("a.png", 2, 7), green);
    EXPECT_EQ(pixel("a.png", 7, 2), 0);
    EXPECT_EQ(pixel("a.png", 19, 9), green);
}

TEST_F(Picture, ARowSwapsColoursShowsHidesAndSetsAttributes) {
    drawPicture("a.svg", "{}.png", R"(
        <rect width="5" height="10" fill="#f00"/>
        <rect id="moved" x="5" width="5" height="10" fill="#0000FF"/>
        <rect id="hat" x="10" width="5" height="10" fill="#0f0" display="none"/>
        <rect id="bow" x="15" width="5" height="10" fill="#0f0"/>)");
    // Both colours change in one pass: the red block turns blue and must not go on to red through
    // the next column. Headers match fills by value, so #00f finds #0000FF.
    write("a.table", R"(name    | #FF0000 | #00f | show | hide | moved.y
                        // An empty cell changes nothing.
                        changed | #00f    | #f00 | hat  | bow  | 5
                        plain   |         |)");
    bake();
    const auto row = [&](const Path& png, int y) {
        return std::vector{pixel(png, 2, y), pixel(png, 7, y), pixel(png, 12, y), pixel(png, 17, y)};
    };
    EXPECT_THAT(row("plain.png", 2), testing::ElementsAre(red, blue, 0, green));
    EXPECT_THAT(row("changed.png", 2), testing::ElementsAre(blue, 0, green, 0));
    // The moved block now starts at y 5, so it is clear at y 2 and red here.
    EXPECT_EQ(pixel("changed.png", 7, 7), red);
}

TEST_F(Picture, SeveralSourcesFeedOneSheetOfTrimmedFrames) {
    drawPicture("a/corner.svg", "sheet.plist#corner.png", R"(<rect width="5" height="4" fill="#f00"/>)");
    drawPicture("b/full.svg", "sheet.plist#full.png", R"(<rect width="20" height="10" fill="#00f"/>)");
    bake();
    pugi::xml_document list;
    ASSERT_TRUE(list.load_file(baked("sheet.plist").c_str()));
    const auto entry = [&](const char* frame, const char* key) {
        // Takes the first dict after the frame's key, then the element right after the wanted key
        // inside it.
        const std::string query = fmt::format(
            "//key[.='{}']/following-sibling::dict[1]/key[.='{}']/following-sibling::*[1]", frame, key);
        const std::string text = list.select_node(query.c_str()).node().text().get();
        return numbers(replaced(replaced(text, "{", ""), "}", ""));
    };
    // Offset from the middle of the source (10, 5) to the middle of the trimmed block (2.5, 2),
    // with y upwards: 2.5 - 10 = -7.5 and 5 - 2 = 3.
    EXPECT_THAT(entry("corner.png", "offset"), testing::ElementsAre(-7.5, 3));
    EXPECT_THAT(entry("corner.png", "sourceSize"), testing::ElementsAre(20, 10));
    for (const auto& [frame, colour] : {std::pair{"corner.png", red}, std::pair{"full.png", blue}}) {
        const std::vector<double> area = entry(frame, "frame");
        EXPECT_EQ(pixel("sheet.png", area[0], area[1]), colour);
        EXPECT_EQ(pixel("sheet.png", area[0] + area[2] - 1, area[1] + area[3] - 1), colour);
        // The pixels just left and right of a frame must be clear, so that neighbours in the sheet
        // don't touch.
        EXPECT_EQ(pixel("sheet.png", area[0] - 1, area[1]), 0);
        EXPECT_EQ(pixel("sheet.png", area[0] + area[2], area[1]), 0);
    }
}

}  // namespace
}  // namespace zentaqo::bake
