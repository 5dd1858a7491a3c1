#pragma once
// Decimal numbers in text, read and written alike on every platform and in every locale (a
// point, never a comma): the whole text is the number, with no spaces, no '+' and no hex.
// The standard library's from_chars / to_chars do it where they handle floating point; where
// they do not (the browser build's library, or when TUMBLEKIN_DECIMAL_TEXT_WITH_C_LIBRARY is
// defined), the C library does it in the "C" locale. Whole numbers of every integer type are
// read by the standard library everywhere.

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

namespace detail {
// The whole text as read by from_chars, or nothing.
template <class T>
std::optional<T> fromChars(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
}  // namespace detail

// Digits with an optional '-' (none for an unsigned type), in the type's range.
template <std::integral T>
std::optional<T> parseWhole(std::string_view text) {
    return detail::fromChars<T>(text);
}
inline std::optional<int> parseInt(std::string_view text) {
    return parseWhole<int>(text);
}
std::optional<double> parseDouble(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
// The shortest text that reads back as the same float ("0.9", "1", "1e-05").
std::string formatFloat(float value);

}  // namespace engine
