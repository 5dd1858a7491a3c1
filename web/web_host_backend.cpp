/*
 * Prints each host call the game makes to the console, then picks by method name whether a page
 * function follows. The writable folder is the only state kept between calls.
 */
#include "web/web_host_backend.h"

#include <cstdio>

#include "hostkit/host_methods.h"
#include "web/page_calls.h"

namespace tumblekin::web {

bool WebHostBackend::hasStaticMethod(const engine::HostMethod& method) {
    return hostkit::isKnownHostMethod(method);
}

void WebHostBackend::callStatic(const engine::HostMethod& method,
                                const std::vector<std::string>& args) {
    // Only the first argument counts; an empty list and an empty string both print no trailing
    // space.
    const std::string arg = args.empty() ? "" : args[0];
    std::printf("host: %s%s%s\n", method.name.c_str(), arg.empty() ? "" : " ", arg.c_str());
    if (method.name == "SaveImageAndroidJNI" && !arg.empty()) {
        // Only the file's own name: the picture lies in the writable folder.
        std::filesystem::path name = std::filesystem::path(arg).filename();
        // With writable folder "/save", "/tmp/shot.png" becomes "/save/shot.png". The joined path
        // is a temporary that lives only until this call returns.
        tumblekin_page_offer_download((writableDir_ / name).c_str(), name.c_str());
    } else if (method.name == "getInstance") {
        tumblekin_page_back_at_root();
    }
}

void WebHostBackend::showMessageBox(const std::string& title, const std::string& text) {
    tumblekin_page_show_message(title.c_str(), text.c_str());
}

}  // namespace tumblekin::web
