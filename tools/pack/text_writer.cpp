/*
 * Fits a text into a box by trying ever smaller font sizes, then draws it twice, a dark outlined
 * copy under the plain one. writeCentred drives the search: layout breaks the text into lines for
 * one size, and blitText draws the first layout that also fits in height. Both get their faces
 * from font, which keeps one open face per size, so a style set on a face lasts until it is set
 * back.
 */
#include "text_writer.h"

#include <algorithm>
#include <vector>

namespace tumblekin::placeholder {
namespace {

constexpr int kSmallestReadableSize = 7;

// '_' and '-' stay at the end of their word, while a blank that ends a word is dropped and put
// back by layout. A blank met with no word open starts the next one: "a_ b" gives "a_" and " b",
// so joining them restores the text.
std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (c == ' ' && !word.empty()) {
            words.push_back(word);
            word.clear();
            continue;
        }
        word += c;
        if (c == '_' || c == '-') {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

// The outline grows with the text but never vanishes: size 28 gives 2, size 7 gives 1.
int outlineWidth(int size) {
    return std::max(1, size / 14);
}

}  // namespace

TextWriter::TextWriter(std::filesystem::path fontFile) : fontFile_(std::move(fontFile)) {}

bool TextWriter::usable() {
    return font(kSmallestReadableSize) != nullptr;
}

TTF_Font* TextWriter::font(int size) {
    auto found = fonts_.find(size);
    if (found == fonts_.end()) {
        // A failed open is stored too, as null, so the same size is not tried again. The map owns
        // the face; callers only borrow the pointer.
        found = fonts_.emplace(size, FontPtr(TTF_OpenFont(fontFile_.string().c_str(), size))).first;
        if (found->second) {
            TTF_SetFontWrappedAlign(found->second.get(), TTF_WRAPPED_ALIGN_CENTER);
        }
    }
    return found->second.get();
}

std::string TextWriter::layout(std::string_view text, int size, int maxWidth) {
    TTF_Font* face = font(size);
    if (!face) {
        return {};
    }
    const auto widthOf = [face](const std::string& line) {
        int width = 0;
        int height = 0;
        TTF_SizeUTF8(face, line.c_str(), &width, &height);
        return width;
    };
    std::string lines;
    std::string current;
    for (const std::string& word : splitWords(text)) {
        // A word is never split, so one that is too wide rules out the whole size; the empty
        // result tells writeCentred to try a smaller one.
        if (widthOf(word) > maxWidth) {
            return {};
        }
        const std::string joined = current.empty() || current.back() == '_' || current.back() == '-'
                                       ? current + word
                                       : current + " " + word;
        if (!current.empty() && widthOf(joined) > maxWidth) {
            lines += current + "\n";
            current = word;
        } else {
            current = joined;
        }
    }
    return lines + current;
}

void TextWriter::writeCentred(Canvas& canvas, std::string_view text, Box box, int maxSize,
                              Colour fill, Colour outlineColour) {
    // Each pass takes off a tenth, rounded down: 20, 18, 16, 14, 12, 10, 9, 8, 7. From any larger
    // start the steps land on 7 before they end.
    for (int size = maxSize; size >= kSmallestReadableSize; size = size * 9 / 10) {
        // Room for the outline on both sides, since layout measures the text without it.
        const int margin = outlineWidth(size) * 2;
        const std::string lines = layout(text, size, box.width - margin);
        if (lines.empty()) {
            continue;
        }
        const int lineCount = 1 + static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
        if (lineCount * TTF_FontLineSkip(font(size)) + margin <= box.height) {
            blitText(canvas, lines, size, box, fill, outlineColour);
            return;
        }
        if (size == kSmallestReadableSize) {
            return;
        }
    }
}

void TextWriter::blitText(Canvas& canvas, const std::string& lines, int size, Box box, Colour fill,
                          Colour outlineColour) {
    TTF_Font* face = font(size);
    const int outline = outlineWidth(size);
    const auto render = [&](Colour colour) {
        const SDL_Color sdlColour{colour.r, colour.g, colour.b, colour.a};
        return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(face, lines.c_str(), sdlColour, 0));
    };
    SurfacePtr front = render(fill);
    TTF_SetFontOutline(face, outline);
    SurfacePtr back = render(outlineColour);
    // The face is shared through the cache, so the outline must go back to 0 or later measurements
    // would include it.
    TTF_SetFontOutline(face, 0);
    if (!front || !back) {
        return;
    }
    SDL_Rect frontPlace{box.x + (box.width - front->w) / 2, box.y + (box.height - front->h) / 2,
                        front->w, front->h};
    // The outlined picture reaches further out by the outline's width, so it starts that much
    // earlier to lie evenly behind the front.
    SDL_Rect backPlace{frontPlace.x - outline, frontPlace.y - outline, back->w, back->h};
    SDL_BlitSurface(back.get(), nullptr, canvas.surface(), &backPlace);
    SDL_BlitSurface(front.get(), nullptr, canvas.surface(), &frontPlace);
}

}  // namespace tumblekin::placeholder
