// A node that draws one texture, created from an image file name.
#pragma once

#include <string>

#include "engine/node.hpp"

namespace eng {

class Texture;

class Sprite : public Node {
public:
    // Never null for a missing file: that gives the placeholder texture.
    Sprite();
    static Sprite* create(const std::string& imageFile);
    bool init(const std::string& imageFile);
    NodeKind kind() const override { return NodeKind::Sprite; }

    // Replaces the image; the content size follows the new image, while
    // position, anchor, scale, z, visibility and opacity stay.
    void setTexture(const std::string& imageFile);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_; }
    // The file the sprite was last given (also when it fell back to the placeholder).
    const std::string& imageFile() const { return imageFile_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    ~Sprite() override;

private:
    void applyTexture(Texture* texture);
    Texture* texture_ = nullptr;
    std::string imageFile_;
};

}  // namespace eng
