// The list the engine's services walk: additions and removals during a walk,
// nested walks, and when removed entries are destroyed.
#include "walk_safe_list.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace eng::detail {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An entry that writes its id into `gone` when it is destroyed (not when a
// moved-from husk of it is), and may then run a last word.
class Entry {
public:
    Entry(int id, std::vector<int>& gone, std::function<void()> lastWord = nullptr)
        : id_(id), gone_(&gone), lastWord_(std::move(lastWord)) {}
    Entry(Entry&& other) noexcept
        : id_(other.id_), gone_(std::exchange(other.gone_, nullptr)), lastWord_(std::move(other.lastWord_)) {}
    // Lets go of what it held, as a std::function or a Retained does.
    Entry& operator=(Entry&& other) noexcept {
        // The old value moves into a local, so it is destroyed as the operator returns, after the
        // members hold the new value. Its last word then finds this slot already filled. Assigning
        // 2 over a live 1 logs 1; over a husk it logs nothing.
        Entry previous(std::move(*this));
        id_ = other.id_;
        gone_ = std::exchange(other.gone_, nullptr);
        lastWord_ = std::move(other.lastWord_);
        return *this;
    }
    ~Entry() {
        if (!gone_) return;
        // The id goes in before the last word runs, so whatever the last word destroys is logged
        // after it.
        gone_->push_back(id_);
        if (lastWord_) lastWord_();
    }
    int id() const { return id_; }

private:
    int id_;
    // Null in a husk, which makes its destructor return at once; otherwise the vector must outlive
    // the entry.
    std::vector<int>* gone_;
    std::function<void()> lastWord_;
};

class WalkSafeListTest : public ::testing::Test {
protected:
    void add(std::initializer_list<int> ids) {
        for (int id : ids) list.add(id, gone);
    }
    std::size_t remove(int id) {
        return list.removeIf([id](const Entry& entry) { return entry.id() == id; });
    }
    std::vector<int> walk() {
        std::vector<int> seen;
        list.forEach([&seen](auto entry) { seen.push_back(entry->id()); });
        return seen;
    }

    // Declared first, so it outlives the list's last entries.
    std::vector<int> gone;
    WalkSafeList<Entry> list;
};

