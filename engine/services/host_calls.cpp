#include "engine/services/host_calls.h"

#include "engine/events.h"

namespace engine {

HostCalls::HostCalls(std::unique_ptr<HostBackend> backend) : backend_(std::move(backend)) {
    if (!backend_)
        backend_ = std::make_unique<RecordingHostBackend>();
}

bool HostCalls::callStatic(const HostMethod& method, const std::vector<std::string>& args) {
    bool found = backend_->hasStaticMethod(method);
    std::vector<std::pair<std::string, EventValue>> fields = {
        {"class", method.classPath}, {"method", method.name}, {"signature", method.signature}};
    // The game's host methods take at most one argument; any further ones are numbered.
    for (std::size_t i = 0; i < args.size(); ++i) {
        fields.emplace_back(i == 0 ? "arg" : "arg" + std::to_string(i + 1), args[i]);
    }
    fields.emplace_back("found", found);
    recordEvent("host", std::move(fields));
    // A missing method is skipped: calls into the host are fire-and-forget.
    if (found)
        backend_->callStatic(method, args);
    return found;
}

void HostCalls::showMessageBox(const std::string& title, const std::string& text) {
    recordEvent("message-box", {{"title", title}, {"text", text}});
    backend_->showMessageBox(title, text);
}

}  // namespace engine
