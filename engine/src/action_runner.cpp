// The action runner: advances every running node's actions once a frame.
#include <algorithm>

#include "engine/actions.hpp"
#include "engine/node.hpp"
#include "frame_timing.hpp"

namespace eng {

ActionRunner::~ActionRunner() { clear(); }

void ActionRunner::add(Action* action, Node* target) {
    if (!action || !target) return;
    action->retain();
    action->start(target);
    entries_.push_back({action, target, false});
    ++liveCount_[target];
}

void ActionRunner::markRemoved(Entry& entry) {
    entry.removed = true;
    entry.action->stop();
    ++removedCount_;
    auto it = liveCount_.find(entry.target);
    if (it != liveCount_.end() && --it->second == 0) liveCount_.erase(it);
}

void ActionRunner::removeAllFor(const Node* target) {
    auto it = liveCount_.find(target);
    if (it == liveCount_.end()) return;   // most nodes run nothing
    std::size_t left = it->second;
    // Outside a pass the actions are released at once, but only after the
    // scan: freeing one can free nodes whose destructors come back here.
    std::vector<Action*> released;
    for (std::size_t i = 0; i < entries_.size() && left > 0; ++i) {
        Entry& entry = entries_[i];
        if (entry.removed || entry.target != target) continue;
        markRemoved(entry);
        --left;
        if (!advancing_) {
            released.push_back(entry.action);
            entry.action = nullptr;
        }
    }
    if (advancing_) return;   // the pass releases them when it is over
    compact(/*onlyIfSparse=*/true);
    for (Action* action : released) action->release();
}

std::size_t ActionRunner::countFor(const Node* target) const {
    auto it = liveCount_.find(target);
    return it == liveCount_.end() ? 0 : it->second;
}

std::size_t ActionRunner::size() const { return entries_.size() - removedCount_; }

void ActionRunner::advance(float dt) {
    if (advancing_) return;
    advancing_ = true;
    // Entries added from here on (by a call-function, say) wait for the next
    // advance, and so do the actions of nodes that start running meanwhile.
    // An action may remove any entry, its own included, or destroy nodes:
    // entries are re-read by index (the reference below only until the
    // action runs) and their actions stay alive until the pass is over.
    const std::size_t count = entries_.size();
    const std::uint64_t joinedBefore = detail::lastEntrySerial();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = entries_[i];
        if (entry.removed || !entry.target->isRunning() || entry.target->enteredAt_ > joinedBefore) continue;
        Action* action = entry.action;
        action->advance(dt);
        if (!entries_[i].removed && action->isDone()) markRemoved(entries_[i]);
    }
    advancing_ = false;
    compact(/*onlyIfSparse=*/false);
}

void ActionRunner::compact(bool onlyIfSparse) {
    if (removedCount_ == 0 || (onlyIfSparse && removedCount_ * 2 < entries_.size())) return;
    std::vector<Action*> finished;
    std::erase_if(entries_, [&finished](const Entry& entry) {
        if (entry.removed && entry.action) finished.push_back(entry.action);
        return entry.removed;
    });
    removedCount_ = 0;
    // Released only now: freeing an action can free what its callback held,
    // and that may come back here to remove more.
    for (Action* action : finished) action->release();
}

void ActionRunner::clear() {
    for (Entry& entry : entries_) {
        if (!entry.removed) markRemoved(entry);
    }
    if (!advancing_) compact(/*onlyIfSparse=*/false);
}

}  // namespace eng
