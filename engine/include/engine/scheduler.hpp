// One-shot callbacks after a delay, at most one pending per (node, key).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Node;

class Scheduler {
public:
    // Ignored while a call for (node, key) is pending. Counts from the next
    // advance, so a delay of 0 fires in the next advance.
    void scheduleOnce(Node* node, const std::string& key, float delay, std::function<void(float)> callback);
    bool isScheduled(const Node* node, const std::string& key) const;
    void unschedule(const Node* node, const std::string& key);
    void unscheduleAllFor(const Node* node);
    // Fires what is due, in request order; the entry is removed before its
    // callback runs. Calls of nodes that are not running wait.
    void advance(float dt);
    std::size_t pendingCount() const;
    void clear();

private:
    struct Entry {
        Node* node;
        std::string key;
        float delay;
        double elapsed;
        std::function<void(float)> callback;
        bool removed;
        bool fresh;      // requested during this frame: starts counting next advance
    };
    std::vector<Entry> entries_;
};

}  // namespace eng
