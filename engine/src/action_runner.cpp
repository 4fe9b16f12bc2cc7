// The action runner: advances every running node's actions once a frame.
#include <unordered_map>

#include "engine/actions.hpp"
#include "engine/node.hpp"
#include "frame_timing.hpp"
#include "retained.hpp"
#include "walk_safe_list.hpp"

namespace eng {

struct ActionRunner::State {
    struct Entry {
        detail::Retained<Action> action;
        Node* target;
    };
    // An entry leaves the counts (and its action stops) the moment it is
    // removed, though the list lets its action go only after the pass.
    void retire(Entry& entry) {
        entry.action->stop();
        auto it = liveCount.find(entry.target);
        if (it != liveCount.end() && --it->second == 0) liveCount.erase(it);
    }

    detail::WalkSafeList<Entry> entries;
    std::unordered_map<const Node*, std::size_t> liveCount;   // entries not removed, by node
};

ActionRunner::ActionRunner() : state_(std::make_unique<State>()) {}

ActionRunner::~ActionRunner() { clear(); }

void ActionRunner::add(Action* action, Node* target) {
    if (!action || !target) return;
    detail::Retained<Action> held(action);
    action->start(target);
    state_->entries.add(std::move(held), target);
    ++state_->liveCount[target];
}

void ActionRunner::removeAllFor(const Node* target) {
    auto it = state_->liveCount.find(target);
    if (it == state_->liveCount.end()) return;   // most nodes run nothing
    state_->entries.removeIf(
        [this, target](State::Entry& entry) {
            if (entry.target != target) return false;
            state_->retire(entry);
            return true;
        },
        it->second);
}

void ActionRunner::removeByTag(const Node* target, int tag) {
    if (state_->liveCount.count(target) == 0) return;
    state_->entries.removeIf([this, target, tag](State::Entry& entry) {
        if (entry.target != target || entry.action->getTag() != tag) return false;
        state_->retire(entry);
        return true;
    });
}

std::size_t ActionRunner::countFor(const Node* target) const {
    auto it = state_->liveCount.find(target);
    return it == state_->liveCount.end() ? 0 : it->second;
}

std::size_t ActionRunner::size() const { return state_->entries.size(); }

void ActionRunner::advance(float dt) {
    if (state_->entries.walking()) return;
    // Entries added from here on (by a call-function, say) wait for the next
    // advance, and so do the actions of nodes that start running meanwhile.
    // An action may remove any entry, its own included, or destroy nodes;
    // its action stays alive until the pass is over.
    const std::uint64_t joinedBefore = detail::lastEntrySerial();
    state_->entries.forEach([this, dt, joinedBefore](auto entry) {
        const Node* target = entry->target;
        if (!target->isRunning() || target->enteredAt_ > joinedBefore) return;
        Action* action = entry->action.get();
        action->advance(dt);
        if (entry.removed() || !action->isDone()) return;
        state_->retire(*entry);
        entry.remove();
    });
}

void ActionRunner::clear() {
    state_->entries.removeIf([this](State::Entry& entry) {
        state_->retire(entry);
        return true;
    });
}

}  // namespace eng
