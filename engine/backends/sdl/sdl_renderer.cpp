/*
 * Draws a list of commands with SDL, on the screen or surface, or into a texture that is read back
 * as an image. renderFrame() and renderToImage() choose and clear the target, then give drawList()
 * a view transform; it sets the limits for that target and passes each command to the draw method
 * for its type. Sprites and text go through drawImage(), which copies directly or builds a quad,
 * while progress shapes and particles go to addFans(). Geometry gathers in batch_ until the
 * texture or blend changes, a direct copy is due or the list ends, so shapes keep the order of the
 * list.
 */
#include "engine/backends/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/backends/sdl/sdl_blend.h"
#include "engine/backends/sdl/sdl_geometry.h"
#include "engine/render/textured_mesh.h"
#include "engine/resources/png_codec.h"
#include "engine/services/log.h"

namespace engine::sdl {

namespace {

SDL_Color toSdl(Color4B c) {
    return {c.r, c.g, c.b, c.a};
}

// The tint travels in each vertex, so sprites of different colours can share one batch.
SDL_Vertex vertex(const TexturedVertex& v) {
    return SDL_Vertex{{v.position.x, v.position.y}, toSdl(v.color), {v.uv.x, v.uv.y}};
}

// SDL's software renderer reads outside a texture once a triangle's area (square target pixels)
// times the texture's side reaches 2^28; triangles stay a quarter of that.
constexpr double kSoftwareTriangleTexels = 1 << 26;

// A renderer whose info cannot be read counts as not software, and its triangles are then not
// split.
bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void fail(std::string* error, const char* what) {
    if (error)
        *error = std::string(what) + ": " + SDL_GetError();
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window, bool vsync,
                                                    std::string* error) {
    // renderToImage() draws into a target texture, hence SDL_RENDERER_TARGETTEXTURE.
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (vsync)
        flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    // The software fallback is asked for without vsync or target textures, whatever the caller
    // wanted.
    if (r == nullptr)
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (r == nullptr) {
        fail(error, "cannot make a renderer for the window");
        return nullptr;
    }
    // The flags are read back because either attempt may have made the renderer. The zeroed info
    // means a failed query counts as not accelerated.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    bool accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr, accelerated));
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height, std::string* error) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        fail(error, "cannot make the offscreen surface");
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (r == nullptr) {
        // No SdlRenderer exists yet to own the surface, so it is freed here; after success the
        // destructor frees it.
        SDL_FreeSurface(surface);
        fail(error, "cannot make the software renderer");
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, surface, false));
}

// `smooth` is passed to the texture store and also decides the starting value of batchQuads_: an
// accelerated window batches quads, a software one copies them.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, bool smooth)
    : renderer_(renderer),
      surface_(surface),
      textures_(std::make_unique<SdlTextureStore>(renderer, smooth)),
      texts_(std::make_unique<SdlTextCache>(renderer)),
      batchQuads_(smooth),
      software_(isSoftware(renderer)) {}

SdlRenderer::~SdlRenderer() {
    // Text textures and the store go before the renderer that owns their SDL textures.
    texts_.reset();
    textures_.reset();
    // The offscreen renderer draws into surface_, so it must be gone before the surface is freed.
    SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

std::string SdlRenderer::backendName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || info.name == nullptr)
        return "unknown";
    return info.name;
}

void SdlRenderer::renderFrame(const DrawList& list, Size canvas) {
    SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Black fills the whole output, which leaves the bars beside the canvas box black.
    SDL_RenderClear(renderer_);
    // Drawing inside the viewport is placed relative to it, so the box is the whole target.
    const Rect area = canvasArea(w, h);
    const SDL_Rect box{static_cast<int>(area.origin.x), static_cast<int>(area.origin.y),
                       static_cast<int>(area.size.width), static_cast<int>(area.size.height)};
    SDL_RenderSetViewport(renderer_, &box);
    // The transform takes only the size of the area, since the viewport already adds its origin.
    drawList(list, viewTransform(canvas, area.size.width, area.size.height), box.w, box.h);
    SDL_RenderPresent(renderer_);
    SDL_RenderSetViewport(renderer_, nullptr);  // whoever draws next starts from the whole target
}

