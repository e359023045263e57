#pragma once

#include <memory>
#include <utility>

#include "standins/adnetworks/MainThreadQueue.h"

// SDK callbacks may come from any thread and after their adapter is gone.
// Wrap hands each one to the main thread and drops it there if the owner of
// this guard no longer exists.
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

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
