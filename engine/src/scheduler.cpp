// One-shot callbacks: at most one pending call per (node, key).
#include <algorithm>

#include "engine/node.hpp"
#include "engine/scheduler.hpp"
#include "frame_timing.hpp"

namespace eng {

void Scheduler::scheduleOnce(Node* node, const std::string& key, float delay, std::function<void(float)> callback) {
    if (!node || !callback || isScheduled(node, key)) return;
    entries_.push_back({node, key, std::max(0.0, static_cast<double>(delay)), 0.0, std::move(callback), false, nextSerial_++});
    pendingKeys_[node].push_back(key);
}

bool Scheduler::isScheduled(const Node* node, const std::string& key) const {
    auto it = pendingKeys_.find(node);
    return it != pendingKeys_.end() && std::find(it->second.begin(), it->second.end(), key) != it->second.end();
}

void Scheduler::markRemoved(Entry& entry, Callbacks* dropped) {
    entry.removed = true;
    ++removedCount_;
    if (dropped) dropped->push_back(std::move(entry.callback));
    auto it = pendingKeys_.find(entry.node);
    if (it == pendingKeys_.end()) return;
    std::erase(it->second, entry.key);
    if (it->second.empty()) pendingKeys_.erase(it);
}

void Scheduler::unschedule(const Node* node, const std::string& key) {
    if (!isScheduled(node, key)) return;
    Callbacks dropped;
    for (Entry& entry : entries_) {
        if (entry.removed || entry.node != node || entry.key != key) continue;
        markRemoved(entry, advancing_ ? nullptr : &dropped);
        break;
    }
    if (!advancing_) compact(/*onlyIfSparse=*/true);
}

void Scheduler::unscheduleAllFor(const Node* node) {
    if (!pendingKeys_.contains(node)) return;   // most nodes have nothing pending
    Callbacks dropped;
    for (Entry& entry : entries_) {
        if (!entry.removed && entry.node == node) markRemoved(entry, advancing_ ? nullptr : &dropped);
    }
    if (!advancing_) compact(/*onlyIfSparse=*/true);
}

void Scheduler::beginFrame() {
    frameStart_ = nextSerial_;
    frameEntries_ = detail::lastEntrySerial();
}

void Scheduler::advance(float dt) {
    if (advancing_) return;
    advancing_ = true;
    // Requests made by the callbacks land past `count` and wait for the next
    // advance; a callback may unschedule or destroy any node, so entries are
    // re-read by index.
    const std::size_t count = entries_.size();
    const std::uint64_t joinedBefore = frameStart_ == UINT64_MAX ? detail::lastEntrySerial() : frameEntries_;
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        if (entry.removed || entry.serial >= frameStart_ || !entry.node->isRunning() ||
            entry.node->enteredAt_ > joinedBefore)
            continue;
        entry.elapsed += dt;
        if (entry.elapsed + detail::kTimeTolerance < entry.delay) continue;
        // Removed before the call, so the callback may ask for itself again.
        const auto elapsed = static_cast<float>(entry.elapsed);
        std::function<void(float)> callback = std::move(entry.callback);
        markRemoved(entry, nullptr);
        callback(elapsed);
    }
    advancing_ = false;
    frameStart_ = UINT64_MAX;
    compact(/*onlyIfSparse=*/false);
}

std::size_t Scheduler::pendingCount() const { return entries_.size() - removedCount_; }

void Scheduler::clear() {
    Callbacks dropped;
    for (Entry& entry : entries_) {
        if (!entry.removed) markRemoved(entry, advancing_ ? nullptr : &dropped);
    }
    if (!advancing_) compact(/*onlyIfSparse=*/false);
}

void Scheduler::compact(bool onlyIfSparse) {
    if (removedCount_ == 0 || (onlyIfSparse && removedCount_ * 2 < entries_.size())) return;
    // Callbacks are destroyed only once the list is consistent again:
    // destroying one can release what it captured, and that may come back here.
    Callbacks dropped;
    std::size_t kept = 0;
    for (Entry& entry : entries_) {
        if (entry.removed) {
            if (entry.callback) dropped.push_back(std::move(entry.callback));
        } else {
            if (&entries_[kept] != &entry) entries_[kept] = std::move(entry);
            ++kept;
        }
    }
    entries_.resize(kept);
    removedCount_ = 0;
}

}  // namespace eng
