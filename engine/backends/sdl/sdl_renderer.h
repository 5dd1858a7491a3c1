#pragma once
// The engine's renderer on SDL2: a window (the accelerated renderer where there is one) or an
// offscreen software surface (headless runs and screenshots, no display needed). The design
// canvas is stretched to the target by exact fit, x and y independently.
//
// Sprites that do not skew are drawn with SDL_RenderCopyEx (several times cheaper in software
// than geometry); skewed sprites, progress timers and particles go through SDL_RenderGeometry.

#include <memory>
#include <span>
#include <string>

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

    // SDL's name of the renderer in use ("software", "opengl", ...).
    std::string backendName() const;

  private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, bool smooth);
    void drawList(const DrawList& list, const Affine& view);
    void drawSprite(const SpriteDraw& sprite, const Affine& view);
    void drawProgress(const ProgressDraw& progress, const Affine& view);
    void drawText(const TextDraw& text, const Affine& view);
    void drawParticles(const ParticlesDraw& particles, const Affine& view);
    // Draws textured quads and a fan through SDL_RenderGeometry, tinted by their vertices.
    void drawFans(SDL_Texture* texture, std::span<const TexturedQuad> quads,
                  std::span<const TexturedVertex> fan = {});
    // Draws a whole texture through an image-to-target transform, tinted.
    void drawImage(SDL_Texture* texture, const Affine& imageToTarget, Size image, Color4B color,
                   bool flipX, bool flipY);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // the offscreen target, null for a window
    std::unique_ptr<SdlTextureStore> textures_;
    std::unique_ptr<SdlTextCache> texts_;
};

}  // namespace engine::sdl
