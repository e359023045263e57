#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

// Base of everything a Ref can point at (scene objects and components). Each
// instance owns a token that dies with it; a copy is a new thing with a new token.
class Trackable {
public:
    Trackable() : alive_(std::make_shared<char>()) {}
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    std::weak_ptr<char> AliveToken() const { return alive_; }

private:
    std::shared_ptr<char> alive_;
};

// A handle to a scene object or component owned elsewhere. It reads as absent
// (false, get() == nullptr) once the target has been freed, never dangling.
// A destroyed target stays readable until the end of the frame, when it is freed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) alive_ = static_cast<const Trackable*>(target)->AliveToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return alive_.expired() ? nullptr : ptr_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> alive_;
};

// Lists the Ref fields of a component so that a copied tree can point its
// references at the copy (see Component::VisitRefs).
class RefVisitor {
public:
    virtual ~RefVisitor() = default;

    template <typename T>
    void operator()(Ref<T>& ref) {
        T* target = ref.get();
        if (!target) return;
        Trackable* mapped = Map(static_cast<Trackable*>(target));
        if (mapped != static_cast<Trackable*>(target)) ref = Ref<T>(static_cast<T*>(mapped));
    }
    template <typename T>
    void operator()(std::vector<Ref<T>>& refs) {
        for (Ref<T>& ref : refs) (*this)(ref);
    }

protected:
    // Returns the replacement for target, or target itself to keep it.
    virtual Trackable* Map(Trackable* target) = 0;
};

}  // namespace engine
