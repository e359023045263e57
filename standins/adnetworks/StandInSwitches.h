#pragma once

#include <string>

namespace adnetworks {

enum class Format { Banner, Interstitial, Rewarded };
// What the next load of a stand-in ends in.
enum class Outcome { Fill, NoFill, NetworkError, Timeout, Invalid, Internal };
// Misbehaviours real SDKs are known for, to try the app against.
enum class Quirk { None, CloseNeverFires, RewardTwice, RewardAfterClose };

const char* FormatName(Format format);  // "Banner", "Interstitial", "Rewarded"

// How the stand-ins behave, read from the settings store at each request so a
// person can switch them in a running app; tests set the same entries.
//   "Ads StandIn <NETWORK> <Format>"  fill | nofill | network | timeout | invalid | internal
//   "Ads StandIn <NETWORK> Quirk"     none | closenever | rewardtwice | rewardafterclose
//   "Ads StandIn Threads"             True: callbacks from the SDK's own thread
//   "Ads StandIn Seed"                seed of the load latencies
//   "Ads StandIn Latency"             longest load latency, seconds (default 0.4)
struct StandInSwitches {
    static Outcome OutcomeFor(const std::string& network, Format format);
    static Quirk QuirkFor(const std::string& network);
    static bool Threaded();
    static unsigned Seed();
    static float MaxLatency();

    static void SetOutcome(const std::string& network, Format format, Outcome outcome);
    static void SetQuirk(const std::string& network, Quirk quirk);
    static void SetThreaded(bool threaded);
    static void SetMaxLatency(float seconds);
};

}  // namespace adnetworks
