// The one place that knows every screen and every game.
#pragma once

#include "app/routes.h"

namespace zentaqo {

Routes allScreens();

}  // namespace zentaqo
