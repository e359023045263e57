#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "standins/adnetworks/MainThreadGuard.h"
#include "standins/adnetworks/StandInSwitches.h"

namespace adnetworks {

// What every request carried. A children's app asks for child-directed,
// under-age, non-personalised ads rated G at most, on every network.
struct RequestFlags {
    bool childDirected = true;
    bool underAgeOfConsent = true;
    bool nonPersonalised = true;
    std::string maxAdContentRating = "G";
    bool hasUserConsent = true;  // what the app told the network
    std::vector<std::string> keywords;
};

// A loaded full-screen ad: single use, like the SDKs' objects.
struct FullScreenAd {
    enum class State { Loading, Loaded, Showing, Used };
    Format format = Format::Interstitial;
    std::string unit;
    std::atomic<State> state{State::Loading};
};

// The machinery the three stand-ins share: a seeded load latency, scripted
// outcomes, callbacks either from a thread of the SDK's own or from the frame
// loop (Tick), and the one full-screen ad that may be up.
class StandInNetwork {
public:
    StandInNetwork(std::string name, std::vector<std::string> testUnits);
    ~StandInNetwork();
    StandInNetwork(const StandInNetwork&) = delete;
    StandInNetwork& operator=(const StandInNetwork&) = delete;

    const std::string& Name() const { return name_; }

    // Runs call after `seconds`: on the SDK's own thread when the threads
    // switch is on, otherwise from Tick on the main thread.
    void After(float seconds, std::function<void()> call);
    float NextLatency();
    // Main thread, once a frame: advances the stand-ins' clock.
    static void TickAll(double seconds);
    void Tick(double seconds);

    // The published test units always fill; others follow the switches.
    Outcome OutcomeFor(Format format, const std::string& unit) const;
    Quirk CurrentQuirk() const { return StandInSwitches::QuirkFor(name_); }

    void Record(const RequestFlags& flags) { requests.push_back(flags); }
    std::vector<RequestFlags> requests;  // main thread; every load's flags

    // Full-screen presentation. Show checks come first, in each SDK's order.
    enum class ShowCheck { Ok, NotLoaded, Reused, OtherShowing };
    ShowCheck CheckShow(const std::shared_ptr<FullScreenAd>& ad) const;
    // Puts the creative up; closed(watchedToEnd) runs when the person closes it.
    void Present(const std::shared_ptr<FullScreenAd>& ad, float closeAfterSeconds,
                 std::function<void(bool watchedToEnd)> closed);
    // What the person does: closes the ad that is up (tests and the creative).
    void CloseShown(bool watchedToEnd = true);
    bool IsShowing() const { return bool(showing_); }

    // Banners: created, loaded (shown at once unless hidden), hidden, destroyed.
    // Destroying is idempotent and silences the banner's pending callbacks.
    struct Banner {
        int id = 0;
        std::string unit;
        bool top = true;
        std::atomic<bool> loaded{false}, visible{true}, destroyed{false};
    };
    std::shared_ptr<Banner> CreateBanner(const std::string& unit, bool top);
    // result(outcome) after the latency, unless the banner was destroyed by then.
    void LoadBanner(const std::shared_ptr<Banner>& banner, std::function<void(Outcome)> result,
                    bool alwaysFill = false);
    void SetBannerVisible(const std::shared_ptr<Banner>& banner, bool visible);
    bool DestroyBanner(const std::shared_ptr<Banner>& banner);  // false if already gone
    int LiveBanners() const { return liveBanners_; }

    // Runs on the main thread: at once when called there, posted from an SDK thread.
    static void OnMain(std::function<void()> call);
    // OnMain for a call that touches its stand-in: dropped once the stand-in is gone.
    void OnMainWhileAlive(std::function<void()> call) { OnMain(guard_.Guard(std::move(call))); }

private:
    struct Timed {
        double due;
        std::function<void()> call;
    };
    void WorkerLoop();

    MainThreadGuard guard_;  // first: it outlives the worker thread
    std::string name_;
    std::vector<std::string> testUnits_;
    std::mt19937 rng_;
    double now_ = 0;
    std::vector<Timed> mainQueue_;
    std::shared_ptr<FullScreenAd> showing_;
    int liveBanners_ = 0;
    std::function<void(bool)> closed_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::pair<std::chrono::steady_clock::time_point, std::function<void()>>> workQueue_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace adnetworks
