#pragma once
// Hands the device's back key to every layer that enabled it, in the order they registered.
// Registrations and removals made while the key is being handed out take effect after it.

#include <vector>

namespace engine {

class Layer;

class KeyDispatcher {
  public:
    void add(Layer* layer);
    void remove(Layer* layer);
    bool has(const Layer* layer) const;
    void back();

  private:
    std::vector<Layer*> layers_;
    std::vector<std::pair<Layer*, bool>> pending_;  // (layer, add?)
    int dispatching_ = 0;
};

}  // namespace engine
