#include "autoplay/players.h"

namespace zentaqo {

void playCount13(Child& child) {
    playTemplate(child);
}

}  // namespace zentaqo
