#pragma once
// Calls into the host's Java classes through JNI: find the class, find the static method, call
// it with the game's texts as Java strings, and let go of every local reference. A lookup that
// fails clears the pending Java exception, so the game goes on as if the method were absent.

#include <jni.h>

#include <string>
#include <vector>

#include "engine/services/host_calls.h"

namespace tumblekin::jni {

class JniHostBackend : public engine::HostBackend {
  public:
    explicit JniHostBackend(JavaVM* vm) : vm_(vm) {}

    bool hasStaticMethod(const engine::HostMethod& method) override;
    // The result type in the signature picks the JNI call; an object result is dropped.
    void callStatic(const engine::HostMethod& method,
                    const std::vector<std::string>& args) override;
    // Strings, ints, floats and booleans as the signature's parameters; an int result comes back.
    std::optional<std::int32_t> callStaticWithValues(
        const engine::HostMethod& method, const std::vector<engine::HostValue>& args) override;
    // Shown by the bridge class's static showMessageBox(String title, String text), when the
    // host has one.
    void showMessageBox(const std::string& title, const std::string& text) override;

  private:
    // The calling thread's JNI environment; null when the thread is not attached to the VM.
    JNIEnv* env() const;
    JavaVM* vm_;
};

}  // namespace tumblekin::jni
