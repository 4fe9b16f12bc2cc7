// One-shot callbacks after a delay, at most one pending per (node, key).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Node;

class Scheduler {
public:
    // Ignored while a call for (node, key) is pending (the first timer
    // stays), and for a null node. Counts from the next advance, so a delay
    // of 0 fires in the next advance. The callback gets the time counted.
    void scheduleOnce(Node* node, const std::string& key, float delay, std::function<void(float)> callback);
    bool isScheduled(const Node* node, const std::string& key) const;
    void unschedule(const Node* node, const std::string& key);
    void unscheduleAllFor(const Node* node);
    // Fires what is due, in request order; the entry is removed before its
    // callback runs, so the callback may request itself again. Calls of
    // nodes that are not running wait; calls requested during the pass wait
    // for the next one.
    void advance(float dt);
    // Opens a frame: calls requested from here on (during the frame's
    // actions, say), and those of nodes that start running from here on,
    // first count in the next frame's advance. The director calls it before
    // it advances anything.
    void beginFrame();
    std::size_t pendingCount() const;
    void clear();

private:
    struct Entry {
        Node* node;
        std::string key;
        double delay;
        double elapsed;
        std::function<void(float)> callback;
        bool removed;
        std::uint64_t serial;   // request order
    };
    using Callbacks = std::vector<std::function<void(float)>>;
    // Marks the entry removed; its callback goes to `dropped` (destroyed by
    // the caller once the lists are consistent), or stays until the pass ends.
    void markRemoved(Entry& entry, Callbacks* dropped);
    void compact(bool onlyIfSparse);
    std::vector<Entry> entries_;
    // The pending keys of each node: the one-pending rule and the early way
    // out of unscheduleAllFor for the many nodes that have none.
    std::unordered_map<const Node*, std::vector<std::string>> pendingKeys_;
    std::size_t removedCount_ = 0;
    bool advancing_ = false;
    std::uint64_t nextSerial_ = 0;
    std::uint64_t frameStart_ = UINT64_MAX;   // no frame opened: count everything present
    std::uint64_t frameEntries_ = 0;          // the last node entry before the frame opened
};

}  // namespace eng
