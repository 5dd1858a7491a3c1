#pragma once
// The root of what the director runs: a node of the canvas size placed at the origin.

#include "engine/nodes/node.h"

namespace engine {

class Scene : public Node {
  public:
    Scene();
    bool init() { return true; }
    static std::unique_ptr<Scene> create() { return std::make_unique<Scene>(); }
};

}  // namespace engine
