#include "autoplay/players.h"

namespace zentaqo {

void playCount10(Child& child) {
    playTemplate(child);
}

}  // namespace zentaqo
