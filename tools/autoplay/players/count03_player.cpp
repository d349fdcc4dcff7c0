#include "autoplay/players.h"

namespace zentaqo {

void playCount3(Child& child) {
    playTemplate(child);
}

}  // namespace zentaqo
