#include "autoplay/players.h"

namespace zentaqo {

void playCount8(Child& child) {
    playTemplate(child);
}

}  // namespace zentaqo