std::optional<Image> SdlRenderer::renderToImage(const DrawList& list, Size canvas, int width,
                                                int height) {
    if (width <= 0 || height <= 0)
        return std::nullopt;
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    if (target == nullptr || SDL_SetRenderTarget(renderer_, target) != 0) {
        engine::warn("cannot draw into an image: %s", SDL_GetError());
        if (target)
            SDL_DestroyTexture(target);
        return std::nullopt;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawList(list, viewTransform(canvas, static_cast<float>(width), static_cast<float>(height)),
             width, height);

    Image image;
    image.width = width;
    image.height = height;
    // Widening before the multiplication keeps a large image's byte count from overflowing int.
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    // RGBA32 is the byte order R, G, B, A whatever the machine's endianness.
    bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                                     width * 4) == 0;
    if (!read)
        engine::warn("cannot read the image back: %s", SDL_GetError());
    // The pixels are read before this line because SDL reads from the current target. The texture
    // is destroyed only once it is no longer that target, on success and failure alike.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(target);
    if (!read)
        return std::nullopt;
    return image;
}

bool SdlRenderer::savePng(const Image& image, const std::filesystem::path& path) {
    return writePngFile(image, path);
}

std::optional<Size> SdlRenderer::measureText(const std::vector<TextLine>& lines, float size) {
    return texts_->measure(lines, size);
}

// The remembered pair lastTexture_ and lastSdlTexture_ needs no reset here, as drawList() forgets
// it before the first command.
void SdlRenderer::invalidate() {
    textures_->invalidate();
    texts_->clearTexts();
}

void SdlRenderer::finish() {
    // Reading a pixel back waits for everything drawn before it.
    SDL_Rect one{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

// Sets the limits that the draw methods below depend on, so none of them may run before it. They
// are worked out anew for each list because a window and an image can differ in size.
void SdlRenderer::drawList(const DrawList& list, const Affine& view, int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Cuts are made one pixel outside the target, so the cut edges themselves are not seen. For
    // 800 x 600 the clip runs from (-1, -1) to (801, 601) and the guard from (-800, -600) to
    // (1600, 1200).
    clip_ = Rect{{-1, -1}, {w + 2, h + 2}};
    // Within a band as wide again as the target around it SDL draws fine; beyond it, cut.
    guard_ = Rect{{-w, -h}, {3 * w, 3 * h}};
    // For an 800 x 600 target, an image pixel may cover at most 3200 target pixels along either
    // axis.
    stretchLimit_ = 4 * std::max(w, h);
    lastTexture_ = nullptr;  // the list holds the textures it names while it is drawn
    for (const DrawCommand& command : list.commands()) {
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, SpriteDraw>)
                    drawSprite(c, view);
                if constexpr (std::is_same_v<T, ProgressDraw>)
                    drawProgress(c, view);
                if constexpr (std::is_same_v<T, TextDraw>)
                    drawText(c, view);
                if constexpr (std::is_same_v<T, ParticlesDraw>)
                    drawParticles(c, view);
            },
            command);
    }
    // Without this the last batch would stay undrawn when the caller presents the frame or reads
    // the pixels.
    flushBatch();
}

// The lengths of (a, b) and (c, d) are how far one image pixel reaches along each image axis,
// whatever the rotation. The longer one decides.
bool SdlRenderer::tooStretched(const Affine& m) const {
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)) > stretchLimit_;
}

SDL_Texture* SdlRenderer::textureFor(const Texture& texture) {
    // A crowd of sprites mostly shows one picture after another of the same.
    if (&texture != lastTexture_) {
        lastTexture_ = &texture;
        // A null result is remembered too, so a run of sprites with the same failed texture asks
        // the store once.
        lastSdlTexture_ = textures_->textureFor(texture);
    }
    return lastSdlTexture_;
}

