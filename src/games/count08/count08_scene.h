// Game 8: a monster is fed the eight foods it asks for.
#pragma once

#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count8Scene : public CountBaseScene {
public:
    Count8Scene();

private:
    void onTouchEnded(const Touch& /*touch*/) override { countOne(); }  // placeholder: the template play
};

}  // namespace zentaqo
