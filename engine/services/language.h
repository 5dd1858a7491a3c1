#pragma once
// The device language as the game uses it: two lower-case letters. Hosts hand it over in many
// shapes ("ja", "JA", "ja_JP", "de-AT", "ru_RU.UTF-8"); only the leading language part counts.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The two-letter code at the start of `text` ("de-AT" -> "de"), or nullopt when the text does
// not start with one ("", "e", "eng", "C.UTF-8", "12").
std::optional<std::string> languageCode(std::string_view text);

}  // namespace engine
