#pragma once
// What nodes hand to the renderer: one frame's drawing as a flat list of commands in painting
// order. Nodes never draw themselves; a renderer backend turns the list into pixels.

#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/math.h"
#include "engine/resources/font_lookup.h"
#include "engine/resources/texture.h"

namespace engine {

// A textured quad: the texture's full image mapped onto the content rectangle (0, 0, w, h),
// carried to the canvas by `transform`.
struct SpriteDraw {
    std::shared_ptr<Texture> texture;
    Affine transform;
    Size size;
    Color4B color;  // tint and opacity
    bool flipX = false, flipY = false;
    BlendFunc blend;
};

// Part of a sprite's image, as a progress timer shows it.
struct ProgressDraw {
    SpriteDraw sprite;
    bool radial = true;
    float percentage = 0;
    Vec2 midpoint{0.5f, 0.5f};
    Vec2 barChangeRate{1, 1};
    bool reverse = false;
};

// A text: its lines, each as runs of one font (`font` is the text's own, the chain's first).
struct TextDraw {
    std::string text;
    std::filesystem::path font;
    std::vector<TextLine> lines;
    float fontSize = 12;
    Affine transform;
    Size size;
    Color4B color;
};

struct ParticleQuad {
    Vec2 position;  // canvas
    float size = 0;
    float rotation = 0;
    Color4F color;
};

struct ParticlesDraw {
    std::shared_ptr<Texture> texture;
    BlendFunc blend;
    std::vector<ParticleQuad> particles;
};

using DrawCommand = std::variant<SpriteDraw, ProgressDraw, TextDraw, ParticlesDraw>;

class DrawList {
  public:
    // Built in place as its own alternative (moving a whole variant trips a false
    // maybe-uninitialized warning in optimised GCC builds).
    template <class Command>
    void add(Command&& command) {
        commands_.emplace_back(std::in_place_type<std::decay_t<Command>>,
                               std::forward<Command>(command));
    }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    void clear() { commands_.clear(); }
    std::size_t size() const { return commands_.size(); }

  private:
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
