// Game 6: six babies are seated on a Ferris wheel.
#pragma once

#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count6Scene : public CountBaseScene {
public:
    Count6Scene();

private:
    void onTouchEnded(const Touch& /*touch*/) override { countOne(); }  // placeholder: the template play
};

}  // namespace zentaqo
