#pragma once
// Log lines, printf-style, with an optional tag. Every line becomes a `log` event in the event
// stream; a warning (something that failed and that a person running the game may need to know:
// a file that cannot be read, a picture that cannot be saved) carries "level":"warning" there.
// Which lines also reach standard error is the engine's choice (EngineConfig::echoLog): a
// window shows only the warnings unless asked to say everything.

namespace engine {

// Which log lines go to standard error as well.
enum class LogEcho { None, Warnings, All };

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logTagged(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
