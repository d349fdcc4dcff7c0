// Game 13: a woodpecker opens a trunk and catches thirteen ladybugs.
#pragma once

#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count13Scene : public CountBaseScene {
public:
    Count13Scene();

private:
    void onTouchEnded(const Touch& /*touch*/) override { countOne(); }  // placeholder: the template play
};

}  // namespace zentaqo
