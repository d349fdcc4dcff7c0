#include "autoplay/players.h"

namespace zentaqo {

void playCount1(Child& child) {
    playTemplate(child);
}

}  // namespace zentaqo
