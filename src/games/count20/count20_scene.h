// Game 20: twenty fruits are picked into a basket.
#pragma once

#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count20Scene : public CountBaseScene {
public:
    Count20Scene();

private:
    void onTouchEnded(const Touch& /*touch*/) override { countOne(); }  // placeholder: the template play
};

}  // namespace zentaqo
