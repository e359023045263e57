// The main thread's half of HttpClient, the same on every platform.
#include "engine/io/HttpClient.h"

namespace engine {

void HttpClient::Poll() {
    std::vector<Done> done;
    {
        std::lock_guard lock(mutex_);
        done.swap(done_);
    }
    for (Done& d : done) {
        auto it = waiting_.find(d.id);
        if (it == waiting_.end()) continue;
        std::shared_ptr<HttpRequest> request = std::move(it->second);
        waiting_.erase(it);
        request->response_ = std::move(d.response);
        request->completion.Complete();
    }
}

}  // namespace engine
