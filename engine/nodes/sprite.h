#pragma once
// A picture from an image file. Its content size is the image's size; a missing file gives an
// empty sprite (size 0, draws nothing) and one log line.

#include <memory>
#include <string>

#include "engine/nodes/node.h"
#include "engine/resources/texture.h"

namespace engine {

class Sprite : public Node {
  public:
    Sprite();
    static std::unique_ptr<Sprite> create();
    static std::unique_ptr<Sprite> create(const std::string& file);
    bool init() { return true; }
    bool init(const std::string& file);

    // Swaps the picture by file name; the content size follows the new image.
    void setTexture(const std::string& file);
    void setTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // The file name the sprite shows ("" when empty).
    const std::string& imageName() const { return imageName_; }

    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setFlipX(bool f) { flipX_ = f; }
    void setFlipY(bool f) { flipY_ = f; }
    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }

    void describe(NodeDescription& out) const override;

  protected:
    void draw(DrawList& out, const Affine& world) const override;

  private:
    std::shared_ptr<Texture> texture_;
    std::string imageName_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_;
};

}  // namespace engine
