#include "autoplay/players.h"

namespace zentaqo {

void playCount16(Child& child) {
    playTemplate(child);
}

}  // namespace zentaqo
