#pragma once
// Calls into the host application: look up a static method by class path, name and JNI
// signature; when found, invoke it with string arguments (the result is dropped); when not,
// skip the call. Every call is recorded as an event with whether the lookup succeeded.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct HostMethod {
    std::string classPath;
    std::string name;
    std::string signature;
};

// An argument of a host method: a Java String, int, float or boolean.
using HostValue = std::variant<std::string, std::int32_t, float, bool>;

class HostBackend {
  public:
    virtual ~HostBackend() = default;
    virtual bool hasStaticMethod(const HostMethod& method) = 0;
    virtual void callStatic(const HostMethod& method, const std::vector<std::string>& args) = 0;
    // Calls with arguments of any host type and gives back an int result (0 for a method of
    // another result type); nullopt when the call cannot be made. Hosts without such methods
    // make none.
    virtual std::optional<std::int32_t> callStaticWithValues(const HostMethod& method,
                                                             const std::vector<HostValue>& args) {
        (void)method, (void)args;
        return std::nullopt;
    }
    // A modal message box (the window shows one; headless runs only record it).
    virtual void showMessageBox(const std::string& title, const std::string& text) {
        (void)title, (void)text;
    }
};

// Knows every method except those named missing (tests, headless runs).
class RecordingHostBackend : public HostBackend {
  public:
    explicit RecordingHostBackend(std::set<std::string> missingMethods = {})
        : missing_(std::move(missingMethods)) {}
    bool hasStaticMethod(const HostMethod& m) override { return missing_.count(m.name) == 0; }
    void callStatic(const HostMethod&, const std::vector<std::string>&) override {}
    void setMissing(std::set<std::string> names) { missing_ = std::move(names); }

  private:
    std::set<std::string> missing_;
};

class HostCalls {
  public:
    explicit HostCalls(std::unique_ptr<HostBackend> backend);
    // Looks the method up and calls it; returns whether it was found.
    bool callStatic(const HostMethod& method, const std::vector<std::string>& args = {});
    void showMessageBox(const std::string& title, const std::string& text);
    void setBackend(std::unique_ptr<HostBackend> backend) { backend_ = std::move(backend); }
    HostBackend& backend() { return *backend_; }

  private:
    std::unique_ptr<HostBackend> backend_;
};

}  // namespace engine
