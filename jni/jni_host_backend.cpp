#include "jni/jni_host_backend.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "Classes/shell/demo_class.h"
#include "engine/services/log.h"

namespace tumblekin::jni {

namespace {

// A JNI local reference that is deleted when it goes out of scope.
template <class T>
class LocalRef {
  public:
    LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    ~LocalRef() {
        if (ref_ != nullptr)
            env_->DeleteLocalRef(ref_);
    }
    LocalRef(LocalRef&& other) noexcept
        : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    LocalRef& operator=(LocalRef&&) = delete;
    T get() const { return ref_; }

  private:
    JNIEnv* env_;
    T ref_;
};

struct StaticMethod {
    LocalRef<jclass> owner;
    jmethodID id;
};

// Finds the class and its static method; on failure clears the pending exception (a class or
// method the host lacks raises NoClassDefFoundError or NoSuchMethodError).
std::optional<StaticMethod> findStaticMethod(JNIEnv* env, const engine::HostMethod& method) {
    LocalRef<jclass> owner(env, env->FindClass(method.classPath.c_str()));
    if (owner.get() == nullptr) {
        env->ExceptionClear();
        return std::nullopt;
    }
    jmethodID id =
        env->GetStaticMethodID(owner.get(), method.name.c_str(), method.signature.c_str());
    if (id == nullptr) {
        env->ExceptionClear();
        return std::nullopt;
    }
    return StaticMethod{std::move(owner), id};
}

// The parameters and the result type of a JNI method signature such as "(Ljava/lang/String;)V".
struct Signature {
    std::vector<std::string_view> parameters;
    char result = '\0';
};

std::optional<Signature> parseSignature(std::string_view text) {
    if (text.empty() || text.front() != '(')
        return std::nullopt;
    Signature out;
    std::size_t i = 1;
    while (i < text.size() && text[i] != ')') {
        std::size_t start = i;
        while (i < text.size() && text[i] == '[')
            ++i;
        if (i < text.size() && text[i] == 'L')
            i = text.find(';', i);
        if (i == std::string_view::npos || i >= text.size())
            return std::nullopt;
        ++i;
        out.parameters.push_back(text.substr(start, i - start));
    }
    if (i + 1 >= text.size())
        return std::nullopt;
    out.result = text[i + 1];
    return out;
}

bool takesTexts(const Signature& signature, std::size_t count) {
    if (signature.parameters.size() != count)
        return false;
    for (std::string_view p : signature.parameters) {
        if (p != "Ljava/lang/String;")
            return false;
    }
    return true;
}

// Invokes the method with the result type's JNI call; objects that come back are let go at once.
void invoke(JNIEnv* env, const StaticMethod& m, char result, const jvalue* args) {
    jclass c = m.owner.get();
    switch (result) {
        case 'V':
            env->CallStaticVoidMethodA(c, m.id, args);
            break;
        case 'L':
        case '[':
            env->DeleteLocalRef(env->CallStaticObjectMethodA(c, m.id, args));
            break;
        case 'Z':
            env->CallStaticBooleanMethodA(c, m.id, args);
            break;
        case 'B':
            env->CallStaticByteMethodA(c, m.id, args);
            break;
        case 'C':
            env->CallStaticCharMethodA(c, m.id, args);
            break;
        case 'S':
            env->CallStaticShortMethodA(c, m.id, args);
            break;
        case 'I':
            env->CallStaticIntMethodA(c, m.id, args);
            break;
        case 'J':
            env->CallStaticLongMethodA(c, m.id, args);
            break;
        case 'F':
            env->CallStaticFloatMethodA(c, m.id, args);
            break;
        case 'D':
            env->CallStaticDoubleMethodA(c, m.id, args);
            break;
        default:
            break;
    }
}

// Looks the method up and calls it with the texts; false when the host lacks it or the call
// cannot be made. A Java exception thrown by the host method is printed and cleared.
bool callWithTexts(JNIEnv* env, const engine::HostMethod& method,
                   const std::vector<std::string>& texts) {
    std::optional<Signature> signature = parseSignature(method.signature);
    if (!signature || !takesTexts(*signature, texts.size())) {
        engine::log("Host call %s.%s skipped: signature %s does not take %zu texts",
                    method.classPath.c_str(), method.name.c_str(), method.signature.c_str(),
                    texts.size());
        return false;
    }
    std::optional<StaticMethod> found = findStaticMethod(env, method);
    if (!found)
        return false;

    std::vector<LocalRef<jstring>> strings;
    std::vector<jvalue> args(texts.size());
    strings.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        strings.emplace_back(env, env->NewStringUTF(texts[i].c_str()));
        args[i].l = strings.back().get();
    }
    invoke(env, *found, signature->result, args.data());
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        engine::log("Host method %s.%s threw; the game goes on", method.classPath.c_str(),
                    method.name.c_str());
    }
    return true;
}

}  // namespace

JNIEnv* JniHostBackend::env() const {
    void* env = nullptr;
    if (vm_ == nullptr || vm_->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK)
        return nullptr;
    return static_cast<JNIEnv*>(env);
}

bool JniHostBackend::hasStaticMethod(const engine::HostMethod& method) {
    JNIEnv* e = env();
    return e != nullptr && findStaticMethod(e, method).has_value();
}

void JniHostBackend::callStatic(const engine::HostMethod& method,
                                const std::vector<std::string>& args) {
    if (JNIEnv* e = env())
        callWithTexts(e, method, args);
}

void JniHostBackend::showMessageBox(const std::string& title, const std::string& text) {
    JNIEnv* e = env();
    if (e == nullptr)
        return;
    callWithTexts(e,
                  {kHostBridgeClass, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V"},
                  {title, text});
}

}  // namespace tumblekin::jni
