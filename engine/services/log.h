#pragma once
// Debug log lines, printf-style, with an optional tag. Each line goes to standard error and to
// the event stream as a `log` event.

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logTagged(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace engine
