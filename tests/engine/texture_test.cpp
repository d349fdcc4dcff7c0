/*
 * Prepares painted images and checks the rectangles chosen for drawing them. The parts must cover
 * the drawn pixels and their surroundings without overlapping, yet leave much clear space out;
 * where little would be gained, there must be none.
 */
#include <gmock/gmock.h>

#include "engine/texture.h"

namespace zentaqo {
namespace {

constexpr Color clear{0, 0, 0, 0};

Image painted(int width, int height, auto colorAt) {
    Image image{width, height};
    // Pixels are stored row by row, so y has to be the outer loop.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.pixels.push_back(colorAt(x, y));
    }
    return image;
}

// Every pixel that smooth sampling may draw from a drawn one lies in a part, and the parts leave much out.
TEST(DrawnParts, CoverWhatSamplingReachesAndLeaveTheClearSpaceOut) {
    const Image source = painted(700, 500, [](int x, int y) {
        if (x == 3 && y == 3) return white;                            // a corner
        if (x >= 300 && x < 303 && y >= 250 && y < 380) return white;  // a thin line
        return x + y == 1190 ? white.withAlpha(1) : clear;             // a faint diagonal
    });
    const PreparedImage prepared(source);
    ASSERT_THAT(prepared.drawnParts, testing::Not(testing::IsEmpty()));

    const Rect kept = prepared.kept;
    const auto inParts = [&](float x, float y) {
        return std::ranges::count_if(prepared.drawnParts, [&](const Rect& part) {
            // The far edges are excluded, so a point on the border of two adjoining parts counts
            // once.
            return x >= part.x && x < part.right() && y >= part.y && y < part.top();
        });
    };
    float area = 0;
    for (const Rect& part : prepared.drawnParts) area += part.width * part.height;
    EXPECT_LT(area, 0.5f * kept.width * kept.height);

    constexpr int reach = 16;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            // Even alpha 1 counts as drawn, which the faint diagonal of nine pixels is there to
            // test.
            if (source.at(x, y).a == 0) continue;
            for (int dy = -reach; dy <= reach; dy += reach) {
                for (int dx = -reach; dx <= reach; dx += reach) {
                    // Points beyond the kept area are pulled back to its last pixel, since parts
                    // need not reach outside it.
                    const float px = std::clamp<float>(x + dx, kept.x, kept.right() - 1);
                    const float py = std::clamp<float>(y + dy, kept.y, kept.top() - 1);
                    // Zero would mean a gap, and two an overlap, where a translucent pixel would
                    // be blended twice.
                    ASSERT_EQ(inParts(px, py), 1) << "near " << x << ", " << y;
                }
            }
        }
    }
}

TEST(DrawnParts, AreNoneWhereTheyWouldSpareLittle) {
    const struct {
        const char* picture;
        Image image;
    } cases[] = {
        {"small", painted(120, 120, [](int x, int y) { return x + y < 8 || x + y > 230 ? white : clear; })},
        {"opaque", painted(400, 300, [](int, int) { return white; })},
        {"holed", painted(400, 300,
                          [](int x, int y) {
                              // The hole is 200 by 180 of 400 by 300, so only 30 percent is clear.
                              return x >= 100 && x < 300 && y >= 60 && y < 240 ? clear : white.withAlpha(9);
                          })},
    };
    for (const auto& [picture, image] : cases) {
        EXPECT_THAT(PreparedImage(image).drawnParts, testing::IsEmpty()) << picture;
    }
}

}  // namespace
}  // namespace zentaqo
