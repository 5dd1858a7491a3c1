/*
 * Turns a draw list into batched GL triangles, for the surface or for an image that is read back.
 * Both ways go through drawList(), which sets the GL state, starts the batch, lets the draw()
 * overload for each command add its fans, and flushes what is left. Pictures come from the texture
 * store and texts from a cache of rendered textures. The batch holds only GL names until it
 * flushes, so a texture must not be deleted while its fans are waiting.
 */
#include "engine/backends/gles2/gles2_renderer.h"

#include <cmath>
#include <cstring>

#include "engine/render/draw_geometry.h"
#include "engine/render/textured_mesh.h"
#include "engine/resources/png_codec.h"
#include "engine/services/log.h"

namespace engine::gles2 {

namespace {

// Past this many distinct texts (a label counting every frame) the text cache starts again.
constexpr std::size_t kMaxTexts = 512;

// Halves round away from zero and the result is at least 1: 12.5 gives 13, 0.3 gives 1. Sizes that
// round alike share one cached text.
int fontPixels(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

// A framebuffer object with a colour texture, for one capture.
class CaptureTarget {
  public:
    // Leaves the new framebuffer bound, so the drawing and the glReadPixels that follow go to it
    // while the object lives.
    CaptureTarget(int width, int height) {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        // The null pointer only reserves storage; drawList() clears it before drawing.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    // Binding the default framebuffer here means that each return from a capture, early or not,
    // leaves later drawing on the surface.
    ~CaptureTarget() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
    }
    CaptureTarget(const CaptureTarget&) = delete;
    CaptureTarget& operator=(const CaptureTarget&) = delete;
    bool complete() const { return complete_; }

  private:
    GLuint texture_ = 0, framebuffer_ = 0;
    bool complete_ = false;
};

}  // namespace

Gles2Renderer::Gles2Renderer(int width, int height, Gles2Settings settings)
    : width_(width),
      height_(height),
      present_(std::move(settings.present)),
      smooth_(settings.smooth),
      textures_(settings.smooth) {}

// The cached texts are bare GL names that no member's destructor would delete.
Gles2Renderer::~Gles2Renderer() {
    dropTextTextures(true);
}

std::string Gles2Renderer::backendName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown";
}

void Gles2Renderer::setSurfaceSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void Gles2Renderer::finish() {
    glFinish();
}

void Gles2Renderer::invalidate() {
    // Every name below belonged to the dead context: forget them, delete none.
    program_.forget();
    batch_.forget();
    textures_.invalidate();
    dropTextTextures(false);
}

// With a dead context the names are dropped without a GL call, as a new context may hand out the
// same names again. A zero name marks a text that could not be rendered.
void Gles2Renderer::dropTextTextures(bool contextAlive) {
    if (contextAlive) {
        for (auto& [key, text] : texts_) {
            if (text.texture != 0)
                glDeleteTextures(1, &text.texture);
        }
    }
    texts_.clear();
}

void Gles2Renderer::renderFrame(const DrawList& list, Size canvas) {
    if (width_ <= 0 || height_ <= 0)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // On a surface 600 high, an area from y = 40 with height 500 gives a viewport y of 600 - 540 =
    // 60.
    const Rect area = canvasArea(width_, height_);
    // GL counts the viewport's rows from the bottom of the surface.
    const Viewport box{static_cast<int>(area.origin.x),
                       height_ - static_cast<int>(area.origin.y + area.size.height),
                       static_cast<int>(area.size.width), static_cast<int>(area.size.height)};
    // A list that could not be drawn is not presented.
    if (drawList(list, canvas, box) && present_)
        present_();
}

std::optional<Image> Gles2Renderer::renderToImage(const DrawList& list, Size canvas, int width,
                                                  int height) {
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
        return std::nullopt;
    CaptureTarget target(width, height);
    if (!target.complete()) {
        warn("gles2: cannot draw into an image of %d x %d", width, height);
        return std::nullopt;
    }
    if (!drawList(list, canvas, Viewport{0, 0, width, height}))
        return std::nullopt;

    Image image{width, height, {}};
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(row * height);
    // Rows must come without padding, as bottomUp has exactly width * 4 bytes for each.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL counts rows from the bottom; images count them from the top.
    image.rgba.resize(bottomUp.size());
    // With height 3, image row 0 is taken from read row 2, row 1 from row 1 and row 2 from row 0.
    for (int y = 0; y < height; ++y) {
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * row],
                    &bottomUp[static_cast<std::size_t>(height - 1 - y) * row], row);
    }
    return image;
}

bool Gles2Renderer::savePng(const Image& image, const std::filesystem::path& path) {
    return writePngFile(image, path);
}

