/*
 * Answers the game's calls to its host from the settings it was given. Lookups go through
 * hasStaticMethod; calls go through callStatic, which prints a line and then acts on just two
 * methods, sharing and quitting. Each stream or callback left empty switches its own part off, so
 * one class serves both window and headless runs.
 */
#include "desktop/desktop_host.h"

#include "hostkit/host_methods.h"

namespace tumblekin::desktop {

DesktopHostBackend::DesktopHostBackend(DesktopHostSettings settings)
    : settings_(std::move(settings)) {
    std::error_code ec;
    // Made absolute once, so printed paths are complete and a later change of working folder does
    // not move them. If that fails, the path stays as given.
    auto absolute = std::filesystem::absolute(settings_.writableDir, ec);
    if (!ec)
        settings_.writableDir = absolute.lexically_normal();
}

bool DesktopHostBackend::hasStaticMethod(const engine::HostMethod& method) {
    // Goes by name alone, so a method listed as missing is refused whatever its signature.
    if (settings_.missing.count(method.name))
        return false;
    return hostkit::isKnownHostMethod(method);
}

void DesktopHostBackend::callStatic(const engine::HostMethod& method,
                                    const std::vector<std::string>& args) {
    if (settings_.out != nullptr)
        printCall(method, args);
    if (method.name == "SaveImageAndroidJNI" && settings_.notices != nullptr && !args.empty())
        tellWherePictureWent(args[0]);
    // Comes after printing, so the line for this call is out before the program is told to quit.
    if (method.name == "getInstance" && settings_.quit)
        settings_.quit();
}

void DesktopHostBackend::printCall(const engine::HostMethod& method,
                                   const std::vector<std::string>& args) {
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
    // endl flushes, so whoever reads the output sees each call as it happens.
    out << std::endl;
}

// A desktop has no share sheet: the player is told where the picture is, to share it by hand.
void DesktopHostBackend::tellWherePictureWent(const std::string& fileName) {
    const std::filesystem::path picture = settings_.writableDir / fileName;
    std::error_code ec;
    // A failed lookup counts as no file, so the player gets the failure line rather than an
    // exception.
    if (!fileName.empty() && std::filesystem::is_regular_file(picture, ec)) {
        *settings_.notices << "Picture saved to " << picture.string() << std::endl;
    } else {
        *settings_.notices << "The picture could not be saved to " << picture.string() << std::endl;
    }
}

void DesktopHostBackend::showMessageBox(const std::string& title, const std::string& text) {
    // Calling an empty std::function would throw, so without a handler the message is dropped
    // here.
    if (settings_.messageBox)
        settings_.messageBox(title, text);
}

}  // namespace tumblekin::desktop
