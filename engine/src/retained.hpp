// An owning reference to a Ref: retains on taking hold, releases when it goes.
#pragma once

#include <utility>

namespace eng::detail {

template <class T>
class Retained {
public:
    Retained() = default;
    explicit Retained(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Retained(Retained&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Retained& operator=(Retained&& other) noexcept {
        // Released only once this holds the new object: the release may free
        // something whose destructor comes back to read this.
        T* previous = std::exchange(object_, std::exchange(other.object_, nullptr));
        if (previous) previous->release();
        return *this;
    }
    Retained(const Retained&) = delete;
    Retained& operator=(const Retained&) = delete;
    ~Retained() {
        if (object_) object_->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

}  // namespace eng::detail
