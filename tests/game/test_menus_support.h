#pragma once
// What the menu tests read back: sounds, host calls, log lines and scene switches from the
// engine's event stream, the running screen, and a renderer that remembers what a capture drew.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/nodes/menu_item.h"
#include "engine/nodes/scene.h"
#include "engine/render/renderer.h"
#include "tests/game/shell_events.h"
#include "tests/support/test_engine.h"

namespace menus_test {

using shell_test::hostMethods;
using shell_test::logLines;
using shell_test::runningSceneName;
using shell_test::sceneNames;

// An engine on the placeholder asset pack, which gives the real image sizes.
inline testing_support::TestEngineOptions placeholderPack() {
    testing_support::TestEngineOptions options;
    options.assetDir = TUMBLEKIN_TEST_ASSETS;
    return options;
}

inline std::vector<std::string> sounds(engine::Engine& e) {
    std::vector<std::string> out;
    for (const engine::Event& ev : e.events().ofKind("sound"))
        out.push_back(ev.text("name"));
    return out;
}

// Every value a volume event of the kind ("music-volume", "effects-volume") set, in order.
inline std::vector<double> volumes(engine::Engine& e, const char* kind) {
    std::vector<double> out;
    for (const engine::Event& ev : e.events().ofKind(kind))
        out.push_back(std::get<double>(*ev.field("value")));
    return out;
}

inline std::size_t countOf(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<std::size_t>(std::count(list.begin(), list.end(), item));
}

// The running screen's own layer (the first child of the running scene), as T.
template <class T>
T* runningLayer(engine::Engine& e) {
    engine::Scene* scene = e.director().runningScene();
    if (scene == nullptr || scene->children().empty())
        return nullptr;
    return dynamic_cast<T*>(scene->children().front());
}

// The menu item showing the image (the button, not its picture), or null.
inline engine::MenuItem* buttonShowing(testing_support::TestEngine& t, const std::string& image) {
    engine::Node* picture = t.sim.findImage(image);
    return picture ? dynamic_cast<engine::MenuItem*>(picture->parent()) : nullptr;
}

// Puts the image into the texture cache with nothing showing it, runs `touch` and tells whether
// the cache let it go.
template <class Touch>
bool touchDropsUnshownTexture(engine::Engine& e, const std::string& image, Touch touch) {
    if (!e.textures().load(image) || !e.textures().contains(image))
        return false;
    touch();
    return !e.textures().contains(image);
}

// Draws nothing; a capture remembers the images it was asked to draw and hands back a blank
// image, and a save writes a small file.
class CaptureRenderer : public engine::Renderer {
  public:
    explicit CaptureRenderer(std::vector<std::string>* drawn) : drawn_(drawn) {}
    void renderFrame(const engine::DrawList&, engine::Size) override {}
    std::optional<engine::Image> renderToImage(const engine::DrawList& list, engine::Size,
                                               int width, int height) override {
        drawn_->clear();
        for (const engine::DrawCommand& command : list.commands()) {
            if (const auto* sprite = std::get_if<engine::SpriteDraw>(&command);
                sprite && sprite->texture)
                drawn_->push_back(sprite->texture->name);
        }
        engine::Image image;
        image.width = width;
        image.height = height;
        image.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
        return image;
    }
    bool savePng(const engine::Image&, const std::filesystem::path& path) override {
        std::ofstream(path) << "png";
        return true;
    }
    void invalidate() override {}

  private:
    std::vector<std::string>* drawn_;
};

}  // namespace menus_test
