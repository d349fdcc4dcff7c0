// Game 10: a bear is fed ten blobs of honey.
#pragma once

#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count10Scene : public CountBaseScene {
public:
    Count10Scene();

private:
    void onTouchEnded(const Touch& /*touch*/) override { countOne(); }  // placeholder: the template play
};

}  // namespace zentaqo
