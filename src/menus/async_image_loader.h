// Loads a list of textures in the background, strictly one after the other.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace zentaqo {

class AsyncImageLoader {
public:
    /// The loader must be a member of `owner`; it falls silent when that goes. `onImage` gets the index of
    /// each loaded image, `onFinished` whether all were loaded: the first failure ends the loading.
    AsyncImageLoader(std::vector<std::string> images, Node& owner, std::function<void(int)> onImage,
                     std::function<void(bool)> onFinished);

    void start();
    /// The image under way still reports itself.
    void stop() { running = false; }

private:
    void addImageAsyncCallback(bool loaded);
    void requestNext();

    std::vector<std::string> images;
    Handle<Node> owner;
    std::function<void(int)> onImage;
    std::function<void(bool)> onFinished;
    int index = -1;
    bool running = false;
};

}  // namespace zentaqo
