// The root of one screen's node tree.
#pragma once

#include <functional>
#include <memory>

#include "engine/input.h"
#include "engine/node.h"

namespace zentaqo {

class Scene : public Node {
public:
    virtual void onKeyReleased(Key /*key*/) {}
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

}  // namespace zentaqo
