/*
 * Requests one texture at a time, each result triggering the next request until the list ends, a
 * load fails or stop() is called.
 */
#include "menus/async_image_loader.h"

#include "engine/engine.h"

namespace zentaqo {

AsyncImageLoader::AsyncImageLoader(std::vector<std::string> images, Node& owner,
                                   std::function<void(int)> onImage, std::function<void(bool)> onFinished)
    : images(std::move(images)),
      owner(owner),
      onImage(std::move(onImage)),
      onFinished(std::move(onFinished)) {}

void AsyncImageLoader::start() {
    if (!std::exchange(running, true)) requestNext();
}

void AsyncImageLoader::addImageAsyncCallback(bool loaded) {
    if (!loaded) return onFinished(false);
    onImage(index);
    // Checked after onImage, which may itself have called stop().
    if (running) requestNext();
}

void AsyncImageLoader::requestNext() {
    // The index starts at -1, so the first request takes image 0; an empty list finishes at once,
    // with success.
    if (++index >= std::ssize(images)) return onFinished(true);
    Engine::current().assets().loadTexture(images[index], [this, alive = owner](const auto& texture) {
        if (alive) addImageAsyncCallback(texture != nullptr);
    });
}

}  // namespace zentaqo
