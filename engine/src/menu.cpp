// Image menu items and menus: presses on items, the pressed look, callbacks.
#include "engine/menu.hpp"

#include <utility>

#include "engine/director.hpp"
#include "engine/events.hpp"
#include "engine/sprite.hpp"

namespace eng {
namespace {

// A hidden menu, or an item under a hidden node, takes no presses.
bool isShownWithAncestors(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

}  // namespace

// --- items ----------------------------------------------------------------------

MenuItem::MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // Through a copy: the callback may replace its own item's callback.
    const Callback callback = callback_;
    callback(this);
}

ImageMenuItem::ImageMenuItem() = default;

ImageMenuItem::~ImageMenuItem() {
    if (normal_) normal_->release();
    if (pressed_) pressed_->release();
}

ImageMenuItem* ImageMenuItem::create(const std::string& normalImage, const std::string& pressedImage,
                                     Callback callback) {
    return makeAutoreleased<ImageMenuItem>(normalImage, pressedImage, std::move(callback));
}

bool ImageMenuItem::init(const std::string& normalImage, const std::string& pressedImage, Callback callback) {
    if (!Node::init()) return false;
    setNormalImage(normalImage);
    if (!pressedImage.empty()) setPressedImage(Sprite::create(pressedImage));
    setCallback(std::move(callback));
    return true;
}

void ImageMenuItem::adopt(Sprite*& slot, Sprite* sprite) {
    sprite->retain();
    if (slot) slot->release();
    slot = sprite;
    // Drawn over the item's own (0, 0, content size).
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);
}

void ImageMenuItem::setNormalImage(Sprite* sprite) {
    if (!sprite) return;
    adopt(normal_, sprite);
    setContentSize(sprite->getContentSize());
}

void ImageMenuItem::setNormalImage(const std::string& imageFile) { setNormalImage(Sprite::create(imageFile)); }

void ImageMenuItem::setPressedImage(Sprite* sprite) {
    if (sprite) adopt(pressed_, sprite);
}

Sprite* ImageMenuItem::shownImage() const { return isSelected() && pressed_ ? pressed_ : normal_; }

void ImageMenuItem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Sprite* image = shownImage();
    if (!image) return;
    image->setOpacity(getOpacity());
    image->draw(renderer, nodeToWorld * image->nodeToParentTransform());
}

// --- menu -------------------------------------------------------------------------

Menu::Menu() { setIgnoreAnchor(true); }

Menu::~Menu() {
    if (tracked_) tracked_->release();
    if (listener_) listener_->release();
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return createWithItems(items); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) { return makeAutoreleased<Menu>(items); }

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Node::init()) return false;
    const Size visible = Director::instance().visibleSize();
    setContentSize(visible);
    setPosition(visible.width / 2, visible.height / 2);
    // Each item arrives after the one before, so it draws above it.
    for (MenuItem* item : items) {
        if (item) addChild(item);
    }

    listener_ = TouchListener::create();
    listener_->retain();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return onBegan(touch); };
    listener_->onTouchMoved = [this](Touch* touch, Event*) { onMoved(touch); };
    listener_->onTouchEnded = [this](Touch* touch, Event*) { onEnded(touch); };
    listener_->onTouchCancelled = [this](Touch* touch, Event*) { onCancelled(touch); };
    Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(listener_, this);
    return true;
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) const {
    if (!isShownWithAncestors(this)) return nullptr;
    const Vec2 local = convertToNodeSpace(worldPoint);
    const std::vector<Node*>& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->kind() != NodeKind::MenuItem) continue;
        auto* item = static_cast<MenuItem*>(*it);
        if (item->isVisible() && item->isEnabled() && item->getBoundingBox().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::isOverTracked(const Touch* touch) const {
    return tracked_ && tracked_->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()));
}

MenuItem* Menu::untrack() {
    MenuItem* item = std::exchange(tracked_, nullptr);
    trackedTouch_ = -1;
    if (item) item->unselected();
    return item;   // the caller releases it
}

bool Menu::isHeldByAnotherFinger(const Touch* touch) const {
    // A press whose end never reached the menu (dropped while its listener
    // was paused, say) holds it no longer once its touch is gone from the
    // dispatcher, or once its id comes back with a new press.
    return tracked_ && touch->getId() != trackedTouch_ &&
           Director::instance().eventDispatcher().isTouchActive(trackedTouch_);
}

bool Menu::onBegan(Touch* touch) {
    const bool heldByAnother = isHeldByAnotherFinger(touch);
    if (!heldByAnother) {
        if (MenuItem* stale = untrack()) stale->release();
    }
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    // Claimed, so that nothing drawn under the item sees the press, but the
    // other finger's item is left to run at its lift.
    if (heldByAnother) return true;
    item->retain();
    tracked_ = item;
    trackedTouch_ = touch->getId();
    item->selected();
    return true;
}

void Menu::onMoved(Touch* touch) {
    if (!tracked_ || touch->getId() != trackedTouch_) return;
    if (isOverTracked(touch)) {
        tracked_->selected();
    } else {
        tracked_->unselected();
    }
}

void Menu::onEnded(Touch* touch) {
    if (!tracked_ || touch->getId() != trackedTouch_) return;
    const bool over = isOverTracked(touch);
    MenuItem* item = untrack();
    // The callback may replace the scene or free this menu: nothing of the
    // menu is touched after it.
    if (over) item->activate();
    item->release();
}

void Menu::onCancelled(Touch* touch) {
    if (!tracked_ || touch->getId() != trackedTouch_) return;
    untrack()->release();
}

void Menu::onExit() {
    if (MenuItem* item = untrack()) item->release();
    Node::onExit();
}

}  // namespace eng
