// Game 7: the seven bands of a rainbow are painted.
#pragma once

#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count7Scene : public CountBaseScene {
public:
    Count7Scene();

private:
    void onTouchEnded(const Touch& /*touch*/) override { countOne(); }  // placeholder: the template play
};

}  // namespace zentaqo
