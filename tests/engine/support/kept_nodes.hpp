// Nodes a test keeps alive (and usually running) outside any scene, with
// the engine reset after them.
#pragma once

#include <vector>

#include "engine/director.hpp"
#include "engine/node.hpp"
#include "engine/ref.hpp"

namespace eng::testing {

class KeptNodes {
public:
    KeptNodes() = default;
    KeptNodes(const KeptNodes&) = delete;
    KeptNodes& operator=(const KeptNodes&) = delete;
    ~KeptNodes() { releaseAll(); }

    // Retains the node and, unless asked otherwise, makes it run.
    template <class T>
    T* keep(T* node, bool running = true) {
        node->retain();
        if (running) node->onEnter();
        nodes_.push_back(node);
        return node;
    }

    // Cleans up and releases every kept node, then resets the director and
    // drains the pool: nothing of the test outlives it.
    void releaseAll() {
        for (Node* node : nodes_) {
            if (node->isRunning()) node->onExit();
            node->cleanup();
            node->release();
        }
        nodes_.clear();
        Director::reset();
        AutoreleasePool::instance().drain();
    }

private:
    std::vector<Node*> nodes_;
};

}  // namespace eng::testing
