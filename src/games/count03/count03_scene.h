// Game 3: three dogs and their bowls go to the houses of their size.
#pragma once

#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count3Scene : public CountBaseScene {
public:
    Count3Scene();

private:
    void onTouchEnded(const Touch& /*touch*/) override { countOne(); }  // placeholder: the template play
};

}  // namespace zentaqo
