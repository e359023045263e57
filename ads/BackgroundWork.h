#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/io/Background.h"

// Work handed to another thread, so that no frame waits for it.
template <class T>
std::shared_ptr<std::future<T>> InBackground(std::function<T()> work) {
    // Without a thread to spare the work runs here; a dropped one is not waited for.
    return std::make_shared<std::future<T>>(engine::RunInBackground(std::move(work)));
}

// Resumes the routine once the work is done. Awaited as a named value: a
// temporary awaiter holding a capture is destroyed twice by this compiler's
// coroutines.
template <class T>
engine::WaitUntil Finished(std::shared_ptr<std::future<T>> work) {
    return {
        [work] { return work->wait_for(std::chrono::seconds(0)) == std::future_status::ready; }};
}
