#pragma once
// Runs a parsed script against a started game, in simulated time. Stops at the first command
// that fails (an expectation that does not hold, or a command that cannot act) and reports it
// with its line number.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/shell/start_entry.h"
#include "desktop/script.h"
#include "engine/engine.h"
#include "engine/simulator.h"

namespace tumblekin::desktop {

struct RunnerSettings {
    std::filesystem::path scriptName;  // for messages
    std::filesystem::path outDir;      // where screenshots go
    LaunchSettings launch;             // for `surface`
    int surfaceWidth = 1024, surfaceHeight = 768;
};

class ScriptRunner {
  public:
    ScriptRunner(engine::Engine& engine, RunnerSettings settings, std::ostream& out,
                 std::ostream& err);
    // 0 when every command ran and every expectation held, 1 otherwise.
    int run(const std::vector<script::Command>& commands);
    // Runs one command: an empty string when it did what it says, else why not.
    std::string execute(const script::Command& command);

  private:
    std::string screenshot(const std::string& file);
    std::string tapImage(const std::string& image);
    void writeSetting(const std::string& key, const script::SettingValue& value);
    void setVariable(const std::string& name, double value);
    void callHost(const script::Command& command);

    engine::Engine& engine_;
    engine::Simulator sim_;
    RunnerSettings settings_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace tumblekin::desktop
