#include "autoplay/players.h"

namespace zentaqo {

void playCount11(Child& child) {
    playTemplate(child);
}

}  // namespace zentaqo
