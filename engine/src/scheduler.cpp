// One-shot callbacks: at most one pending call per (node, key).
#include "engine/scheduler.hpp"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/node.hpp"
#include "frame_timing.hpp"
#include "walk_safe_list.hpp"

namespace eng {

struct Scheduler::State {
    struct Entry {
        Node* node;
        std::string key;
        double delay;
        double elapsed;
        std::function<void(float)> callback;
        std::uint64_t serial;   // request order
    };
    // A removed entry is no longer pending, though the list keeps its
    // callback until no pass runs.
    void forget(const Entry& entry) {
        auto it = pendingKeys.find(entry.node);
        if (it == pendingKeys.end()) return;
        std::erase(it->second, entry.key);
        if (it->second.empty()) pendingKeys.erase(it);
    }

    detail::WalkSafeList<Entry> entries;
    // The pending keys of each node: the one-pending rule and the early way
    // out of unscheduleAllFor for the many nodes that have none.
    std::unordered_map<const Node*, std::vector<std::string>> pendingKeys;
};

Scheduler::Scheduler() : state_(std::make_unique<State>()) {}

Scheduler::~Scheduler() = default;

void Scheduler::scheduleOnce(Node* node, const std::string& key, float delay, std::function<void(float)> callback) {
    if (!node || !callback || isScheduled(node, key)) return;
    state_->entries.add(node, key, std::max(0.0, static_cast<double>(delay)), 0.0, std::move(callback), nextSerial_++);
    state_->pendingKeys[node].push_back(key);
}

bool Scheduler::isScheduled(const Node* node, const std::string& key) const {
    auto it = state_->pendingKeys.find(node);
    return it != state_->pendingKeys.end() && std::find(it->second.begin(), it->second.end(), key) != it->second.end();
}

void Scheduler::unschedule(const Node* node, const std::string& key) {
    if (!isScheduled(node, key)) return;
    state_->entries.removeIf(
        [this, node, &key](const State::Entry& entry) {
            if (entry.node != node || entry.key != key) return false;
            state_->forget(entry);
            return true;
        },
        1);
}

void Scheduler::unscheduleAllFor(const Node* node) {
    auto it = state_->pendingKeys.find(node);
    if (it == state_->pendingKeys.end()) return;   // most nodes have nothing pending
    state_->entries.removeIf(
        [this, node](const State::Entry& entry) {
            if (entry.node != node) return false;
            state_->forget(entry);
            return true;
        },
        it->second.size());
}

void Scheduler::beginFrame() {
    frameStart_ = nextSerial_;
    frameEntries_ = detail::lastEntrySerial();
}

void Scheduler::advance(float dt) {
    if (state_->entries.walking()) return;
    // Requests made by the callbacks wait for the next advance; a callback
    // may unschedule or destroy any node.
    const std::uint64_t joinedBefore = frameStart_ == UINT64_MAX ? detail::lastEntrySerial() : frameEntries_;
    state_->entries.forEach([this, dt, joinedBefore](auto pending) {
        State::Entry& entry = *pending;
        if (entry.serial >= frameStart_ || !entry.node->isRunning() || entry.node->enteredAt_ > joinedBefore) return;
        entry.elapsed += dt;
        if (entry.elapsed + detail::kTimeTolerance < entry.delay) return;
        // Removed before the call, so the callback may ask for itself again.
        const auto elapsed = static_cast<float>(entry.elapsed);
        const State::Entry due = pending.take();
        state_->forget(due);
        due.callback(elapsed);
    });
    frameStart_ = UINT64_MAX;
}

std::size_t Scheduler::pendingCount() const { return state_->entries.size(); }

void Scheduler::clear() {
    state_->entries.removeIf([this](const State::Entry& entry) {
        state_->forget(entry);
        return true;
    });
}

}  // namespace eng
