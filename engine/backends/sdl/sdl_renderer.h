#pragma once
// The engine's renderer on SDL2: a window (the accelerated renderer where there is one) or an
// offscreen software surface (headless runs and screenshots, no display needed). The design
// canvas is stretched by exact fit, x and y independently, to the target or to the canvas box
// the host gives (black bars beside it).
//
// On the software renderer, sprites that do not skew are drawn with SDL_RenderCopyEx (several
// times cheaper there than geometry); skewed sprites, progress timers and particles go through
// SDL_RenderGeometry. On an accelerated renderer every quad is geometry, and consecutive shapes
// of one texture and blend go out as one SDL_RenderGeometry call: one draw call for a crowd of
// sprites where a copy each costs a call each. Shapes reaching far outside the target are cut
// to it first, and a picture stretched over several screens a pixel is skipped. On the software
// renderer a large triangle of a large texture is drawn in smaller pieces.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/backends/sdl/sdl_text_cache.h"
#include "engine/backends/sdl/sdl_texture_store.h"
#include "engine/render/renderer.h"
#include "engine/render/textured_mesh.h"

namespace engine::sdl {

class SdlRenderer : public Renderer {
  public:
    // Draws into the window; null (with SDL's reason in `error`) when no renderer can be made.
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window, bool vsync,
                                                  std::string* error = nullptr);
    // Draws into a software surface of width x height pixels; needs no display.
    static std::unique_ptr<SdlRenderer> offscreen(int width, int height,
                                                  std::string* error = nullptr);
    ~SdlRenderer() override;

    void renderFrame(const DrawList& list, Size canvas) override;
    std::optional<Image> renderToImage(const DrawList& list, Size canvas, int width,
                                       int height) override;
    bool savePng(const Image& image, const std::filesystem::path& path) override;
    std::optional<Size> measureText(const std::vector<TextLine>& lines, float size) override;
    void invalidate() override;
    void finish() override;

    // SDL's name of the renderer in use ("software", "opengl", ...).
    std::string backendName() const;
    // Whether quads are batched as geometry (on by default where the renderer is accelerated).
    void setQuadBatching(bool on) { batchQuads_ = on; }
    bool quadBatching() const { return batchQuads_; }
    // The SDL renderer underneath, for drawing beside the engine (the bench's bare loop).
    SDL_Renderer* sdlRenderer() const { return renderer_; }

  private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, bool smooth);
    // Consecutive triangles of one texture and blend, drawn as one SDL_RenderGeometry call.
    struct Batch {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        float maxTriangleArea = 0;  // square target pixels a triangle may cover; 0: any
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    void drawList(const DrawList& list, const Affine& view, int width, int height);
    void drawSprite(const SpriteDraw& sprite, const Affine& view);
    void drawProgress(const ProgressDraw& progress, const Affine& view);
    void drawText(const TextDraw& text, const Affine& view);
    void drawParticles(const ParticlesDraw& particles, const Affine& view);
    // Adds textured quads and a fan, tinted by their vertices, to the batch; a change of
    // texture or blend draws the batch first. Shapes reaching far outside the target are cut.
    void addFans(SDL_Texture* texture, SDL_BlendMode blend, std::span<const TexturedQuad> quads,
                 std::span<const TexturedVertex> fan = {});
    void addFan(std::span<const TexturedVertex> fan);
    void flushBatch();
    // Draws a whole texture through an image-to-target transform, tinted.
    void drawImage(SDL_Texture* texture, SDL_BlendMode blend, const Affine& imageToTarget,
                   Size image, Color4B color, bool flipX, bool flipY);
    // Whether one image pixel would cover more than a few targets: a smear, and more than SDL's
    // software renderer can map without reading outside the texture. Such pictures are skipped.
    bool tooStretched(const Affine& imageToTarget) const;
    // The SDL copy of a texture, remembered for the next sprite that shows the same.
    SDL_Texture* textureFor(const Texture& texture);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // the offscreen target, null for a window
    std::unique_ptr<SdlTextureStore> textures_;
    std::unique_ptr<SdlTextCache> texts_;
    bool batchQuads_;
    bool software_;  // SDL's software renderer, whose triangles must stay small for big textures
    Batch batch_;
    Rect clip_, guard_;       // the target, and the band around it that needs no cutting
    float stretchLimit_ = 0;  // target pixels per image pixel
    const Texture* lastTexture_ = nullptr;
    SDL_Texture* lastSdlTexture_ = nullptr;
};

}  // namespace engine::sdl
