// The crawling ladybug of games 13 and 19. Its head points up at rotation 0.
#pragma once

#include "engine/skeleton/skeleton_node.h"

namespace zentaqo {

class Ladybug : public SkeletonNode {
public:
    static constexpr char filePrefix[] = "res/game/wp/ladybug";

    Ladybug(Color shell, float height);
};

}  // namespace zentaqo
