#include "autoplay/players.h"

namespace zentaqo {

void playCount17(Child& child) {
    playTemplate(child);
}

}  // namespace zentaqo
