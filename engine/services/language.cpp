#include "engine/services/language.h"

namespace engine {

std::optional<std::string> languageCode(std::string_view text) {
    if (text.size() < 2)
        return std::nullopt;
    std::string code;
    for (char c : text.substr(0, 2)) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z')
            return std::nullopt;
        code += c;
    }
    // A region or an encoding may follow; more letters mean a longer code we do not know.
    if (text.size() > 2 && text[2] != '-' && text[2] != '_' && text[2] != '.')
        return std::nullopt;
    return code;
}

}  // namespace engine
