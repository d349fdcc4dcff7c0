#include "autoplay/players.h"

namespace zentaqo {

void playCount7(Child& child) {
    playTemplate(child);
}

}  // namespace zentaqo
