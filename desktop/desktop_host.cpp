#include "desktop/desktop_host.h"

#include "hostkit/host_methods.h"

namespace tumblekin::desktop {

DesktopHostBackend::DesktopHostBackend(DesktopHostSettings settings)
    : settings_(std::move(settings)) {
    std::error_code ec;
    auto absolute = std::filesystem::absolute(settings_.writableDir, ec);
    if (!ec)
        settings_.writableDir = absolute.lexically_normal();
}

bool DesktopHostBackend::hasStaticMethod(const engine::HostMethod& method) {
    if (settings_.missing.count(method.name))
        return false;
    return hostkit::isKnownHostMethod(method);
}

void DesktopHostBackend::callStatic(const engine::HostMethod& method,
                                    const std::vector<std::string>& args) {
    if (settings_.out != nullptr) {
        std::ostream& out = *settings_.out;
        out << "host: " << method.name;
        if (!args.empty() && !args[0].empty()) {
            // The share sheet gets the saved picture, which lies in the writable folder.
            if (method.name == "SaveImageAndroidJNI") {
                out << ' ' << (settings_.writableDir / args[0]).string();
            } else {
                out << ' ' << args[0];
            }
        }
        out << std::endl;
    }
    if (method.name == "getInstance" && settings_.quit)
        settings_.quit();
}

void DesktopHostBackend::showMessageBox(const std::string& title, const std::string& text) {
    if (settings_.messageBox)
        settings_.messageBox(title, text);
}

}  // namespace tumblekin::desktop
