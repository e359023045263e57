#include "standins/adnetworks/StandInNetwork.h"

#include <algorithm>
#include <system_error>

#include "engine/io/Background.h"

#include "standins/adnetworks/CreativePresenter.h"
#include "standins/adnetworks/MainThreadQueue.h"

namespace adnetworks {
namespace {
std::vector<StandInNetwork*>& Live() {
    // Never freed: stand-ins held by statics may outlive any other static.
    static auto* live = new std::vector<StandInNetwork*>;
    return *live;
}
// Set on the SDKs' own threads. What runs there never reads the switches: the
// settings store belongs to the main thread, and a switch turned meanwhile
// must not keep a callback on the SDK's thread.
thread_local bool onSdkThread = false;
}  // namespace

// The name's length is added to the seed: with seed 1, the eight letters of APPLOVIN give 9. Runs
// repeat, while names of different lengths draw different latencies.
StandInNetwork::StandInNetwork(std::string name, std::vector<std::string> testUnits)
    : name_(std::move(name)),
      testUnits_(std::move(testUnits)),
      rng_(StandInSwitches::Seed() + unsigned(name_.size())) {
    Live().push_back(this);
}

// Takes down an ad that is still up without running its closed callback. stopping_ is set under
// the mutex so the worker cannot miss the wake between testing it and waiting. The join waits for
// a call already running; calls still queued are dropped.
StandInNetwork::~StandInNetwork() {
    std::erase(Live(), this);
    if (showing_ && CreativePresenter::current) CreativePresenter::current->RemoveFullScreen();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

float StandInNetwork::NextLatency() {
    // A negative setting counts as zero, which makes the latency zero as well.
    const float longest = std::max(0.0f, StandInSwitches::MaxLatency());
    return std::uniform_real_distribution<float>(longest / 4, longest)(rng_);
}

void StandInNetwork::After(float seconds, std::function<void()> call) {
    if (!StandInSwitches::Threaded()) {
        mainQueue_.push_back({now_ + seconds, std::move(call)});
        return;
    }
    // Threaded calls are timed by the steady clock, not by now_, so they come due even while the
    // frame loop stands still.
    const auto due = std::chrono::steady_clock::now() +
                     std::chrono::microseconds(int64_t(double(seconds) * 1e6));
    {
        std::lock_guard lock(mutex_);
        // Started on first use. The new thread blocks on the mutex, held here, until the call
        // below is queued.
        if (!worker_.joinable()) {
            try {
                worker_ = engine::StartThread([this] { WorkerLoop(); });
            } catch (const std::system_error&) {
                // No thread for the SDK: its calls come from the frame loop instead.
                mainQueue_.push_back({now_ + seconds, std::move(call)});
                return;
            }
        }
        workQueue_.emplace_back(due, std::move(call));
    }
    // The worker may be sleeping towards a later call; waking it makes it look again for the
    // earliest one.
    wake_.notify_all();
}

void StandInNetwork::WorkerLoop() {
    onSdkThread = true;
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (workQueue_.empty()) {
            // No predicate is needed: after a wake, spurious or not, the loop tests stopping_ and
            // the queue again.
            wake_.wait(lock);
            continue;
        }
        // min_element picks the first of equal times, so ties run in the order they were queued.
        auto next = std::min_element(workQueue_.begin(), workQueue_.end(),
                                     [](auto& a, auto& b) { return a.first < b.first; });
        // A copy: After() may grow the queue while this waits, moving its entries.
        const auto due = next->first;
        if (due > std::chrono::steady_clock::now()) {
            wake_.wait_until(lock, due);
            continue;
        }
        // Removed while still locked, because another thread's After could invalidate the
        // iterator, then run unlocked so that callers of After do not wait for it.
        auto call = std::move(next->second);
        workQueue_.erase(next);
        lock.unlock();
        call();
        lock.lock();
    }
}

void StandInNetwork::TickAll(double seconds) {
    for (StandInNetwork* network : std::vector<StandInNetwork*>(Live())) network->Tick(seconds);
}

void StandInNetwork::Tick(double seconds) {
    now_ += seconds;
    // Calls made by a call run on a later tick, as a real SDK's would.
    std::vector<Timed> due;
    // Calls not yet due stay in front and the rest move out before one runs, since a running call
    // may push to mainQueue_. At now_ 1.0, a call due at 1.0 runs and one due at 1.1 stays.
    auto split = std::stable_partition(mainQueue_.begin(), mainQueue_.end(),
                                       [&](const Timed& t) { return t.due > now_; });
    std::move(split, mainQueue_.end(), std::back_inserter(due));
    mainQueue_.erase(split, mainQueue_.end());
    // Stable, like the partition, so calls due at the same moment keep their queued order; a
    // displayed event followed by a hidden one relies on this.
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.due < b.due; });
    for (auto& t : due) t.call();
}

