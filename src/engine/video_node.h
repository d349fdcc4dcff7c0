// Plays a video once, without controls, and then holds its last picture. Anchored at its centre.
#pragma once

#include <memory>
#include <string>

#include "engine/sprite.h"

namespace zentaqo {

class VideoStream;

class VideoNode : public Sprite {
public:
    VideoNode(const std::string& path, Size size);
    ~VideoNode() override;

protected:
    void animate(float seconds) override;

private:
    std::unique_ptr<VideoStream> stream;
};

}  // namespace zentaqo
