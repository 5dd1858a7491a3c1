/*
 * Formats printf-style lines and sends each to the current engine's event stream, and to the
 * platform's log output if the engine's echo setting allows. The three public functions differ
 * only in the tag and warning flag they pass to emit.
 */
#include "engine/services/log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/engine.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace engine {

namespace {

std::string formatLine(const char* format, va_list args) {
    va_list sizing;
    // The measuring call uses up its argument list, so it works on a copy and leaves `args` for
    // the real write.
    va_copy(sizing, args);
    int length = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    if (length < 0)
        return format;  // a broken format still says something
    std::string line(static_cast<std::size_t>(length), '\0');
    // The length excludes the terminator, so one more byte is allowed; it lands on the null the
    // string already keeps after its last character.
    std::vsnprintf(line.data(), line.size() + 1, format, args);
    return line;
}

void echo(const char* tag, const std::string& text) {
#ifdef __ANDROID__
    // A phone's standard error goes nowhere: the lines go to its log.
    __android_log_print(ANDROID_LOG_DEBUG, tag != nullptr ? tag : "tumblekin", "%s", text.c_str());
    return;
#endif
    if (tag != nullptr) {
        // The text goes in as an argument, not as the format, so a percent sign in it is printed
        // as it stands.
        std::fprintf(stderr, "%s: %s\n", tag, text.c_str());
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

bool echoes(LogEcho echo, bool warning) {
    return echo == LogEcho::All || (echo == LogEcho::Warnings && warning);
}

void emit(const char* tag, const std::string& text, bool warning) {
    // Without a current engine there is no event stream and no echo setting, so the line is
    // printed whatever its level.
    if (!hasCurrent()) {
        echo(tag, text);
        return;
    }
    std::vector<std::pair<std::string, EventValue>> fields;
    if (tag != nullptr)
        fields.emplace_back("tag", std::string(tag));
    fields.emplace_back("text", text);
    if (warning)
        fields.emplace_back("level", std::string("warning"));
    current().events().record("log", std::move(fields));
    if (echoes(current().echoesLog(), warning))
        echo(tag, text);
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatLine(format, args);
    va_end(args);
    emit(nullptr, text, false);
}

// A null tag is accepted and gives an untagged line.
void logTagged(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatLine(format, args);
    va_end(args);
    emit(tag, text, false);
}

void warn(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatLine(format, args);
    va_end(args);
    emit(nullptr, text, true);
}

}  // namespace engine
