#include "autoplay/players.h"

namespace zentaqo {

void playCount9(Child& child) {
    playTemplate(child);
}

}  // namespace zentaqo
