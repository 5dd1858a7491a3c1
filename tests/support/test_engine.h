#pragma once
// A fresh engine for one test: its own asset and writable folders in a temporary directory,
// silent sound, a recording host, a fixed seed, and no log echo. Write fixture images with
// writePng; advance time and touch through `sim`.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/simulator.h"

namespace testing_support {

// A temporary folder removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The text of every log line recorded so far, in order.
std::vector<std::string> logLines(engine::Engine& engine);

// Writes a w x h PNG of one colour (RGBA).
void writePng(const std::filesystem::path& file, int width, int height,
              std::uint32_t rgba = 0xff8040ffu);
// Writes a w x h PNG whose pixel (x, y), counted from the top left, is pixel(x, y) (RGBA).
void writePng(const std::filesystem::path& file, int width, int height,
              const std::function<std::uint32_t(int x, int y)>& pixel);
// A texture whose picture, "nowhere.png", is not in the folder, and one whose bytes are no
// picture: a renderer draws nothing for either.
std::shared_ptr<engine::Texture> missingTexture(const std::filesystem::path& folder,
                                                engine::Size size);
std::shared_ptr<engine::Texture> brokenTexture(const std::string& name,
                                               std::vector<std::uint8_t> bytes, engine::Size size);

// Writes a PNG of one colour (RGBA) into the folder and returns a texture of it, as the
// texture cache would make it, for drawing with a renderer directly.
std::shared_ptr<engine::Texture> fixtureTexture(const std::filesystem::path& folder,
                                                const std::string& name, int width, int height,
                                                std::uint32_t rgba);
// The same with a pixel function (pixel (x, y) counted from the top left).
std::shared_ptr<engine::Texture> fixtureTexture(
    const std::filesystem::path& folder, const std::string& name, int width, int height,
    const std::function<std::uint32_t(int x, int y)>& pixel);

struct TestEngineOptions {
    std::filesystem::path assetDir;  // empty: a fresh temporary folder
    std::uint32_t seed = 1;
    std::string language = "en";
    std::set<std::string> missingHostMethods = {};
};

class TestEngine {
  public:
    explicit TestEngine(TestEngineOptions options = {});
    engine::Engine& operator*() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }
    engine::Engine& get() { return *engine_; }
    const std::filesystem::path& assets() const { return assets_; }
    const std::filesystem::path& writable() const { return writableDir_.path(); }
    // Writes a fixture image into the asset folder.
    void addImage(const std::string& name, int width, int height) {
        writePng(assets_ / name, width, height);
    }

  private:
    TempDir assetDir_, writableDir_;
    std::filesystem::path assets_;
    std::unique_ptr<engine::Engine> engine_;

  public:
    engine::Simulator sim;  // after engine_, so it binds to a live engine
};

}  // namespace testing_support
