/*
 * Converts floating-point numbers to and from text, with one of two implementations chosen at
 * compile time. Where the library has floating-point to_chars, the work goes to from_chars and
 * to_chars. Otherwise strtof and strtod do the reading, behind checks that narrow them to what
 * from_chars accepts, and formatFloat searches for the shortest text itself.
 */
#include "engine/decimal_text.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

#if defined(__cpp_lib_to_chars) && !defined(TUMBLEKIN_DECIMAL_TEXT_WITH_C_LIBRARY)

template <class T>
std::optional<T> parse(std::string_view text) {
    return detail::fromChars<T>(text);
}

#else

// What from_chars refuses and strtod takes: leading space, '+', hex.
bool acceptable(std::string_view text) {
    if (text.empty() || text.front() == '+' || text.front() == ' ' || text.front() == '\t' ||
        text.front() == '\n' || text.front() == '\r' || text.front() == '\f' ||
        text.front() == '\v') {
        return false;
    }
    // The sign is taken off first so that "-0x10" is refused as well as "0x10".
    std::string_view unsigned_ = text.front() == '-' ? text.substr(1) : text;
    return !(unsigned_.size() >= 2 && unsigned_[0] == '0' &&
             (unsigned_[1] == 'x' || unsigned_[1] == 'X'));
}

template <class T>
std::optional<T> parse(std::string_view text) {
    if (!acceptable(text))
        return std::nullopt;
    // The C functions need a terminating zero, which a string_view does not promise.
    std::string copy(text);
    char* end = nullptr;
    // They set errno on a range error but do not reset it on success, so an old value would look
    // like a failure.
    errno = 0;
    // A float is read by strtof directly, as going through double could round twice.
    T value = sizeof(T) == sizeof(float) ? std::strtof(copy.c_str(), &end)
                                         : static_cast<T>(std::strtod(copy.c_str(), &end));
    // "1.5x" stops at the x and is refused; "1e999" is read to its end but is out of range.
    if (end != copy.c_str() + copy.size() || errno == ERANGE)
        return std::nullopt;
    return value;
}

#endif

}  // namespace

std::optional<double> parseDouble(std::string_view text) {
    return parse<double>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text);
}

std::string formatFloat(float value) {
#if defined(__cpp_lib_to_chars) && !defined(TUMBLEKIN_DECIMAL_TEXT_WITH_C_LIBRARY)
    char digits[64];
    // to_chars writes no terminating zero, so the end pointer sets the length.
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
#else
    // The fewest significant digits that read back as the same float (9 always do).
    char digits[64];
    for (int precision = 1; precision < 9; ++precision) {
        // 0.5 is done at one digit, while 0.25 first gives "0.2" or "0.3", fails to read back, and
        // succeeds at two.
        std::snprintf(digits, sizeof digits, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(digits, nullptr) == value)
            return digits;
    }
    std::snprintf(digits, sizeof digits, "%.9g", static_cast<double>(value));
    return digits;
#endif
}

}  // namespace engine
