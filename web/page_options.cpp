#include "web/page_options.h"

#include <charconv>

#include "engine/resources/picture_scale.h"
#include "engine/services/language.h"

namespace tumblekin::web {

namespace {

template <class T>
std::optional<T> number(const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

PageOptions parsePageOptions(const std::vector<std::string>& args) {
    PageOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        const bool hasValue = i + 1 < args.size();
        const std::string value = hasValue ? args[i + 1] : "";
        bool understood = hasValue;
        if (option == "--lang") {
            auto code = engine::languageCode(value);
            understood = code.has_value();
            if (code)
                options.language = *code;
        } else if (option == "--seed") {
            auto seed = number<std::uint32_t>(value);
            understood = seed.has_value();
            options.seed = seed ? seed : options.seed;
        } else if (option == "--tracking-id") {
            options.trackingId = value;
        } else if (option == "--bench" || option == "--frames") {
            auto n = number<int>(value);
            understood = n && *n > 0;
            if (understood)
                (option == "--bench" ? options.benchSprites : options.benchFrames) = *n;
        } else if (option == "--scale") {
            auto n = number<int>(value);
            understood = n && engine::isPictureScale(*n);
            if (understood)
                options.scale = *n;
        } else {
            options.ignored.push_back(option);
            continue;
        }
        if (!understood)
            options.ignored.push_back(option + " " + value);
        if (hasValue)
            ++i;
    }
    return options;
}

}  // namespace tumblekin::web
