#include "autoplay/players.h"

namespace zentaqo {

void playCount20(Child& child) {
    playTemplate(child);
}

}  // namespace zentaqo
