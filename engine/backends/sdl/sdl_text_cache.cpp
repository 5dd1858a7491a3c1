/*
 * Turns lines of font runs into white textures and remembers them by content and point size. On a
 * miss, text() has layOut place every run, render() paint the runs onto one transparent surface,
 * and SDL upload that surface as a texture. measure() stops after the layout, so it reports the
 * size the texture would have. Both go through font(), which opens each file and size once and
 * remembers failures too.
 */
#include "engine/backends/sdl/sdl_text_cache.h"

#include <algorithm>
#include <cmath>
#include "engine/services/log.h"

namespace engine::sdl {

namespace {

// Past this many distinct texts (a label counting every frame) the cache starts again.
constexpr std::size_t kMaxTexts = 512;

int pointSize(float size) {
    // Sizes are rounded to whole points and never fall below 1: 12.4 becomes 12 and 0.3 becomes 1.
    // Both cache keys use the result, so 12.4 and 12 share one font and one texture.
    return std::max(1, static_cast<int>(std::lround(size)));
}

}  // namespace

// Where each run goes: lines one line skip apart, each centred, its runs on one baseline.
struct SdlTextCache::Layout {
    // The text pointer refers into the caller's lines, so a layout must not outlive the lines it
    // was made from.
    struct PlacedRun {
        TTF_Font* font;
        const std::string* text;
        int x, top;
    };
    std::vector<PlacedRun> runs;
    int width = 0, height = 0;
};

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    ttfReady_ = TTF_Init() == 0;  // counted by SDL2_ttf, so every cache may call it
    if (!ttfReady_)
        engine::warn("fonts are not available: %s", TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
    clearTexts();
    // Fonts have to be closed before TTF_Quit, which may shut the library down.
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
    if (ttfReady_)
        TTF_Quit();
}

void SdlTextCache::clearTexts() {
    for (auto& [key, text] : texts_)
        SDL_DestroyTexture(text.texture);
    texts_.clear();
}

TTF_Font* SdlTextCache::font(const std::filesystem::path& file, float size) {
    if (!ttfReady_ || file.empty())
        return nullptr;
    auto key = std::make_pair(file.string(), pointSize(size));
    auto found = fonts_.find(key);
    if (found != fonts_.end())
        return found->second;
    TTF_Font* opened = TTF_OpenFont(key.first.c_str(), key.second);
    if (opened == nullptr)
        engine::warn("cannot open font %s: %s", key.first.c_str(), TTF_GetError());
    fonts_[key] = opened;  // a font that failed is not tried again
    return opened;
}

// Works in two passes: the first collects the shared metrics, the second measures the runs and
// stacks them from the left. Only when the widest line is known can the lines be centred. A single
// font that cannot be opened gives up the whole text, and so does a text without any runs.
std::optional<SdlTextCache::Layout> SdlTextCache::layOut(const std::vector<TextLine>& lines,
                                                         float size) {
    // Every line takes the tallest metrics of all the fonts in the text (below the baseline: a
    // font's height less its ascent), so a text of one font measures what that font alone would.
    int ascent = 0, descent = 0, skip = 0;
    bool anyFont = false;
    for (const TextLine& line : lines) {
        for (const TextRun& run : line) {
            TTF_Font* f = font(run.font, size);
            if (f == nullptr)
                return std::nullopt;
            anyFont = true;
            ascent = std::max(ascent, TTF_FontAscent(f));
            descent = std::max(descent, TTF_FontHeight(f) - TTF_FontAscent(f));
            skip = std::max(skip, TTF_FontLineSkip(f));
        }
    }
    if (!anyFont)
        return std::nullopt;

    Layout layout;
    std::vector<std::pair<std::size_t, int>> lineRuns;  // first run, width of each line
    for (const TextLine& line : lines) {
        // Lines without runs get an entry too, so they still take up one line skip of height.
        lineRuns.emplace_back(layout.runs.size(), 0);
        for (const TextRun& run : line) {
            TTF_Font* f = font(run.font, size);
            int w = 0, h = 0;
            if (!run.text.empty() && TTF_SizeUTF8(f, run.text.c_str(), &w, &h) != 0)
                w = 0;
            // For now x is the offset within the line and top is a placeholder; the loop below
            // settles both.
            layout.runs.push_back({f, &run.text, lineRuns.back().second, 0});
            lineRuns.back().second += w;
        }
        layout.width = std::max(layout.width, lineRuns.back().second);
    }
    for (std::size_t l = 0; l < lineRuns.size(); ++l) {
        // A line's runs end where the next line's begin, and the last line's at the end of the
        // list.
        const std::size_t end =
            l + 1 < lineRuns.size() ? lineRuns[l + 1].first : layout.runs.size();
        const int left = (layout.width - lineRuns[l].second) / 2;
        const int baseline = static_cast<int>(l) * skip + ascent;
        for (std::size_t r = lineRuns[l].first; r < end; ++r) {
            layout.runs[r].x += left;
            // A font with a smaller ascent starts lower, which keeps the baselines level. With
            // skip 20 and ascent 15, the second line's baseline is at 35, and a font of ascent 12
            // has its top at 23.
            layout.runs[r].top = baseline - TTF_FontAscent(layout.runs[r].font);
        }
    }
    // The subtraction cannot wrap, since a text with no lines has already returned. Two lines with
    // ascent 15, descent 5 and skip 22 take 15 + 5 + 22 = 42 pixels.
    layout.height = ascent + descent + static_cast<int>(lines.size() - 1) * skip;
    return layout;
}

// The caller owns the surface and must free it. A run that fails to render leaves a gap, while the
// others keep their places.
SDL_Surface* SdlTextCache::render(const Layout& layout) {
    if (layout.width <= 0 || layout.height <= 0)
        return nullptr;
    // A new surface is zeroed, so whatever no run covers stays transparent.
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
    if (canvas == nullptr)
        return nullptr;
    for (const Layout::PlacedRun& run : layout.runs) {
        if (run.text->empty())
            continue;
        SDL_Surface* part =
            TTF_RenderUTF8_Blended(run.font, run.text->c_str(), {255, 255, 255, 255});
        if (part == nullptr)
            continue;
        // Runs do not overlap: copy their pixels, coverage included, instead of blending.
        SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
        SDL_Rect at{run.x, run.top, part->w, part->h};
        SDL_BlitSurface(part, nullptr, canvas, &at);
        SDL_FreeSurface(part);
    }
    return canvas;
}

// The returned pointer refers into texts_ and holds until clearTexts, which a later call for a new
// text may trigger; use it before asking for another.
const SdlTextCache::Text* SdlTextCache::text(const std::vector<TextLine>& lines, float size) {
    auto key = std::make_pair(layoutKey(lines), pointSize(size));
    auto found = texts_.find(key);
    // An entry with a null texture records a text that was empty or failed, so it is not rendered
    // again each frame.
    if (found != texts_.end())
        return found->second.texture ? &found->second : nullptr;
    std::optional<Layout> layout = layOut(lines, size);
    if (!layout)
        return nullptr;
    // Clearing comes before the insertion, so the entry about to be returned survives.
    if (texts_.size() >= kMaxTexts)
        clearTexts();

    Text made;
    if (SDL_Surface* surface = render(*layout)) {
        made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        made.width = surface->w;
        made.height = surface->h;
        SDL_FreeSurface(surface);
        if (made.texture)
            SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    }
    // Map entries do not move when others are added, so the address of the slot can be handed out.
    auto& slot = texts_[key] = made;
    return slot.texture ? &slot : nullptr;
}

std::optional<Size> SdlTextCache::measure(const std::vector<TextLine>& lines, float size) {
    std::optional<Layout> layout = layOut(lines, size);
    if (!layout)
        return std::nullopt;
    return Size{static_cast<float>(layout->width), static_cast<float>(layout->height)};
}

}  // namespace engine::sdl
