/*
 * Carries the game's host calls to static Java methods through JNI. A call first checks its values
 * against the method's signature, then finds class and method, converts the values to JNI
 * arguments and invokes the method by its result type. Failed lookups and Java exceptions are
 * cleared on the way, so none is left pending for the next JNI call. Local references are held in
 * a scope guard until the call is over. The public methods fetch the thread's environment anew
 * each time and do nothing without one.
 */
#include "jni/jni_host_backend.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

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
    // Leaves null in the source, so the reference is deleted once, by its last holder. Moving is
    // what lets findStaticMethod hand its class reference to the caller.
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

// The method id is valid only while its class stays loaded, so the class reference travels with it
// and must outlive the call.
struct StaticMethod {
    LocalRef<jclass> owner;
    jmethodID id;
};

// Finds the class and its static method; on failure clears the pending exception (a class or
// method the host lacks raises NoClassDefFoundError or NoSuchMethodError).
std::optional<StaticMethod> findStaticMethod(JNIEnv* env, const engine::HostMethod& method) {
    LocalRef<jclass> owner(env, env->FindClass(method.classPath.c_str()));
    if (owner.get() == nullptr) {
        // With an exception pending, most JNI functions may not be called, so it has to go before
        // anything else is tried.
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
    // Views into the parsed text, not copies: the signature string must outlive this struct.
    std::vector<std::string_view> parameters;
    char result = '\0';
};

// For "([ILjava/lang/String;F)V" the parameters are "[I", "Ljava/lang/String;" and "F", and the
// result is 'V'. Of the result type only the first character is kept, which is enough to choose
// the JNI call.
std::optional<Signature> parseSignature(std::string_view text) {
    if (text.empty() || text.front() != '(')
        return std::nullopt;
    Signature out;
    std::size_t i = 1;
    while (i < text.size() && text[i] != ')') {
        std::size_t start = i;
        // Array brackets belong to the type that follows, so start stays before them.
        while (i < text.size() && text[i] == '[')
            ++i;
        if (i < text.size() && text[i] == 'L')
            i = text.find(';', i);
        // Catches a class name without its ';' as well as text that ends inside a type; it must
        // come before the increment, which would wrap npos to 0.
        if (i == std::string_view::npos || i >= text.size())
            return std::nullopt;
        ++i;
        out.parameters.push_back(text.substr(start, i - start));
    }
    // Refuses a signature without ')' or with no result type after it.
    if (i + 1 >= text.size())
        return std::nullopt;
    out.result = text[i + 1];
    return out;
}

// Whether a value can be passed as a parameter of that JNI type.
bool fits(std::string_view parameter, const engine::HostValue& value) {
    // Types are matched exactly, with no conversion: an int does not fit "F" or "J". Parameters of
    // types not named here fit no value, so such methods are not called.
    if (parameter == "Ljava/lang/String;")
        return std::holds_alternative<std::string>(value);
    if (parameter == "I")
        return std::holds_alternative<std::int32_t>(value);
    if (parameter == "F")
        return std::holds_alternative<float>(value);
    if (parameter == "Z")
        return std::holds_alternative<bool>(value);
    return false;
}

bool takesValues(const Signature& signature, const std::vector<engine::HostValue>& values) {
    // The counts are compared first because the loop indexes both lists by the same i.
    if (signature.parameters.size() != values.size())
        return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!fits(signature.parameters[i], values[i]))
            return false;
    }
    return true;
}

// Invokes the method with the result type's JNI call; objects that come back are let go at once.
// An int result is returned, every other result reads as 0.
jint invoke(JNIEnv* env, const StaticMethod& m, char result, const jvalue* args) {
    jclass c = m.owner.get();
    switch (result) {
        case 'V':
            env->CallStaticVoidMethodA(c, m.id, args);
            break;
        case 'L':
        case '[':
            // Object results, arrays included, are local references. Deleting them here keeps
            // repeated calls from filling the reference table, and is allowed even while an
            // exception is pending.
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
            return env->CallStaticIntMethodA(c, m.id, args);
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
    return 0;
}

// Looks the method up and calls it with the values; nullopt when the host lacks it or the call
// cannot be made. A Java exception thrown by the host method is printed and cleared (the call
// then gives 0).
std::optional<jint> callWithValues(JNIEnv* env, const engine::HostMethod& method,
                                   const std::vector<engine::HostValue>& values) {
    // Must precede the call: JNI reads each jvalue as the signature says and does not check it, so
    // a wrong count or type would be read as garbage.
    std::optional<Signature> signature = parseSignature(method.signature);
    if (!signature || !takesValues(*signature, values)) {
        engine::log("Host call %s.%s skipped: signature %s does not take the %zu values given",
                    method.classPath.c_str(), method.name.c_str(), method.signature.c_str(),
                    values.size());
        return std::nullopt;
    }
    std::optional<StaticMethod> found = findStaticMethod(env, method);
    if (!found)
        return std::nullopt;

    // Owns the Java strings until the function returns; args holds only their bare references,
    // which must stay valid during invoke.
    std::vector<LocalRef<jstring>> strings;
    std::vector<jvalue> args(values.size());
    strings.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    strings.emplace_back(env, env->NewStringUTF(v.c_str()));
                    args[i].l = strings.back().get();
                } else if constexpr (std::is_same_v<T, std::int32_t>) {
                    args[i].i = v;
                } else if constexpr (std::is_same_v<T, float>) {
                    args[i].f = v;
                } else {
                    // What remains is bool.
                    args[i].z = v ? JNI_TRUE : JNI_FALSE;
                }
            },
            values[i]);
    }
    jint result = invoke(env, *found, signature->result, args.data());
    // Checked right after the call, as the result means nothing if the method threw. The 0
    // returned then differs from the nullopt of a call that was never made, but not from a method
    // that returned 0.
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        engine::log("Host method %s.%s threw; the game goes on", method.classPath.c_str(),
                    method.name.c_str());
        return 0;
    }
    return result;
}

// Each text becomes a string value, so callStatic can reach only methods whose parameters are all
// String; "5" for "(I)V" is logged and skipped.
std::vector<engine::HostValue> asValues(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

}  // namespace

// A JNIEnv belongs to one thread, so it is asked for on each use and not stored. GetEnv does not
// attach the thread: on one unknown to the VM this gives null.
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
        callWithValues(e, method, asValues(args));
}

// nullopt means that no call was made; a method that ran but does not return an int gives 0.
std::optional<std::int32_t> JniHostBackend::callStaticWithValues(
    const engine::HostMethod& method, const std::vector<engine::HostValue>& args) {
    JNIEnv* e = env();
    if (e == nullptr)
        return std::nullopt;
    return callWithValues(e, method, args);
}

void JniHostBackend::showMessageBox(const std::string& title, const std::string& text) {
    JNIEnv* e = env();
    if (e == nullptr)
        return;
    // The two strings match the signature's two parameters; a host class without this method shows
    // nothing.
    callWithValues(e,
                   {kHostBridgeClass, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V"},
                   {title, text});
}

}  // namespace tumblekin::jni