void SdlRenderer::drawImage(SDL_Texture* texture, SDL_BlendMode blend, const Affine& m, Size image,
                            Color4B color, bool flipX, bool flipY) {
    if (color.a == 0 || tooStretched(m))
        return;
    // Direct copies cannot show skew, so skewed pictures take the geometry path even when batching
    // is off.
    if (!batchQuads_ && m.isSkewFree()) {
        auto copy = placeRotatedCopy(m, image);
        if (!copy)
            return;
        // Two mirrors along one axis cancel out. placeRotatedCopy() reports a mirror only as a
        // vertical flip: a transform with a = -1 and d = 1 comes back as a half turn plus
        // flipVertical, which looks the same as a horizontal mirror.
        bool flipH = copy->flipHorizontal != flipX, flipV = copy->flipVertical != flipY;
        bool turned = std::fmod(std::fabs(copy->angle), 360.0) > 1e-3;
        SDL_FRect dst{copy->x, copy->y, copy->width, copy->height};
        SDL_Rect src{0, 0, static_cast<int>(image.width), static_cast<int>(image.height)};
        bool inside = guard_.containsPoint({dst.x, dst.y}) &&
                      guard_.containsPoint({dst.x + dst.w, dst.y + dst.h});
        // Only the visible image pixels are copied. A 100-pixel-wide image stretched from x =
        // -50000 to 50000 on an 800-wide target keeps pixels 49 and 50, landing from x = -1000 to
        // 1000. Whole pixels are kept, so the rectangle may still overhang the target.
        if (!inside && !turned) {
            auto crop = cropCopy(*copy, flipH, flipV, image, clip_);
            if (!crop)
                return;  // wholly outside
            src = {crop->srcX, crop->srcY, crop->srcWidth, crop->srcHeight};
            dst = {crop->x, crop->y, crop->width, crop->height};
        }
        if (inside || !turned) {
            // What was batched earlier lies beneath this picture and must be drawn first.
            flushBatch();
            SDL_SetTextureBlendMode(texture, blend);
            SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(texture, color.a);
            SDL_FPoint centre{dst.w / 2, dst.h / 2};
            int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(renderer_, texture, &src, &dst, turned ? copy->angle : 0, &centre,
                              static_cast<SDL_RendererFlip>(flip));
            return;
        }
        // Turned and reaching far outside: cut as geometry below.
    }
    // Here the tint goes into the quad's vertices instead of the texture's colour and alpha mod.
    const TexturedQuad quad = imageQuad(m, image, color, flipX, flipY);
    addFans(texture, blend, {&quad, 1});
}

void SdlRenderer::addFans(SDL_Texture* texture, SDL_BlendMode blend,
                          std::span<const TexturedQuad> quads,
                          std::span<const TexturedVertex> fan) {
    // The old batch is drawn while batch_ still names its own texture and blend; only then do the
    // new ones take their place.
    if (texture != batch_.texture || blend != batch_.blend) {
        flushBatch();
        batch_.texture = texture;
        batch_.blend = blend;
        batch_.maxTriangleArea = 0;
        int w = 0, h = 0;
        // The area limit shrinks as the texture grows: a 1024-pixel side allows 65536 square
        // pixels, a 2048-pixel side 32768. It stays 0, meaning no limit, on other renderers or
        // when the query fails. The 1 in the maximum prevents a division by zero.
        if (software_ && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0)
            batch_.maxTriangleArea =
                static_cast<float>(kSoftwareTriangleTexels / std::max({w, h, 1}));
    }
    for (const TexturedQuad& quad : quads)
        addFan(quad);
    if (fan.size() >= 3)
        addFan(fan);
}

void SdlRenderer::addFan(std::span<const TexturedVertex> fan) {
    bool inside = true;
    for (const TexturedVertex& v : fan) {
        // One infinite or NaN corner drops the whole fan, since clipping would spread it into the
        // new corners.
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y))
            return;  // nothing sensible to draw
        inside = inside && guard_.containsPoint(v.position);
    }
    std::vector<TexturedVertex> cut;
    if (!inside) {
        // `fan` now views `cut`, which is declared outside this block so that it lives until the
        // vertices are copied. A fan wholly outside becomes empty and adds nothing.
        cut = clipFan(fan, clip_);
        fan = cut;
    }
    const int base = static_cast<int>(batch_.vertices.size());
    if (batch_.maxTriangleArea > 0) {
        // The split pieces come as a plain list, three vertices to a triangle with none shared, so
        // the indices simply count upwards.
        for (const TexturedVertex& p : splitFan(fan, batch_.maxTriangleArea)) {
            batch_.indices.push_back(static_cast<int>(batch_.vertices.size()));
            batch_.vertices.push_back(vertex(p));
        }
        return;
    }
    for (const TexturedVertex& p : fan)
        batch_.vertices.push_back(vertex(p));
    // Every triangle starts at the fan's first corner. A quad whose base is 8 gives 8, 9, 10 and
    // 8, 10, 11.
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i)
        batch_.indices.insert(batch_.indices.end(), {base, base + i, base + i + 1});
}

