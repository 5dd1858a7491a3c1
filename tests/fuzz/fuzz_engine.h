#pragma once
// One headless engine for the whole of a fuzzing run: no renderer, silent sound, a recording
// host, no log echo, its asset and writable folders in a scratch folder (in memory where the
// machine has /dev/shm, so settings flushes stay cheap). Targets clear its events after each
// input so a long run does not pile them up.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace fuzzing {

class FuzzEngine {
  public:
    FuzzEngine() {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        std::string pattern = (base / "tumblekin-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            folder_ = pattern;
        engine::EngineConfig config;
        config.assetDir = folder_;
        config.writableDir = folder_;
        config.echoLog = engine::LogEcho::None;
        engine_ = std::make_unique<engine::Engine>(std::move(config));
    }
    ~FuzzEngine() {
        engine_.reset();
        std::error_code ec;
        if (!folder_.empty())
            std::filesystem::remove_all(folder_, ec);
    }
    engine::Engine& operator*() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }
    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
};

// The engine of this run, made on first use.
inline FuzzEngine& fuzzEngine() {
    static FuzzEngine engine;
    return engine;
}

}  // namespace fuzzing
