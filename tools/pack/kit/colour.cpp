/*
 * Parses hex text into channels from 0 to 1, blends colours channel by channel and passes them to
 * cairo.
 */
#include "colour.h"

#include <optional>

namespace tumblekin::pack {
namespace {

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

}  // namespace

Colour hex(std::string_view text, double alpha) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    // Starting from magenta lets a text of the wrong length fall through to the final return with
    // that value.
    double channels[3] = {1, 0, 1};
    if (text.size() == 6) {
        for (int i = 0; i < 3; ++i) {
            const auto high = hexDigit(text[2 * i]);
            const auto low = hexDigit(text[2 * i + 1]);
            if (!high || !low) {
                // Magenta is spelled out again because earlier passes may already have overwritten
                // channels.
                return {1, 0, 1, alpha};
            }
            // For example, "80" gives (8 * 16 + 0) / 255, about 0.502.
            channels[i] = (*high * 16 + *low) / 255.0;
        }
    }
    return {channels[0], channels[1], channels[2], alpha};
}

// Alpha is blended too, and t is not clamped.
Colour mix(Colour from, Colour to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

Colour withAlpha(Colour colour, double alpha) {
    colour.a = alpha;
    return colour;
}

void setSource(cairo_t* cr, Colour colour) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

}  // namespace tumblekin::pack
