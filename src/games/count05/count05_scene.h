// Game 5: a starfish gets its five arms back.
#pragma once

#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count5Scene : public CountBaseScene {
public:
    Count5Scene();

private:
    void onTouchEnded(const Touch& /*touch*/) override { countOne(); }  // placeholder: the template play
};

}  // namespace zentaqo
