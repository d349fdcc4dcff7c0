#include "autoplay/players.h"

namespace zentaqo {

void playCount6(Child& child) {
    playTemplate(child);
}

}  // namespace zentaqo
