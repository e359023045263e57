#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast event: listeners are added and removed by the handle Add returns
// and are called in the order they were added. A listener may remove itself or
// others while the event is being raised.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Handle = uint64_t;

    Handle Add(Handler handler) {
        listeners_.push_back({++lastHandle_, std::move(handler)});
        return lastHandle_;
    }
    void Remove(Handle handle) {
        for (auto& l : listeners_)
            if (l.handle == handle) l.handler = nullptr;
        Compact();
    }
    void Clear() {
        for (auto& l : listeners_) l.handler = nullptr;
        Compact();
    }
    bool Empty() const {
        for (const auto& l : listeners_)
            if (l.handler) return false;
        return true;
    }
    void Invoke(Args... args) {
        ++raising_;
        // Index loop: listeners added while raising are not called this time.
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i) {
            Handler h = listeners_[i].handler;  // a copy survives self-removal
            if (h) h(args...);
        }
        --raising_;
        Compact();
    }

private:
    struct Listener {
        Handle handle;
        Handler handler;
    };
    void Compact() {
        if (raising_) return;
        std::erase_if(listeners_, [](const Listener& l) { return !l.handler; });
    }
    std::vector<Listener> listeners_;
    Handle lastHandle_ = 0;
    int raising_ = 0;
};

}  // namespace engine
