// Game 4: four animals hide in a landscape.
#pragma once

#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count4Scene : public CountBaseScene {
public:
    Count4Scene();

private:
    void onTouchEnded(const Touch& /*touch*/) override { countOne(); }  // placeholder: the template play
};

}  // namespace zentaqo
