// Intrusive reference counting and the end-of-frame autorelease pool.
//
// Every scene-graph object is a Ref. Factories hand out objects that are
// autoreleased: they live to the end of the current frame unless something
// retains them (a parent node, the director, an action runner).
#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    void release();          // frees the object when the count reaches 0
    Ref* autorelease();      // one release at the next pool drain
    unsigned referenceCount() const { return refCount_; }
    virtual ~Ref();

protected:
    Ref() = default;

private:
    unsigned refCount_ = 1;
};

// The pool the factories' objects go to. The director drains it at the end
// of every frame; tests and tools may drain it themselves.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object);
    void drain();            // releases every object added so far (also those added while draining)
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// Allocates T without throwing, runs its init() and autoreleases it; returns
// null (and frees the object) when allocation or init() fails.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args);

}  // namespace eng

#include <new>
#include <utility>

template <class T, class... Args>
T* eng::makeAutoreleased(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object && object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}
