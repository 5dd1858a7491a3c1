#pragma once
// The host's methods on a desktop: every static method the game calls into its host is there
// (unless named missing) and prints one short line ("host: showMore"). A lookup with a
// signature other than the method's fails, as it would on the real host.
//
// In a window the back-key method "getInstance" quits, as a back key at the root of an app
// does, message boxes are shown, and sharing tells the player where the picture went; headless
// these are only recorded (as events, by the engine's host calls).

#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "engine/services/host_calls.h"

namespace tumblekin::desktop {

struct DesktopHostSettings {
    std::filesystem::path writableDir;  // where the share method finds the saved picture
    std::set<std::string> missing;      // method names this host lacks
    std::ostream* out = nullptr;        // where the host's lines go (null: nowhere)
    std::function<void()> quit;         // null: headless
    std::function<void(const std::string& title, const std::string& text)> messageBox;
    std::ostream* notices = nullptr;  // where lines for the player go (null: nowhere)
};

class DesktopHostBackend : public engine::HostBackend {
  public:
    explicit DesktopHostBackend(DesktopHostSettings settings);
    bool hasStaticMethod(const engine::HostMethod& method) override;
    void callStatic(const engine::HostMethod& method,
                    const std::vector<std::string>& args) override;
    void showMessageBox(const std::string& title, const std::string& text) override;

  private:
    void printCall(const engine::HostMethod& method, const std::vector<std::string>& args);
    void tellWherePictureWent(const std::string& fileName);
    DesktopHostSettings settings_;
};

}  // namespace tumblekin::desktop
