#include "autoplay/players.h"

namespace zentaqo {

void playCount4(Child& child) {
    playTemplate(child);
}

}  // namespace zentaqo
