// Game 14: fourteen eggs are caught in a basket.
#pragma once

#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count14Scene : public CountBaseScene {
public:
    Count14Scene();

private:
    void onTouchEnded(const Touch& /*touch*/) override { countOne(); }  // placeholder: the template play
};

}  // namespace zentaqo
