// A list its walkers may change: what they remove is only marked (and
// skipped) until no walk runs, and what they add waits for the next walk.
//
// The engine's services (actions, one-shots, touch listeners, frame updates)
// all call out to game code while they walk their entries, and that code may
// remove any entry, its own included, add new ones, or free nodes whose
// destructors come back to remove more. The list stays consistent through
// all of it: a removed entry is destroyed only once the list no longer
// refers to it, so a destructor that comes back here finds the list whole.
// An entry that has been moved from must release nothing when destroyed
// (as an empty std::function or a null Retained does).
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng::detail {

template <class T>
class WalkSafeList {
    enum class SlotState : unsigned char {
        Present,
        Removed,   // skipped, but its entry lives until no walk runs
        Emptied,   // removed, and its entry already taken out of the list
    };
    struct Slot {
        template <class... Args>
        explicit Slot(std::in_place_t, Args&&... args) : value{std::forward<Args>(args)...} {}
        T value;
        SlotState state = SlotState::Present;
    };

public:
    // Holds the list open as a walk does, for callers that walk a copy of it
    // (or nothing) while code that may remove entries runs. Walks nest; the
    // outermost one to end drops what was removed meanwhile.
    class [[nodiscard]] Walk {
    public:
        explicit Walk(WalkSafeList& list) : list_(list) { ++list_.depth_; }
        ~Walk() {
            if (--list_.depth_ == 0) list_.compact();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        WalkSafeList& list_;
    };

    // The entry a visit is at. It reads the list afresh on every use: a visit
    // that adds entries may move them.
    class Cursor {
    public:
        T& operator*() const { return slot().value; }
        T* operator->() const { return &slot().value; }
        bool removed() const { return slot().state != SlotState::Present; }
        // Marks the entry removed; it lives on until no walk runs.
        void remove() const { list_.mark(slot()); }
        // Removes the entry and hands it over, for a visit that is done with
        // it before it calls out.
        T take() const { return list_.takeOut(slot()); }

    private:
        friend class WalkSafeList;
        Cursor(WalkSafeList& list, std::size_t index) : list_(list), index_(index) {}
        Slot& slot() const { return list_.slots_[index_]; }
        WalkSafeList& list_;
        std::size_t index_;
    };

    WalkSafeList() = default;
    WalkSafeList(const WalkSafeList&) = delete;
    WalkSafeList& operator=(const WalkSafeList&) = delete;
    ~WalkSafeList() {
        // Emptied before the entries go, for destructors that come back to it.
        std::vector<Slot> last = std::move(slots_);
        slots_.clear();
        removed_ = holding_ = 0;
    }

    // Makes an entry of `args` after every entry there is; a walk already
    // running does not see it.
    template <class... Args>
    void add(Args&&... args) {
        slots_.emplace_back(std::in_place, std::forward<Args>(args)...);
    }

    // Removes, in order, the entries `pick` returns true for, stopping after
    // `limit` of them; `pick` may settle its own accounts with each entry it
    // picks. During a walk they are only marked. Otherwise they are destroyed
    // before this returns, once the list is consistent, and their slots are
    // dropped when they are half the list (so that a scene's worth of single
    // removals stays linear). Returns how many it removed.
    template <class Pick>
    std::size_t removeIf(Pick&& pick, std::size_t limit = SIZE_MAX) {
        std::vector<T> removedNow;
        std::size_t count = 0;
        for (std::size_t i = 0; i < slots_.size() && count < limit; ++i) {
            Slot& slot = slots_[i];
            if (slot.state != SlotState::Present || !pick(slot.value)) continue;
            ++count;
            if (depth_ > 0) {
                mark(slot);
            } else {
                removedNow.push_back(takeOut(slot));
            }
        }
        if (depth_ == 0 && removed_ * 2 >= slots_.size()) compact();
        return count;
    }

    void clear() {
        removeIf([](const T&) { return true; });
    }

    // Visits, in order, the entries present when it begins that are not
    // removed by the time their turn comes, each through a Cursor. Walks may
    // nest (a visit may walk again).
    template <class Visit>
    void forEach(Visit&& visit) {
        if (slots_.empty()) return;
        const Walk walk(*this);
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (slots_[i].state == SlotState::Present) visit(Cursor(*this, i));
        }
    }

    // Reads the entries not removed, in order; `read` must not add or remove.
    // It may take each entry's place as well, for at().
    template <class Read>
    void forEachPresent(Read&& read) const {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].state != SlotState::Present) continue;
            if constexpr (std::is_invocable_v<Read&, std::size_t, const T&>) {
                read(i, slots_[i].value);
            } else {
                read(slots_[i].value);
            }
        }
    }
    // The entry at a place forEachPresent gave, while nothing is added or removed.
    const T& at(std::size_t place) const { return slots_[place].value; }

    [[nodiscard]] Walk holdOpen() { return Walk(*this); }
    bool walking() const { return depth_ > 0; }
    std::size_t size() const { return slots_.size() - removed_; }
    bool empty() const { return size() == 0; }

private:
    void mark(Slot& slot) {
        if (slot.state != SlotState::Present) return;
        slot.state = SlotState::Removed;
        ++removed_;
        ++holding_;
    }

    T takeOut(Slot& slot) {
        if (slot.state == SlotState::Present) ++removed_;
        if (slot.state == SlotState::Removed) --holding_;
        slot.state = SlotState::Emptied;
        return std::move(slot.value);
    }

    void compact() {
        if (removed_ == 0) return;
        // The entries still held move out first and go last, with the list
        // consistent again; the emptied ones have nothing left to release.
        std::vector<T> dropped;
        dropped.reserve(holding_);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            Slot& slot = slots_[i];
            if (slot.state == SlotState::Removed) dropped.push_back(std::move(slot.value));
            if (slot.state != SlotState::Present) continue;
            if (kept != i) slots_[kept] = std::move(slot);
            ++kept;
        }
        slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(kept), slots_.end());
        removed_ = holding_ = 0;
    }

    std::vector<Slot> slots_;
    std::size_t removed_ = 0;   // slots removed and not yet dropped
    std::size_t holding_ = 0;   // of those, the ones whose entry is still here
    int depth_ = 0;
};

}  // namespace eng::detail