std::optional<Size> Gles2Renderer::measureText(const std::vector<TextLine>& lines, float size) {
    return fonts_.measure(lines, size);
}

// Fails only when the shader program cannot be built; then nothing is cleared and lastDrawCalls_
// keeps its earlier value.
bool Gles2Renderer::drawList(const DrawList& list, Size canvas, const Viewport& box) {
    if (!program_.ready())
        return false;
    // Other code using the same context may have changed this state, so it is set for each list. A
    // scissor test left on would also cut the glClear below.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);  // the whole target, bars included: the viewport does not cut it
    glViewport(box.x, box.y, box.width, box.height);
    // The box's size, not the surface's: vertices are in pixels of the box, and the viewport adds
    // its offset.
    program_.use(box.width, box.height);
    batch_.begin(program_);

    const Affine view =
        viewTransform(canvas, static_cast<float>(box.width), static_cast<float>(box.height));
    // Commands go in list order, so later ones cover earlier ones; the batch joins only neighbours
    // and so keeps that order.
    for (const DrawCommand& command : list.commands())
        std::visit([&](const auto& c) { draw(c, view); }, command);
    batch_.flush();
    lastDrawCalls_ = batch_.drawCalls();
    return true;
}

void Gles2Renderer::draw(const SpriteDraw& sprite, const Affine& view) {
    // Tested before the texture lookup, so an invisible sprite does not cause a decode.
    if (!sprite.texture || sprite.color.a == 0)
        return;
    GLuint texture = textures_.textureFor(*sprite.texture);
    if (texture == 0)
        return;
    TexturedQuad quad = imageQuad(imageToTarget(view * sprite.transform, sprite.size), sprite.size,
                                  sprite.color, sprite.flipX, sprite.flipY);
    batch_.addFan(texture, blendModeOf(sprite.blend), quad);
}

void Gles2Renderer::draw(const ProgressDraw& progress, const Affine& view) {
    if (!progress.sprite.texture)
        return;
    std::vector<TexturedVertex> fan = progressFan(progress, view);
    if (fan.empty())
        return;
    GLuint texture = textures_.textureFor(*progress.sprite.texture);
    if (texture != 0)
        batch_.addFan(texture, blendModeOf(progress.sprite.blend), fan);
}

// The pointer leads into texts_ and holds only until the cache is next emptied, so it must be used
// at once. A text that cannot be rendered is cached too, with texture 0, so it is not tried again
// on every frame.
const Gles2Renderer::TextTexture* Gles2Renderer::textTexture(const TextDraw& text) {
    auto key = std::make_pair(layoutKey(text.lines), fontPixels(text.fontSize));
    if (auto found = texts_.find(key); found != texts_.end())
        return found->second.texture ? &found->second : nullptr;
    if (texts_.size() >= kMaxTexts) {
        batch_.flush();  // what is collected may still name one of them
        dropTextTextures(true);
    }
    TextTexture made;
    if (std::optional<Image> image = fonts_.render(text.lines, text.fontSize)) {
        made.texture = uploadTexture(*image, smooth_);
        made.width = image->width;
        made.height = image->height;
    }
    auto& slot = texts_[key] = made;
    return slot.texture ? &slot : nullptr;
}

void Gles2Renderer::draw(const TextDraw& text, const Affine& view) {
    if (text.lines.empty() || text.color.a == 0)
        return;
    const TextTexture* made = textTexture(text);
    if (made == nullptr)
        return;
    // An image 60 wide in a label 100 wide moves right by (100 - 60) / 2 = 20. A wider image gets
    // a negative shift and sticks out equally on both sides.
    Size image{static_cast<float>(made->width), static_cast<float>(made->height)};
    // The drawn text sits in the middle of the label's content rectangle.
    Affine centred{
        1, 0, 0, 1, (text.size.width - image.width) / 2, (text.size.height - image.height) / 2};
    TexturedQuad quad = imageQuad(imageToTarget(view * text.transform * centred, image), image,
                                  text.color, false, false);
    batch_.addFan(made->texture, BlendMode::Alpha, quad);
}

void Gles2Renderer::draw(const ParticlesDraw& particles, const Affine& view) {
    if (!particles.texture || particles.particles.empty())
        return;
    GLuint texture = textures_.textureFor(*particles.texture);
    if (texture == 0)
        return;
    const BlendMode blend = blendModeOf(particles.blend);
    // The particles share one texture and blend mode, so they split into several draw calls only
    // when the batch is full.
    for (const ParticleQuad& q : particles.particles)
        batch_.addFan(texture, blend, particleQuad(q, view));
}

}  // namespace engine::gles2