void SdlRenderer::flushBatch() {
    if (batch_.indices.empty())
        return;
    // Direct copies leave their tint and blend on the texture, and SDL keeps both. They are set
    // back here, or the last sprite's colour would tint the whole batch on top of its vertex
    // colours.
    SDL_SetTextureColorMod(batch_.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(batch_.texture, 255);
    SDL_SetTextureBlendMode(batch_.texture, batch_.blend);
    SDL_RenderGeometry(renderer_, batch_.texture, batch_.vertices.data(),
                       static_cast<int>(batch_.vertices.size()), batch_.indices.data(),
                       static_cast<int>(batch_.indices.size()));
    batch_.vertices.clear();
    batch_.indices.clear();
}

void SdlRenderer::drawSprite(const SpriteDraw& sprite, const Affine& view) {
    if (!sprite.texture)
        return;
    SDL_Texture* texture = textureFor(*sprite.texture);
    if (texture == nullptr)
        return;
    drawImage(texture, blendModeFor(sprite.blend),
              imageToTarget(view * sprite.transform, sprite.size), sprite.size, sprite.color,
              sprite.flipX, sprite.flipY);
}

void SdlRenderer::drawProgress(const ProgressDraw& progress, const Affine& view) {
    const SpriteDraw& sprite = progress.sprite;
    // Progress shapes bypass drawImage(), so the stretch limit is checked here, before any fan is
    // built.
    if (tooStretched(imageToTarget(view * sprite.transform, sprite.size)))
        return;
    std::vector<TexturedVertex> fan = progressFan(progress, view);
    if (fan.empty())
        return;
    SDL_Texture* texture = textureFor(*sprite.texture);
    if (texture == nullptr)
        return;
    addFans(texture, blendModeFor(sprite.blend), {}, fan);
}

void SdlRenderer::drawText(const TextDraw& text, const Affine& view) {
    const SdlTextCache::Text* made = texts_->text(text.lines, text.fontSize);
    if (made == nullptr)
        return;
    Size image{static_cast<float>(made->width), static_cast<float>(made->height)};
    // The rendered text sits in the middle of the label's content rectangle.
    Affine centred{
        1, 0, 0, 1, (text.size.width - image.width) / 2, (text.size.height - image.height) / 2};
    // The offset is half the spare room: a 120 x 30 text in a 200 x 50 label moves by (40, 10). A
    // text larger than its label gets a negative offset and spills evenly on both sides. The
    // colour is applied at drawing time and is not part of the request to texts_.
    drawImage(made->texture, SDL_BLENDMODE_BLEND,
              imageToTarget(view * text.transform * centred, image), image, text.color, false,
              false);
}

void SdlRenderer::drawParticles(const ParticlesDraw& particles, const Affine& view) {
    if (!particles.texture || particles.particles.empty())
        return;
    SDL_Texture* texture = textureFor(*particles.texture);
    if (texture == nullptr)
        return;
    // One batch for the whole system: a quad per particle, turned clockwise by its rotation.
    const float texels = std::max(particles.texture->size.width, particles.texture->size.height);
    const float stretch = std::max(std::fabs(view.a), std::fabs(view.d));
    std::vector<TexturedQuad> quads;
    quads.reserve(particles.particles.size());
    for (const ParticleQuad& q : particles.particles) {
        // The same limit as tooStretched(), worked out per particle: size 64 with a 32-pixel
        // texture and a view scale of 2 gives 4 target pixels per image pixel. An oversized
        // particle is left out alone and the others are still drawn.
        if (texels > 0 && q.size * stretch / texels > stretchLimit_)
            continue;
        quads.push_back(particleQuad(q, view));
    }
    addFans(texture, blendModeFor(particles.blend), quads);
}

}  // namespace engine::sdl
