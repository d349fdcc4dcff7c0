// Game 12: a snake follows the finger and swallows twelve things.
#pragma once

#include "countscene/count_base_scene.h"

namespace zentaqo {

class Count12Scene : public CountBaseScene {
public:
    Count12Scene();

private:
    void onTouchEnded(const Touch& /*touch*/) override { countOne(); }  // placeholder: the template play
};

}  // namespace zentaqo