TEST_F(WalkSafeListTest, AWalkVisitsInOrderAndEntriesAddedDuringItWaitForTheNext) {
    add({1, 2});
    std::vector<int> seen;
    list.forEach([&](auto entry) {
        seen.push_back(entry->id());
        if (entry->id() == 1) add({3, 4});
        EXPECT_EQ(entry->id(), seen.back()) << "the cursor still reads its entry after the list grew";
    });
    // The walk's end is fixed when it starts: 3 and 4 are stored during the visit of 1, yet the
    // cursor stops after 2.
    EXPECT_THAT(seen, ElementsAre(1, 2));
    EXPECT_THAT(walk(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(list.size(), 4u);
}

TEST_F(WalkSafeListTest, EntriesRemovedDuringAWalkAreSkippedAndDestroyedWhenItEnds) {
    add({1, 2, 3, 4});
    std::vector<int> seen;
    list.forEach([&](auto entry) {
        seen.push_back(entry->id());
        if (entry->id() != 1) return;
        entry.remove();   // itself
        EXPECT_TRUE(entry.removed());
        EXPECT_EQ(remove(3), 1u);   // one further on
        // The size counts live entries: 4 less the visited 1 and the marked 3, though both objects
        // still exist.
        EXPECT_EQ(list.size(), 2u);
        EXPECT_THAT(gone, IsEmpty()) << "removed entries live until the walk ends";
        EXPECT_EQ(entry->id(), 1) << "the visit may still read its own entry";
    });
    EXPECT_THAT(seen, ElementsAre(1, 2, 4));
    EXPECT_THAT(gone, ElementsAre(1, 3));
    EXPECT_THAT(walk(), ElementsAre(2, 4));
}

TEST_F(WalkSafeListTest, NestedWalksDestroyWhatTheyRemovedOnlyWhenTheOutermostEnds) {
    add({1, 2, 3});
    std::vector<int> outer, inner;
    list.forEach([&](auto entry) {
        outer.push_back(entry->id());
        if (entry->id() != 1) return;
        add({4});   // before the inner walk begins: it sees it
        // This walk has its own end: it reaches 4, while the outer one stops after 3. Finishing
        // must not erase the marked 2, because the outer cursor still stands on 1.
        list.forEach([&](auto nested) {
            inner.push_back(nested->id());
            if (nested->id() == 2) nested.remove();
        });
        EXPECT_TRUE(list.walking());
        EXPECT_THAT(gone, IsEmpty()) << "the outer walk still runs";
    });
    EXPECT_THAT(inner, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(outer, ElementsAre(1, 3)) << "2 went in the inner walk; 4 came after the outer one began";
    EXPECT_FALSE(list.walking());
    EXPECT_THAT(gone, ElementsAre(2));
    EXPECT_THAT(walk(), ElementsAre(1, 3, 4));
}

TEST_F(WalkSafeListTest, ARemovalOutsideAWalkDestroysAtOnceUpToItsLimit) {
    add({1, 2, 1, 3, 1});
    // The limit counts matches, not entries looked at: 2 takes the first two 1s and leaves the one
    // at the end.
    EXPECT_EQ(list.removeIf([](const Entry& entry) { return entry.id() == 1; }, 2), 2u);
    EXPECT_THAT(gone, ElementsAre(1, 1));
    EXPECT_THAT(walk(), ElementsAre(2, 3, 1));
    EXPECT_EQ(remove(7), 0u);
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_THAT(gone, ElementsAre(1, 1, 2, 3, 1));
    EXPECT_THAT(walk(), IsEmpty());
}

TEST_F(WalkSafeListTest, AHeldListOnlyMarksUntilTheHoldEnds) {
    add({1, 2});
    {
        // The guard needs a name: an unnamed temporary would end the hold at this statement, and
        // remove(1) would destroy its entry at once.
        const auto held = list.holdOpen();
        remove(1);
        EXPECT_THAT(gone, IsEmpty());
        EXPECT_THAT(walk(), ElementsAre(2));
    }
    EXPECT_THAT(gone, ElementsAre(1));
}

TEST_F(WalkSafeListTest, ATakenEntryIsTheVisitsToDestroy) {
    add({1, 2});
    list.forEach([&](auto entry) {
        if (entry->id() != 1) return;
        // Entry can only be moved, so the list keeps a husk that logs nothing when it is erased.
        // The 1 is logged by `taken` as the visit returns, so `gone` is still empty inside it.
        const Entry taken = entry.take();
        EXPECT_TRUE(entry.removed());
        EXPECT_EQ(list.size(), 1u);
        EXPECT_THAT(gone, IsEmpty());
    });
    EXPECT_THAT(gone, ElementsAre(1)) << "destroyed with the visit's copy, and only once";
    EXPECT_THAT(walk(), ElementsAre(2));
}

// A destroyed entry may reach back into the list (an action's release frees
// a node, whose destructor removes that node's other entries).
TEST_F(WalkSafeListTest, AnEntryDestroyedAfterRemovalFindsTheListConsistent) {
    std::vector<std::size_t> sizesSeen;
    // Runs from the destructor of 1 and reads, shrinks, grows and walks the list that is letting
    // it go. The 9 it adds carries no last word, so the chain ends there.
    auto reachBack = [&] {
        sizesSeen.push_back(list.size());
        remove(2);
        list.add(9, gone);
        EXPECT_THAT(walk(), testing::Not(testing::Contains(2)));
    };
    list.add(1, gone, reachBack);
    add({2, 3});
    list.forEach([](auto entry) {
        if (entry->id() == 1) entry.remove();
    });
    EXPECT_THAT(gone, ElementsAre(1, 2));
    EXPECT_THAT(walk(), ElementsAre(3, 9));

    list.add(1, gone, reachBack);
    add({2});
    remove(1);   // outside a walk: at once
    EXPECT_THAT(walk(), ElementsAre(3, 9, 9));
    // An entry is no longer counted when its destructor runs: 1, 2, 3 less the 1 gives 2, then 3,
    // 9, 1, 2 less the 1 gives 3.
    EXPECT_THAT(sizesSeen, ElementsAre(2u, 3u));
    EXPECT_THAT(gone, ElementsAre(1, 2, 1, 2));
}

TEST_F(WalkSafeListTest, TheListsEndFreesEveryEntryOnce) {
    {
        WalkSafeList<Entry> doomed;
        // This last word runs while `doomed` itself is being destroyed, so the list has to read as
        // empty before its first entry goes.
        doomed.add(1, gone, [&doomed] { EXPECT_TRUE(doomed.empty()); });
        doomed.add(2, gone);
        doomed.forEach([](auto entry) {
            if (entry->id() == 2) entry.remove();
        });
        doomed.add(3, gone);
    }
    // 2 went when the walk ended; 1 and 3 stayed until the closing brace and go in list order.
    EXPECT_THAT(gone, ElementsAre(2, 1, 3));
}

}  // namespace
}  // namespace eng::detail
