#include "autoplay/players.h"

namespace zentaqo {

void playCount12(Child& child) {
    playTemplate(child);
}

}  // namespace zentaqo
