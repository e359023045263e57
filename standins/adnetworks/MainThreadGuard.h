#pragma once

#include <memory>
#include <utility>

#include "standins/adnetworks/MainThreadQueue.h"

// SDK callbacks may come from any thread and after their owner is gone.
// Wrap hands each one to the main thread and drops it there if the owner of
// this guard no longer exists; Guard only drops it, for a call that is
// already on its way to the main thread.
class MainThreadGuard {
public:
    template <typename F>
    auto Wrap(F handler) const {
        std::weak_ptr<int> alive = alive_;
        return [alive, handler](auto... args) {
            adnetworks::MainThreadQueue::Post([alive, handler, args...]() mutable {
                if (alive.lock()) handler(args...);
            });
        };
    }

    template <typename F>
    auto Guard(F handler) const {
        std::weak_ptr<int> alive = alive_;
        return [alive, handler]() mutable {
            if (alive.lock()) handler();
        };
    }

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
