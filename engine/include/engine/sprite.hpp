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
    const std::string& imageFile() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    ~Sprite() override;

private:
    Texture* texture_ = nullptr;
};

}  // namespace eng
