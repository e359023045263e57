#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/io/Prefs.h"
#include "standins/adnetworks/AdmobStandIn.h"
#include "standins/adnetworks/CreativePresenter.h"
#include "standins/adnetworks/MainThreadQueue.h"
#include "standins/adnetworks/MaxStandIn.h"
#include "standins/adnetworks/StandInNetwork.h"
#include "testsupport/RefusingThreads.h"

namespace adnetworks {
namespace {

class StandInThreads : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::DeleteAll();
        StandInSwitches::SetThreaded(true);
        StandInSwitches::SetMaxLatency(0.01f);
    }
    void TearDown() override {
        MainThreadQueue::Drain();
        engine::Prefs::DeleteAll();
    }
    // The frame loop while the SDK works: it drains the queue and, as the app
    // does, writes the settings store, which the SDK's thread must not touch.
    static bool PumpUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (int frame = 0; !done() && std::chrono::steady_clock::now() < until; ++frame) {
            MainThreadQueue::Drain();
            engine::Prefs::SetInt("Frame", frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Waits on the SDK's thread alone, draining nothing.
    static bool PumpUntilPosted(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return done();
    }
};

TEST_F(StandInThreads, CallbacksComeFromTheSdksThreadAndReachTheMainThreadThroughTheQueue) {
    AdmobStandIn sdk;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id calledOn;
    bool handled = false;
    sdk.Initialize([&] {
        calledOn = std::this_thread::get_id();
        MainThreadQueue::Post([&] { handled = true; });
    });
    EXPECT_TRUE(PumpUntil([&] { return handled; }));
    EXPECT_NE(calledOn, mainThread);
}

// The SDK's thread starts through the engine, so a system out of threads is
// met as on a device: the calls then come from the frame loop instead.
TEST_F(StandInThreads, WithoutAThreadTheCallsComeFromTheFrameLoop) {
    testsupport::RefusingThreads refused;
    AdmobStandIn sdk;
    bool initialized = false;
    sdk.Initialize([&] { initialized = true; });
    for (int frame = 0; frame < 100 && !initialized; ++frame) StandInNetwork::TickAll(0.02);
    EXPECT_TRUE(initialized);
    EXPECT_EQ(refused.Starts(), 0);
}

// Queued work that outlives its stand-in is dropped, not run on freed memory.
TEST_F(StandInThreads, WhatAGoneStandInPostedIsDropped) {
    std::atomic<bool> reported{false};
    {
        MaxStandIn sdk;
        sdk.Initialize([&] { reported = true; });
        EXPECT_TRUE(PumpUntilPosted([&] { return reported.load(); }));
    }                                        // its "initialised" flag is still in the queue
    EXPECT_EQ(MainThreadQueue::Drain(), 1);  // dropped there: ASan would stop a use after free
}

// Records which thread draws; a banner drawn off the main thread would race the frame.
class ThreadRecordingPresenter final : public CreativePresenter {
public:
    void ShowFullScreen(const std::string&, Format, float, std::function<void()>) override {}
    void RemoveFullScreen() override {}
    void RequestBanner(int, bool) override {}
    void ShowBanner(int id, const std::string& network, bool top) override {
        drawnOn = std::this_thread::get_id();
        shown = std::to_string(id) + " " + network + (top ? " top" : " bottom");
    }
    void SetBannerVisible(int, bool) override {}
    void RemoveBanner(int) override {}

    std::thread::id drawnOn;
    std::string shown;
};

// A person may turn the threads switch off while a load is under way: what
// the SDK's thread already has in hand still reaches the main thread.
TEST_F(StandInThreads, ALoadedBannerIsDrawnOnTheMainThread) {
    for (const bool switchedOffMeanwhile : {false, true}) {
        SCOPED_TRACE(switchedOffMeanwhile ? "switched off meanwhile" : "threads on");
        StandInSwitches::SetThreaded(true);
        ThreadRecordingPresenter presenter;
        CreativePresenter::current = &presenter;
        {
            AdmobStandIn sdk;
            auto view = sdk.CreateBannerView(admob::kTestUnits[1], false);
            std::atomic<bool> loaded{false};
            sdk.LoadBanner(view, {}, [&] { loaded = true; }, {});
            if (switchedOffMeanwhile) StandInSwitches::SetThreaded(false);
            EXPECT_TRUE(PumpUntil([&] { return loaded && !presenter.shown.empty(); }));
            EXPECT_EQ(presenter.shown, std::to_string(view->id) + " ADMOB bottom");
            EXPECT_EQ(presenter.drawnOn, std::this_thread::get_id());
            sdk.network().DestroyBanner(view);
        }
        CreativePresenter::current = nullptr;
    }
}

}  // namespace
}  // namespace adnetworks
