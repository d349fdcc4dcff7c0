#include "autoplay/players.h"

namespace zentaqo {

void playCount14(Child& child) {
    playTemplate(child);
}

}  // namespace zentaqo
