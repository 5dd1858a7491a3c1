#pragma once
// Decimal numbers in text, read and written alike on every platform and in every locale (a
// point, never a comma): the whole text is the number, with no spaces, no '+' and no hex.
// The standard library's from_chars / to_chars do it where they handle floating point; where
// they do not (the browser build's library, or when TUMBLEKIN_DECIMAL_TEXT_WITH_C_LIBRARY is
// defined), the C library does it in the "C" locale.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<int> parseInt(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
// The shortest text that reads back as the same float ("0.9", "1", "1e-05").
std::string formatFloat(float value);

}  // namespace engine
