// A scene whose category bar fills its side desk (the make-up and dress-up
// scenes): each category's icon, thumbnails and desk page, the current
// category, and a category brought to the desk and paged by the desk arrows.
// Several fingers may press at once, so what answers is decided by what the
// player is shown (the bar page, the desk in or out), never by where a
// sliding node happens to be.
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
    // The bar page that carries a category's icon.
    using BarPageOf = int (*)(Category category);

    void touchMoved(eng::Touch* touch, eng::Event*) override { storeTouchPoint(touch); }

    void Tool_Sound() { PlaySound("Tap_Sound.mp3"); }

    void SideDeskIn() { slideDeskIn(); }
    void SideDeskOut() { slideDeskOut(); }
    // Page p of a category onto the desk, and a category cleared off it.
    void showCategoryPage(Category category, int page) {
        if (showDeskPage(itemThumbnail[at(category)], deskLayoutOf_(category), page)) inDeskSlots_[at(category)] = true;
    }
    void clearCategory(Category category) {
        clearDeskThumbnails(itemThumbnail[at(category)], deskLayoutOf_(category));
        inDeskSlots_[at(category)] = false;
    }

    // --- per-category members, indexed by category code − 1 ---------------------
    static constexpr std::size_t at(int code) { return static_cast<std::size_t>(code - 1); }
    static constexpr std::size_t at(Category category) { return at(static_cast<int>(category)); }

    // The bar's arrows and its page, which live in the bar's PageArrows.
    eng::Sprite* nextArrow() const { return categoryBarArrows.nextArrow; }
    eng::Sprite* prevArrow() const { return categoryBarArrows.prevArrow; }
    int categoryBarPage() const { return categoryBarArrows.page; }

    std::array<eng::Sprite*, Count> categoryIcon{};
    std::array<DeskThumbnails, Count> itemThumbnail{};

    int currentCategory = 0;
    // Per category: its thumbnail page 1..3 while on the desk, else 0.
    std::array<int, Count> categoryPage{};

protected:
    PageArrows categoryBarArrows;

    CategoryDeskScene(const SettingsVariant& panel, const PageArrowsStyle& bar, const SideDeskStyle& desk,
                      DeskLayoutOf deskLayoutOf, BarPageOf barPageOf)
        : ActivityScene(panel),
          SideDesk(desk),
          categoryBarArrows(bar),
          deskLayoutOf_(deskLayoutOf),
          barPageOf_(barPageOf) {}

    // A press on a category's icon, which answers only while its bar page is
    // the one shown: an icon sliding away, or one a turn earlier in the same
    // frame has sent off, is out of play wherever it still stands.
    void pressCategoryIcon(Category category) {
        if (barPageOf_(category) == categoryBarPage() && touchHit(categoryIcon[at(category)])) selectCategory(category);
    }

    // A press on a desk arrow, which is only there while the desk is in: an
    // arrow still sliding out gives no sound, pulse, log or step.
    bool deskArrowPressed(const eng::Sprite* arrow) const { return isDeskIn() && touchHit(arrow); }

    // Thumbnails answer a lift while their category has a page and the desk
    // is in; a category that has gone with the desk answers no more, even
    // where its thumbnails still slide across the screen.
    bool thumbnailsAnswerLift(Category category) const {
        const int page = categoryPage[at(category)];
        return isDeskIn() && page >= 1 && page <= kDeskPages;
    }

    // A lift on the category's thumbnails: `apply(item)` for each one, 1..9,
    // whose box holds touchPoint, parked or mid-slide, while they answer.
    template <class Apply>
    void liftOnThumbnails(Category category, Apply apply) {
        if (!thumbnailsAnswerLift(category)) return;
        for (int item = 1; item <= kThumbnailsPerCategory; ++item)
            if (touchHit(itemThumbnail[at(category)][static_cast<std::size_t>(item - 1)])) apply(item);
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
    // A category picked: its icon's pulse and tap, then it is the current
    // category, the only one with a page, and the desk slides in with its
    // page 1. The other categories of its bar page are cleared, and so is any
    // other category still standing in a desk slot, so that the desk never
    // shows two categories at once; parked categories stay where they are.
    void selectCategory(Category category) {
        tapPulse(categoryIcon[at(category)]);
        Tool_Sound();
        currentCategory = static_cast<int>(category);
        categoryPage.fill(0);
        categoryPage[at(category)] = 1;
        SideDeskIn();
        showCategoryPage(category, 1);
        const int barPage = barPageOf_(category);
        for (int code = 1; code <= Count; ++code) {
            const auto other = static_cast<Category>(code);
            if (other != category && (barPageOf_(other) == barPage || inDeskSlots_[at(other)])) clearCategory(other);
        }
    }

    DeskLayoutOf deskLayoutOf_;
    BarPageOf barPageOf_;
    // Per category: its last page show put three thumbnails in the desk
    // slots, and no clear has sent them off since.
    std::array<bool, Count> inDeskSlots_{};
};

}  // namespace game
