/*
 * Supplies the hide and seek levels as constant tables, a list of scenery and a list of spots for
 * each, gathered in hidingLevels. The z values do the hiding: an animal can be covered by the
 * front background layer or a scenery object with a higher z. Scenery rows must keep their order,
 * since the index names the picture, while spots are drawn at random and can stand in any order.
 */
#include "games/count04/levels.h"

namespace zentaqo {
namespace {

// A scenery object's place in its list is the number of its picture.

constexpr auto woodsObjects = std::to_array<SceneryObject>({
    {{737, 190}, 2},                 // den
    {{93, 161}, 3},                  // pond water
    {{167, 21}, 6, Vec2{32, 1}},     // clover
    {{890, 172}, 9, Vec2{205, 0}},   // berry bush
    {{71, 81}, 10},                  // pebbles
    {{211, 26}, 11, Vec2{0, 0}},     // dock leaves
    {{60, 158}, 12, Vec2{4, 1}},     // cattails
    {{408, 171}, 13, Vec2{52, 32}},  // ivy sprig
    {{303.5f, 724}, 15},             // hollow rim
    {{81, 306}, 17, Vec2{53, 98}},   // tall reed
    {{532, 356}, 7},                 // apple tree
    {{292, 197}, 8},                 // stump
});

// Spots at z 1 lie behind the den and water (2 and 3), spots at 4 before those but behind the
// front layer (5). The owl at 14 sits just under the hollow rim (15), the cicada and mantis at 16
// under the tall reed (17).
constexpr auto woodsSpots = std::to_array<HidingSpot>({
    {"frog", {726, 274}, 1, 112},
    {"rabbit", {592, 229}, 1, 78},
    {"fish", {95, 156}, 1, 144},
    {"lion", {965, 267}, 4, 284},
    {"snake", {450, 90}, 4, 121},
    {"mouse", {264, 265}, 4, 67},
    {"ant", {402, 180}, 4, 89},
    {"fox", {726, 138}, 4, 112},
    {"spider", {251, 86}, 4, 150},
    {"owl", {305, 728}, 14, 81},
    {"cicada", {36, 406}, 16, 85},
    {"mantis", {84, 614}, 16, 100},
});

// The pivot is in pixels of the plant's own picture, unlike the position beside it, which is in
// pixels of the landscape.
constexpr auto savannaObjects = std::to_array<SceneryObject>({
    {{33, 248}, 4, Vec2{170, 128}},  // aloe
    {{180, 631}, 5},                 // acacia sprig
    {{802, 578}, 6},                 // acacia
    {{966, 298}, 7, Vec2{140, 10}},  // pampas grass
    {{891, 180}, 8},                 // boulders
    {{326, 479}, 9},                 // baobab
    {{438, 242}, 10},                // termite mound
});

// The crocodile's centre lies 32 pixels below the landscape's foot, and it is the one mirrored
// spot. The peacock at z 3 stands before the front layer (2) but behind the aloe (4).
constexpr auto savannaSpots = std::to_array<HidingSpot>({
    {"ostrich", {510, 544}, 1, 64},
    {"leopard", {1005, 411}, 1, 204},
    {.spotAnimal = "crocodile", .spotPos = {216, -32}, .spotZ = 1, .spotSize = 280, .spotFlipX = true},
    {"butterfly", {273, 793}, 1, 100},
    {"firefly", {182, 640}, 1, 94},
    {"deer", {2, 499}, 1, 180},
    {"giraffe", {800, 577}, 1, 116},
    {"mantis", {144, 386}, 1, 116},
    {"pigeon", {700, 418}, 1, 91},
    {"ant", {594, 412}, 1, 120},
    {"peacock", {40, 270}, 3, 196},
});

constexpr auto jungleObjects = std::to_array<SceneryObject>({
    {{417, 315}, 2},               // fallen trunk
    {{55, 265}, 6, Vec2{56, 94}},  // elephant ears
    {{882, 180}, 7},               // bird of paradise
});

// Spots at z 1 lie behind the fallen trunk (2), spots at 3 before it but behind the front layer
// (4), and the ladybug at 5 before that layer, behind the elephant ears (6).
constexpr auto jungleSpots = std::to_array<HidingSpot>({
    {"gorilla", {352, 375}, 1, 117},
    {"deer", {584, 336}, 1, 118},
    {"dragonfly", {352, 577}, 3, 128},
    {"crow", {948, 577}, 3, 159},
    {"frog", {399, 66}, 3, 160},
    {"fox", {371, 245}, 3, 128},
    {"ant", {509, 194}, 3, 110},
    {"monkey", {757, 127}, 3, 152},
    {"lion", {172, 232}, 3, 200},
    {"firefly", {98, 545}, 3, 98},
    {"butterfly", {637, 698}, 3, 108},
    {"caterpillar", {283, 83}, 3, 124},
    {"ladybug", {35, 336}, 5, 88},
});

constexpr auto bayObjects = std::to_array<SceneryObject>({
    {{969, 586}, 4},                // birch leaves
    {{813, 439}, 5},                // mossy boulder
    {{780, 476}, 6, Vec2{50, 40}},  // heather
    {{846, 478}, 7, Vec2{37, 37}},  // harebell
    {{377, 464}, 8},                // red maple
});

constexpr auto baySpots = std::to_array<HidingSpot>({
    {"dolphin", {879, 54}, 1, 240},
    {"fish", {688, 136}, 1, 90},
    {"crab", {404, 132}, 1, 115},
    {"seahorse", {304, 94}, 1, 51},
    {"bear", {947, 304}, 1, 220},
    {"duck", {230, 131}, 1, 111},
    {"chameleon", {195, 251}, 1, 160},
    {"ant", {651, 347}, 1, 105},
    {"beaver", {746, 372}, 1, 113},
    {"butterfly", {297, 798}, 1, 100},
    {"spider", {512, 421}, 1, 120},
    {"crow", {865, 733}, 1, 129},
    {"eagle", {599, 630}, 1, 114},
    {"caterpillar", {985, 580}, 3, 91},
});

constexpr auto oasisObjects = std::to_array<SceneryObject>({
    {{941, 506}, 2, Vec2{205, 125}},  // fan palm
    {{70, 541}, 5},                   // palm shoot
    {{961, 404}, 6},                  // oleander
    {{62, 404}, 7},                   // hibiscus
    {{443, 267}, 8, Vec2{72, 47}},    // fern
    {{257, 366}, 9},                  // molehill
    {{846, 190}, 10},                 // sandstones
    {{598, 311}, 11},                 // cactus
});

// The elephant at z 1 is behind the fan palm (2), while the firefly and peacock at 4 stand before
// the front layer (3), behind the palm shoot (5) and the oleander (6).
constexpr auto oasisSpots = std::to_array<HidingSpot>({
    {"elephant", {951, 489}, 1, 266},
    {"crocodile", {160, 19}, 1, 280},
    {"ant", {745, 356}, 1, 120},
    {"giraffe", {76, 389}, 1, 124},
    {"grasshopper", {418, 368}, 1, 110},
    {"mantis", {446, 288}, 1, 120},
    {"crab", {685, 92}, 1, 110},
    {"crow", {158, 734}, 1, 129},
    {"earthworm", {220, 367}, 1, 100},
    {"butterfly", {838, 746}, 1, 100},
    {"firefly", {75, 539}, 4, 106},
    {"peacock", {963, 324}, 4, 169},
});

}  // namespace

// A row's place is the level number, counted from 0. Raising hidingLevelCount without adding a row
// would still compile and leave a level with empty lists, from which no spots can be drawn.
constexpr std::array<HidingLevel, hidingLevelCount> hidingLevels{{
    {{0, 5}, woodsObjects, woodsSpots},
    {{0, 2}, savannaObjects, savannaSpots},
    {{0, 4}, jungleObjects, jungleSpots},
    {{0, 2}, bayObjects, baySpots},
    {{0, 3}, oasisObjects, oasisSpots},
}};

}  // namespace zentaqo
