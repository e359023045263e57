#pragma once

#include <atomic>
#include <functional>
#include <system_error>
#include <thread>

#include "engine/io/Background.h"

namespace testsupport {

// While alive, lets `allowed` threads start through engine::StartThread, then
// refuses the rest the way a system out of threads does.
class RefusingThreads {
public:
    explicit RefusingThreads(int allowed = 0)
        : scope_([this, allowed](std::function<void()> work) {
              if (starts_.load() >= allowed)
                  throw std::system_error(
                      std::make_error_code(std::errc::resource_unavailable_try_again));
              ++starts_;
              return std::thread(std::move(work));
          }) {}

    int Starts() const { return starts_.load(); }

private:
    std::atomic<int> starts_{0};
    engine::ScopedThreadStarter scope_;
};

}  // namespace testsupport
