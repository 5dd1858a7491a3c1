#pragma once
// The host's methods in a browser, as small page functions: every static method the game calls
// into its host is there and writes one line to the console ("host: showMore"); advertising and
// promotion are only those lines. The share sheet ("SaveImageAndroidJNI") offers the saved
// picture as a download under its own name and then reports back, as a phone's share sheet
// does; the back key at the root of the game ("getInstance") lets the browser go back when the
// browser's back gesture brought it; message boxes are the page's own dialog.

#include <filesystem>

#include "engine/services/host_calls.h"

namespace tumblekin::web {

class WebHostBackend : public engine::HostBackend {
  public:
    // `writableDir`: where the game saves the picture it shares.
    explicit WebHostBackend(std::filesystem::path writableDir)
        : writableDir_(std::move(writableDir)) {}
    bool hasStaticMethod(const engine::HostMethod& method) override;
    void callStatic(const engine::HostMethod& method,
                    const std::vector<std::string>& args) override;
    void showMessageBox(const std::string& title, const std::string& text) override;

  private:
    std::filesystem::path writableDir_;
};

}  // namespace tumblekin::web
