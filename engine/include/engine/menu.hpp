// Image menu items and the menu that owns them and their touch handling.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/node.hpp"

namespace eng {

class Sprite;
class Touch;
class TouchListener;

// A pressable node of a menu, anchored at its centre.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    MenuItem();
    NodeKind kind() const override { return NodeKind::MenuItem; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void activate();       // runs the callback with this item, when enabled
    void setCallback(Callback cb) { callback_ = std::move(cb); }

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// A menu item drawn from an image; shows its pressed image while selected.
// With no disabled image a disabled item draws its normal image. The images
// are sprites the item owns (not children), drawn over (0, 0, content size).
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
    void setPressedImage(Sprite* sprite);
    // The image drawn now: pressed while selected (when there is one), else normal.
    Sprite* shownImage() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    ~ImageMenuItem() override;

private:
    static void adopt(Sprite*& slot, Sprite* sprite);
    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
};

// Stands at the centre of the visible area unless placed; its items'
// positions are offsets from that centre. Later items draw above earlier
// ones and are hit-tested first. Its swallowing listener claims only presses
// that begin on a visible, enabled item. One press at a time holds an item;
// a press on an item while another finger holds one is claimed all the same
// and does nothing.
class Menu : public Node {
public:
    Menu();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool init(const std::vector<MenuItem*>& items);
    NodeKind kind() const override { return NodeKind::Menu; }
    ~Menu() override;
    void onExit() override;

    // The topmost visible, enabled item whose bounding box holds the point
    // (GL coordinates); null for none.
    MenuItem* itemAt(const Vec2& worldPoint) const;

private:
    bool onBegan(Touch* touch);
    void onMoved(Touch* touch);
    void onEnded(Touch* touch);
    void onCancelled(Touch* touch);
    bool isOverTracked(const Touch* touch) const;
    bool isHeldByAnotherFinger(const Touch* touch) const;
    MenuItem* untrack();

    TouchListener* listener_ = nullptr;   // retained; the dispatcher holds it too
    MenuItem* tracked_ = nullptr;         // retained while a press holds it
    int trackedTouch_ = -1;
};

}  // namespace eng
