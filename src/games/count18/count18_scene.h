// Game 18: a spaceship bursts eighteen meteorites.
#pragma once

#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count18Scene : public CountBaseScene {
public:
    Count18Scene();

private:
    void onTouchEnded(const Touch& /*touch*/) override { countOne(); }  // placeholder: the template play
};

}  // namespace zentaqo
