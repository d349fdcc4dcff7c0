// Game 2: a sprinkler makes two flowers grow.
#pragma once

#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count2Scene : public CountBaseScene {
public:
    Count2Scene();

private:
    void onTouchEnded(const Touch& /*touch*/) override { countOne(); }  // placeholder: the template play
};

}  // namespace zentaqo
