// Game 11: a bee visits the eleven flowers it asks for.
#pragma once

#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count11Scene : public CountBaseScene {
public:
    Count11Scene();

private:
    void onTouchEnded(const Touch& /*touch*/) override { countOne(); }  // placeholder: the template play
};

}  // namespace zentaqo
