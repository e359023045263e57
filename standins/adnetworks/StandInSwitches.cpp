#include "standins/adnetworks/StandInSwitches.h"

#include "engine/io/Prefs.h"

namespace adnetworks {
namespace {

std::string OutcomeKey(const std::string& network, Format format) {
    // A rewarded ad on APPLOVIN gives "Ads StandIn APPLOVIN Rewarded".
    return "Ads StandIn " + network + " " + FormatName(format);
}
std::string QuirkKey(const std::string& network) {
    return "Ads StandIn " + network + " Quirk";
}

struct Named {
    const char* name;
    int value;
};
// The first row is the fallback for both lookups, so fill must stay on top: an unrecognised word
// then means a normal fill.
constexpr Named kOutcomes[] = {{"fill", int(Outcome::Fill)},
                               {"nofill", int(Outcome::NoFill)},
                               {"network", int(Outcome::NetworkError)},
                               {"timeout", int(Outcome::Timeout)},
                               {"invalid", int(Outcome::Invalid)},
                               {"internal", int(Outcome::Internal)}};
// none stays first for the same reason, so an unrecognised word means no quirk.
constexpr Named kQuirks[] = {{"none", int(Quirk::None)},
                             {"closenever", int(Quirk::CloseNeverFires)},
                             {"rewardtwice", int(Quirk::RewardTwice)},
                             {"rewardafterclose", int(Quirk::RewardAfterClose)}};

template <size_t N>
int Parse(const Named (&table)[N], const std::string& text) {
    // Matches exactly, case included: "nofill" gives NoFill, while "NoFill" falls back to the
    // first row.
    for (const Named& n : table)
        if (text == n.name) return n.value;
    return table[0].value;
}
template <size_t N>
const char* NameOf(const Named (&table)[N], int value) {
    // A value without a row is saved under the first name and reads back as that one, so a new
    // enum value needs its row.
    for (const Named& n : table)
        if (n.value == value) return n.name;
    return table[0].name;
}

}  // namespace

const char* FormatName(Format format) {
    switch (format) {
        case Format::Banner:
            return "Banner";
        case Format::Interstitial:
            return "Interstitial";
        case Format::Rewarded:
            return "Rewarded";
    }
    return "";
}

Outcome StandInSwitches::OutcomeFor(const std::string& network, Format format) {
    return Outcome(Parse(kOutcomes, engine::Prefs::GetString(OutcomeKey(network, format))));
}
Quirk StandInSwitches::QuirkFor(const std::string& network) {
    return Quirk(Parse(kQuirks, engine::Prefs::GetString(QuirkKey(network))));
}
bool StandInSwitches::Threaded() {
    return engine::Prefs::GetBool("Ads StandIn Threads");
}
unsigned StandInSwitches::Seed() {
    return unsigned(engine::Prefs::GetInt("Ads StandIn Seed", 1));
}
float StandInSwitches::MaxLatency() {
    return engine::Prefs::GetFloat("Ads StandIn Latency", 0.4f);
}

void StandInSwitches::SetOutcome(const std::string& network, Format format, Outcome outcome) {
    engine::Prefs::SetString(OutcomeKey(network, format), NameOf(kOutcomes, int(outcome)));
}
void StandInSwitches::SetQuirk(const std::string& network, Quirk quirk) {
    engine::Prefs::SetString(QuirkKey(network), NameOf(kQuirks, int(quirk)));
}
void StandInSwitches::SetThreaded(bool threaded) {
    engine::Prefs::SetBool("Ads StandIn Threads", threaded);
}
void StandInSwitches::SetMaxLatency(float seconds) {
    engine::Prefs::SetFloat("Ads StandIn Latency", seconds);
}

}  // namespace adnetworks
