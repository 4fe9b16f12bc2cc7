// One-shot callbacks after a delay, at most one pending per (node, key).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace eng {

class Node;

class Scheduler {
public:
    Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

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
    struct State;
    std::unique_ptr<State> state_;
    std::uint64_t nextSerial_ = 0;
    std::uint64_t frameStart_ = UINT64_MAX;   // no frame opened: count everything present
    std::uint64_t frameEntries_ = 0;          // the last node entry before the frame opened
};

}  // namespace eng
