// The entry of the video module. FFmpeg and the hundred libraries behind it would slow every launch and take
// a tenth of the game's memory, so they are loaded only when a video is shown.
#pragma once

#include "engine/services.h"

/// The caller owns the stream. Null when the file has no first picture.
extern "C" [[gnu::visibility("default")]] zentaqo::VideoStream* zentaqoOpenVideo(const char* file);
