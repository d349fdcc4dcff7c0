#include "autoplay/players.h"

namespace zentaqo {

void playCount19(Child& child) {
    playTemplate(child);
}

}  // namespace zentaqo
