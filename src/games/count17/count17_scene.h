// Game 17: seventeen vegetables are pulled and loaded on a wagon.
#pragma once

#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count17Scene : public CountBaseScene {
public:
    Count17Scene();

private:
    void onTouchEnded(const Touch& /*touch*/) override { countOne(); }  // placeholder: the template play
};

}  // namespace zentaqo
