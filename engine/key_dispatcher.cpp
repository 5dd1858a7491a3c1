/*
 * Keeps layers_ stable while back() walks it by index. During a walk, add() queues the layer and
 * remove() blanks its slot, so a removed layer is not called later in the same pass and the others
 * keep their places.
 */
#include "engine/key_dispatcher.h"

#include <algorithm>

#include "engine/nodes/layer.h"

namespace engine {

void KeyDispatcher::add(Layer* layer) {
    if (dispatching_ > 0) {
        pending_.push_back({layer, true});
        return;
    }
    if (!has(layer))
        layers_.push_back(layer);
}

void KeyDispatcher::remove(Layer* layer) {
    std::replace(layers_.begin(), layers_.end(), layer, static_cast<Layer*>(nullptr));
    // An addition queued in this pass is withdrawn too, or back() would later register a layer
    // that has left.
    std::erase_if(pending_, [&](const auto& p) { return p.first == layer && p.second; });
    if (dispatching_ == 0)
        std::erase(layers_, nullptr);
}

bool KeyDispatcher::has(const Layer* layer) const {
    return std::find(layers_.begin(), layers_.end(), layer) != layers_.end();
}

void KeyDispatcher::back() {
    ++dispatching_;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i])
            layers_[i]->onKeyBack();
    }
    --dispatching_;
    std::erase(layers_, nullptr);
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [layer, adding] : pending) {
        if (adding)
            add(layer);
    }
}

}  // namespace engine
