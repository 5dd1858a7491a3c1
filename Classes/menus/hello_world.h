#pragma once
// The title screen: the picture drops in, a ball flies, a wheel spins, a punching bag swings; the
// play button leads to the activity chooser and a fold-out settings panel holds the sound switch
// and the share button

#include <memory>

#include "engine/nodes/layer.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class HelloWorld : public engine::Layer {
  public:
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<HelloWorld> create();
};

}  // namespace tumblekin
