#include "autoplay/players.h"

namespace zentaqo {

void playCount15(Child& child) {
    playTemplate(child);
}

}  // namespace zentaqo
