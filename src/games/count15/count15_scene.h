// Game 15: a girl catches fifteen fish.
#pragma once

#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count15Scene : public CountBaseScene {
public:
    Count15Scene();

private:
    void onTouchEnded(const Touch& /*touch*/) override { countOne(); }  // placeholder: the template play
};

}  // namespace zentaqo
