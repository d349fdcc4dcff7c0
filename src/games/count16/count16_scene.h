// Game 16: sixteen fireflies are gathered in a jar.
#pragma once

#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count16Scene : public CountBaseScene {
public:
    Count16Scene();

private:
    void onTouchEnded(const Touch& /*touch*/) override { countOne(); }  // placeholder: the template play
};

}  // namespace zentaqo
