#pragma once

#include <functional>

namespace adnetworks {

// SDKs call back on threads of their own. Handlers post here and the frame
// loop runs what was posted, in order, on the main thread.
class MainThreadQueue {
public:
    // Any thread.
    static void Post(std::function<void()> call);
    // Main thread: runs everything posted so far; returns how many ran.
    static int Drain();
    // Wraps a handler so that calling it from any thread runs it on the main thread.
    template <typename... Args>
    static std::function<void(Args...)> OnMain(std::function<void(Args...)> handler) {
        return [handler](Args... args) { Post([handler, args...] { handler(args...); }); };
    }
};

}  // namespace adnetworks