Outcome StandInNetwork::OutcomeFor(Format format, const std::string& unit) const {
    if (std::find(testUnits_.begin(), testUnits_.end(), unit) != testUnits_.end())
        return Outcome::Fill;
    return StandInSwitches::OutcomeFor(name_, format);
}

// The ad's own state is tested before showing_, so showing the ad that is already up gives Reused,
// not OtherShowing.
StandInNetwork::ShowCheck StandInNetwork::CheckShow(const std::shared_ptr<FullScreenAd>& ad) const {
    if (!ad) return ShowCheck::NotLoaded;
    // Read once, as the SDK's thread may turn Loading into Loaded between the tests.
    const auto state = ad->state.load();
    if (state == FullScreenAd::State::Showing || state == FullScreenAd::State::Used)
        return ShowCheck::Reused;
    if (state != FullScreenAd::State::Loaded) return ShowCheck::NotLoaded;
    if (showing_) return ShowCheck::OtherShowing;
    return ShowCheck::Ok;
}

void StandInNetwork::Present(const std::shared_ptr<FullScreenAd>& ad, float closeAfterSeconds,
                             std::function<void(bool)> closed) {
    // State, slot and callback are in place before the presenter is called, so a creative that
    // closes at once finds them.
    ad->state = FullScreenAd::State::Showing;
    showing_ = ad;
    closed_ = std::move(closed);
    if (CreativePresenter::current)
        CreativePresenter::current->ShowFullScreen(name_, ad->format, closeAfterSeconds,
                                                   [this] { CloseShown(true); });
}

void StandInNetwork::CloseShown(bool watchedToEnd) {
    // A second close of the same ad ends here, so its callback runs once.
    if (!showing_) return;
    showing_->state = FullScreenAd::State::Used;
    showing_.reset();
    if (CreativePresenter::current) CreativePresenter::current->RemoveFullScreen();
    // Moved out, with the slot already free, so a callback that presents another ad can fill
    // showing_ and closed_ without this close wiping them.
    auto closed = std::move(closed_);
    closed_ = nullptr;
    if (closed) closed(watchedToEnd);
}

void StandInNetwork::OnMain(std::function<void()> call) {
    if (onSdkThread)
        MainThreadQueue::Post(std::move(call));
    else
        call();
}

std::shared_ptr<StandInNetwork::Banner> StandInNetwork::CreateBanner(const std::string& unit,
                                                                     bool top) {
    auto banner = std::make_shared<Banner>();
    static int lastId = 0;  // one numbering for every network's banners
    banner->id = ++lastId;
    banner->unit = unit;
    banner->top = top;
    ++liveBanners_;
    return banner;
}

void StandInNetwork::LoadBanner(const std::shared_ptr<Banner>& banner,
                                std::function<void(Outcome)> result, bool alwaysFill) {
    // Outcome and name are settled now, so the delayed call needs neither the switches nor this
    // object.
    const Outcome outcome = alwaysFill ? Outcome::Fill : OutcomeFor(Format::Banner, banner->unit);
    const std::string network = name_;
    if (CreativePresenter::current)
        CreativePresenter::current->RequestBanner(banner->id, banner->top);
    After(NextLatency(), [banner, outcome, result, network] {
        if (banner->destroyed) return;
        const bool filled = outcome == Outcome::Fill;
        if (filled) banner->loaded = true;
        OnMain([banner, network, filled] {
            CreativePresenter* presenter = CreativePresenter::current;
            // Tested again, because the banner may have been destroyed while this waited in the
            // main-thread queue.
            if (banner->destroyed || !presenter) return;
            if (!filled)
                presenter->RemoveBanner(banner->id);
            else if (banner->visible)
                presenter->ShowBanner(banner->id, network, banner->top);
            else
                presenter->SetBannerVisible(banner->id, false);  // loaded, kept hidden
        });
        // Runs on the current thread, not through OnMain, so with threads on the result can arrive
        // before the banner is drawn.
        result(outcome);
    });
}

void StandInNetwork::SetBannerVisible(const std::shared_ptr<Banner>& banner, bool visible) {
    if (!banner || banner->destroyed) return;
    banner->visible = visible;
    // Until the load ends, storing the wish is enough; the load's callback reads visible and
    // applies it.
    if (!banner->loaded || !CreativePresenter::current) return;
    if (visible)
        CreativePresenter::current->ShowBanner(banner->id, name_, banner->top);
    else
        CreativePresenter::current->SetBannerVisible(banner->id, false);
}

bool StandInNetwork::DestroyBanner(const std::shared_ptr<Banner>& banner) {
    // The exchange lets just the first call through, so liveBanners_ drops once per banner.
    if (!banner || banner->destroyed.exchange(true)) return false;
    --liveBanners_;
    if (CreativePresenter::current) CreativePresenter::current->RemoveBanner(banner->id);
    return true;
}

}  // namespace adnetworks
