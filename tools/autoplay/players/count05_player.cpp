#include "autoplay/players.h"

namespace zentaqo {

void playCount5(Child& child) {
    playTemplate(child);
}

}  // namespace zentaqo
