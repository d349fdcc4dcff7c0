// Game 9: nine animals jump through a gateway.
#pragma once

#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count9Scene : public CountBaseScene {
public:
    Count9Scene();

private:
    void onTouchEnded(const Touch& /*touch*/) override { countOne(); }  // placeholder: the template play
};

}  // namespace zentaqo
