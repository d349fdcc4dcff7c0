#include "autoplay/players.h"

namespace zentaqo {

void playCount18(Child& child) {
    playTemplate(child);
}

}  // namespace zentaqo
