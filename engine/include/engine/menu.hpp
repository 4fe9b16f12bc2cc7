// Image menu items and the menu that owns them and their touch handling.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/node.hpp"

namespace eng {

class Sprite;
class TouchListener;

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    NodeKind kind() const override { return NodeKind::MenuItem; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void activate();       // runs the callback
    void setCallback(Callback cb) { callback_ = std::move(cb); }

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// A menu item drawn from an image; shows its pressed image while selected.
// With no disabled image a disabled item draws its normal image.
class ImageMenuItem : public MenuItem {
public:
    ImageMenuItem();
    static ImageMenuItem* create(const std::string& normalImage, const std::string& pressedImage,
                                 Callback callback);
    bool init(const std::string& normalImage, const std::string& pressedImage, Callback callback);

    // A new normal image: the item keeps its place, scale, tag and enabled
    // state; its content size (hence its hit box) follows the new image.
    void setNormalImage(Sprite* sprite);
    void setNormalImage(const std::string& imageFile);
    Sprite* normalImage() const { return normal_; }
    Sprite* pressedImage() const { return pressed_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    ~ImageMenuItem() override;

private:
    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
};

// Stands at the centre of the visible area unless placed; its items'
// positions are offsets from that centre. Later items draw above earlier
// ones and are hit-tested first. Its swallowing listener claims only presses
// that begin on a visible, enabled item.
class Menu : public Node {
public:
    Menu();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool init(const std::vector<MenuItem*>& items);
    NodeKind kind() const override { return NodeKind::Menu; }
    ~Menu() override;

    MenuItem* itemAt(const Vec2& worldPoint) const;

private:
    TouchListener* listener_ = nullptr;
    MenuItem* tracked_ = nullptr;
};

}  // namespace eng
