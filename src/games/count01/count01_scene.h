// Game 1: one tap eats a banana or an apple, or cracks an egg.
#pragma once

#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count1Scene : public CountBaseScene {
public:
    Count1Scene();

private:
    void onTouchEnded(const Touch& /*touch*/) override { countOne(); }  // placeholder: the template play
};

}  // namespace zentaqo
