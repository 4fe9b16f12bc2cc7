// Sprites: one texture, content size from the image.
#include "engine/sprite.hpp"

#include "engine/render.hpp"
#include "engine/texture.hpp"

namespace eng {

// Draws one texture at the image's own size, anchored at its centre. Both setTexture overloads go
// through applyTexture, which swaps the reference the sprite owns and resets the content size; the
// destructor gives that reference back.
Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite::~Sprite() {
    if (texture_) texture_->release();
}

Sprite* Sprite::create(const std::string& imageFile) { return makeAutoreleased<Sprite>(imageFile); }

bool Sprite::init(const std::string& imageFile) {
    setTexture(imageFile);
    return true;
}

void Sprite::setTexture(const std::string& imageFile) {
    applyTexture(TextureCache::instance().addImage(imageFile));
    // Keeps the requested name even when the cache answered with its placeholder.
    imageFile_ = imageFile;
}

void Sprite::setTexture(Texture* texture) {
    if (!texture) texture = TextureCache::instance().placeholder();
    applyTexture(texture);
    imageFile_ = texture->name();
}

void Sprite::applyTexture(Texture* texture) {
    // Retained before the old one is released, so setting the same texture again cannot free it in
    // between.
    texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    setContentSize({static_cast<float>(texture->width()), static_cast<float>(texture->height())});
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (texture_ && getOpacity() > 0) renderer.drawTexture(*texture_, nodeToWorld, getContentSize(), getOpacity());
}

}  // namespace eng
