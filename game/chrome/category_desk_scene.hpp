// A scene whose category bar fills its side desk (the make-up and dress-up
// scenes): each category's icon, thumbnails and desk page, the current
// category, and a category brought to the desk and paged by the desk arrows.
#pragma once

#include <array>
#include <cstddef>

#include "chrome/page_arrows.hpp"
#include "chrome/settings_panel.hpp"
#include "chrome/side_desk.hpp"

namespace game {

// Category is an enum class whose codes run 1..Count, 0 being none.
template <class Category, int Count>
class CategoryDeskScene : public ActivityScene, public SideDesk {
public:
    // How a category's thumbnails stand on the desk.
    using DeskLayoutOf = const DeskLayout& (*)(Category category);

    void touchMoved(eng::Touch* touch, eng::Event*) override { storeTouchPoint(touch); }

    void Tool_Sound() { PlaySound("Tap_Sound.mp3"); }

    void SideDeskIn() { slideDeskIn(); }
    void SideDeskOut() { slideDeskOut(); }
    // Page p of a category onto the desk, and a category cleared off it.
    void showCategoryPage(Category category, int page) {
        showDeskPage(itemThumbnail[at(category)], deskLayoutOf_(category), page);
    }
    void clearCategory(Category category) { clearDeskThumbnails(itemThumbnail[at(category)], deskLayoutOf_(category)); }

    // --- per-category members, indexed by category code − 1 ---------------------
    static constexpr std::size_t at(int code) { return static_cast<std::size_t>(code - 1); }
    static constexpr std::size_t at(Category category) { return at(static_cast<int>(category)); }

    // The bar's arrows and page counter live in its PageArrows; the
    // references give them their names in this scene.
    PageArrows categoryBarArrows;
    eng::Sprite*& nextArrow = categoryBarArrows.nextArrow;
    eng::Sprite*& prevArrow = categoryBarArrows.prevArrow;
    int& categoryBarPage = categoryBarArrows.page;

    std::array<eng::Sprite*, Count> categoryIcon{};
    std::array<DeskThumbnails, Count> itemThumbnail{};

    int currentCategory = 0;
    // Per category: its thumbnail page 1..3 while on the desk, else 0.
    std::array<int, Count> categoryPage{};

protected:
    CategoryDeskScene(const SettingsVariant& panel, const PageArrowsStyle& bar, const SideDeskStyle& desk,
                      DeskLayoutOf deskLayoutOf)
        : ActivityScene(panel), SideDesk(desk), categoryBarArrows(bar), deskLayoutOf_(deskLayoutOf) {}

    // A category's icon pressed: its pulse and tap, then it is the current
    // category, the only one with a page, and the desk slides in with its page 1.
    void bringCategoryToDesk(Category category) {
        tapPulse(categoryIcon[at(category)]);
        Tool_Sound();
        currentCategory = static_cast<int>(category);
        categoryPage.fill(0);
        categoryPage[at(category)] = 1;
        SideDeskIn();
        showCategoryPage(category, 1);
    }

    // A desk arrow's step (+1 down, −1 up) of the current category's page.
    void stepCurrentCategory(int step) {
        // With no current category the arrows only give their feedback:
        // there is no page to step.
        if (currentCategory < 1 || currentCategory > Count) return;
        const auto category = static_cast<Category>(currentCategory);
        if (const int page = stepDeskPage(categoryPage[at(category)], step)) showCategoryPage(category, page);
    }

private:
    DeskLayoutOf deskLayoutOf_;
};

}  // namespace game
