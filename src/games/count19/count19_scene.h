// Game 19: nineteen crawling ladybugs are tapped.
#pragma once

#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count19Scene : public CountBaseScene {
public:
    Count19Scene();

private:
    void onTouchEnded(const Touch& /*touch*/) override { countOne(); }  // placeholder: the template play
};

}  // namespace zentaqo
