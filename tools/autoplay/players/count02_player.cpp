#include "autoplay/players.h"

namespace zentaqo {

void playCount2(Child& child) {
    playTemplate(child);
}

}  // namespace zentaqo
